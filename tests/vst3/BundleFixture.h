#pragma once

// What the checks of the built MORVANTE bundle share: where the bundle is, the
// effect's identity, and a fixture that loads the module for each test.
#include "tools/vst3host/ParameterChanges.h"
#include "tools/vst3host/PluginSession.h"
#include "tools/vst3host/RenderSignal.h"
#include "tools/vst3host/Vst3Module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace bundle_tests
{
using namespace vst3host;

inline constexpr const char* kTestHostName = "MORVANTE Test Host";
// The class identifier's text, and its bytes as the platform's hosts lay the four
// words out: a GUID's layout on Windows, reading order elsewhere.
inline constexpr const char* kEffectClassIdText = "F2AEE70D00DE4F4E5162776B4D565431";
#if defined(_WIN32)
inline constexpr std::uint8_t kEffectClassId[16] = {0x0D, 0xE7, 0xAE, 0xF2, 0xDE, 0x00, 0x4E, 0x4F,
                                                    0x51, 0x62, 0x77, 0x6B, 0x4D, 0x56, 0x54, 0x31};
#else
inline constexpr std::uint8_t kEffectClassId[16] = {0xF2, 0xAE, 0xE7, 0x0D, 0x00, 0xDE, 0x4F, 0x4E,
                                                    0x51, 0x62, 0x77, 0x6B, 0x4D, 0x56, 0x54, 0x31};
#endif
inline constexpr Vst::ParamID kHostBypassId = 0x10000;
inline constexpr Vst::ParamID kVolumeId = 5;
inline constexpr Vst::ParamID kBypassId = 6;
inline constexpr double kSampleRate = 48000.0;
inline constexpr int32 kBlockSize = 512;
inline constexpr int32 kLatencyWhileProcessing = 1000;

// The environment's MORVANTE_VST3_BUNDLE, else the bundle the build made, else empty.
inline std::string BundlePath()
{
  if (const char* path = std::getenv("MORVANTE_VST3_BUNDLE"); path != nullptr && *path != 0)
    return path;
#if defined(MORVANTE_VST3_BUNDLE)
  return MORVANTE_VST3_BUNDLE;
#else
  return {};
#endif
}

// A record filled as the effect's records are: the text, then zeros to the end.
template <std::size_t Capacity, class Char> void FillText(Char (&field)[Capacity], const char* text)
{
  std::memset(field, 0, sizeof field);
  for (std::size_t i = 0; i < Capacity && text[i] != 0; ++i)
    field[i] = static_cast<Char>(text[i]);
}

class BundleTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const std::string path = BundlePath();
    if (path.empty())
      GTEST_SKIP() << "no bundle: set MORVANTE_VST3_BUNDLE to a MORVANTE.vst3 folder";
    std::string error;
    mModule = Vst3Module::Load(path, &error);
    ASSERT_TRUE(mModule) << error;
  }

  // An initialised instance in a host of the given name (null after a failed assertion).
  std::unique_ptr<PluginSession> Open(const std::string& hostName = kTestHostName)
  {
    std::string error;
    auto session = PluginSession::Open(mModule, hostName, &error);
    EXPECT_TRUE(session) << error;
    return session;
  }

  // An instance set up at kSampleRate for blocks of kBlockSize, active and processing.
  std::unique_ptr<PluginSession> OpenProcessing(int32 symbolicSampleSize = Vst::kSample64)
  {
    auto session = Open();
    if (session)
    {
      EXPECT_EQ(session->start(symbolicSampleSize, kBlockSize, kSampleRate), kResultOk);
    }
    return session;
  }

  std::shared_ptr<Vst3Module> mModule;
};

// Processes a signal through a processing session in blocks of kBlockSize.
inline StereoSignal Process(PluginSession& session, const StereoSignal& input, int32 symbolicSampleSize,
                            Vst::IParameterChanges* changes = nullptr)
{
  std::string error;
  auto output = ProcessSignal(session, input, kBlockSize, symbolicSampleSize, changes, &error);
  EXPECT_TRUE(output) << error;
  return output.value_or(StereoSignal{});
}
} // namespace bundle_tests
