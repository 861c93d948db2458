// Instances of the VST3 binding under threads, as busy hosts use them. Run under
// ThreadSanitizer these find data races, under AddressSanitizer lifetime faults; in
// every build the output must stay finite and every answer defined. Editors open
// through the host's view on a graphics without a window, so that the races looked
// for are the plug-in's own and not the window system's.
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "effect/Parameters.h"
#include "tests/support/FakeEffectEditor.h"
#include "tools/vst3host/HostApplication.h"
#include "tools/vst3host/MemoryStream.h"
#include "tools/vst3host/ParameterChanges.h"
#include "vst3sdk/pluginterfaces/PlugView.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace Steinberg;

constexpr int32 kBlockFrames = 256;

#if defined(_WIN32)
constexpr FIDString kPlatformType = kPlatformTypeHWND;
#else
constexpr FIDString kPlatformType = kPlatformTypeX11EmbedWindowID;
#endif

// One instance through the interfaces a host holds, initialised and set up for
// 32-bit blocks at 48 kHz.
class HostedInstance
{
public:
  HostedInstance()
    : mHost("MORVANTE Stress Host")
    , mPlugin(CreatePluginInstance({}))
  {
    EXPECT_EQ(Component()->initialize(&mHost), kResultOk);
    Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample32, kBlockFrames, 48000.0};
    EXPECT_EQ(Processor()->setupProcessing(&setup), kResultOk);
    EXPECT_EQ(Component()->setActive(1), kResultOk);
    EXPECT_EQ(Processor()->setProcessing(1), kResultOk);
    MORVANTE* plugin = mPlugin;
    mPlugin->mEditorViewFactory = [plugin] { return MakeFakeEffectEditor(*plugin); };
  }
  ~HostedInstance()
  {
    CloseEditor();
    Processor()->setProcessing(0);
    Component()->setActive(0);
    Component()->terminate();
    mPlugin->release();
  }
  HostedInstance(const HostedInstance&) = delete;
  HostedInstance& operator=(const HostedInstance&) = delete;

  MORVANTE& Plugin() { return *mPlugin; }
  Vst::IComponent* Component() { return mPlugin; }
  Vst::IAudioProcessor* Processor() { return mPlugin; }
  Vst::IEditController* Controller() { return mPlugin; }

  // The editor as the host opens it (user-interface thread), and its redraw tick.
  void OpenEditor()
  {
    mView = IPtr<IPlugView>::adopt(Controller()->createView(Vst::ViewType::kEditor));
    ASSERT_TRUE(mView);
    EXPECT_EQ(mView->attached(&mParentWindow, kPlatformType), kResultTrue);
  }
  void TickEditor()
  {
    if (auto* graphics = static_cast<FakeGraphics*>(mPlugin->GetUI()))
      graphics->OnTick();
  }
  void CloseEditor()
  {
    if (!mView)
      return;
    mView->removed();
    mView.reset();
  }

  // One block of a tone through the process call with the given changes; answers
  // whether every output sample was finite.
  bool ProcessBlock(int block, Vst::IParameterChanges* changes = nullptr)
  {
    for (int32 i = 0; i < kBlockFrames; ++i)
      mLeft[i] = mRight[i] = static_cast<float>(0.5 * std::sin(0.01 * (block * kBlockFrames + i)));
    float* channels[] = {mLeft, mRight};
    Vst::AudioBusBuffers bus{};
    bus.numChannels = 2;
    bus.channelBuffers32 = channels;
    Vst::ProcessData data{};
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = kBlockFrames;
    data.numInputs = data.numOutputs = 1;
    data.inputs = data.outputs = &bus;
    data.inputParameterChanges = changes;
    if (Processor()->process(&data) != kResultOk)
      return false;
    for (int32 i = 0; i < kBlockFrames; ++i)
      if (!std::isfinite(mLeft[i]) || !std::isfinite(mRight[i]))
        return false;
    return true;
  }

private:
  vst3host::HostApplication mHost;
  MORVANTE* mPlugin;
  IPtr<IPlugView> mView;
  int mParentWindow = 0; // stands for the host's window
  float mLeft[kBlockFrames] = {};
  float mRight[kBlockFrames] = {};
};

TEST(Stress, SixtyFourInstancesMadeAndDestroyedFromEightThreads)
{
  constexpr int kThreads = 8;
  constexpr int kInstancesPerThread = 8;
  std::atomic<int> finished{0};
  std::atomic<bool> finite{true};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back(
      [&, t]
      {
        for (int n = 0; n < kInstancesPerThread; ++n)
        {
          auto instance = std::make_unique<HostedInstance>();
          instance->OpenEditor();
          if (!instance->ProcessBlock(t * kInstancesPerThread + n))
            finite = false;
          instance->TickEditor();
          finished.fetch_add(1);
        }
      });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(finished.load(), kThreads * kInstancesPerThread);
  EXPECT_TRUE(finite.load());
}

// The host's activities beside the audio thread, each run in a loop on a thread of
// its own until the audio thread has processed its blocks.
using HostActivity = std::function<void(HostedInstance&, int iteration)>;

std::vector<std::pair<std::string, HostActivity>> ActivitiesBesideProcessing()
{
  return {
    // What hosts do on their user-interface thread: the controller's values, the
    // editor opened and closed, its ticks and its edits.
    {"user interface",
     [](HostedInstance& instance, int i)
     {
       if (i % 16 == 0)
         instance.OpenEditor();
       instance.Controller()->setParamNormalized(static_cast<Vst::ParamID>(i % kNumParams), (i % 13) / 12.0);
       instance.Plugin().ApplyEditorParamValue(i % kNumParams, (i % 7) / 6.0);
       instance.TickEditor();
       if (i % 16 == 15)
         instance.CloseEditor();
     }},
    // The state begins with the editor's width: loads alternate between two, so
    // that an open editor is resized.
    {"state save and load",
     [](HostedInstance& instance, int i)
     {
       vst3host::MemoryStream saved;
       EXPECT_EQ(instance.Component()->getState(&saved), kResultOk);
       std::vector<std::uint8_t> bytes = saved.bytes();
       const std::int32_t width = i % 2 == 0 ? 800 : 1000;
       std::memcpy(bytes.data(), &width, sizeof(width));
       vst3host::MemoryStream restored(bytes);
       EXPECT_EQ(instance.Component()->setState(&restored), kResultOk);
     }},
    {"texts and queries",
     [](HostedInstance& instance, int i)
     {
       Vst::String128 text{};
       instance.Controller()->getParamStringByValue(static_cast<Vst::ParamID>(i % kNumParams), 0.25, text);
       EXPECT_LE(instance.Processor()->getLatencySamples(), 1000u);
     }},
  };
}

TEST(Stress, ProcessingWhileTheHostChangesParametersStateAndTheEditor)
{
  HostedInstance instance;
  std::atomic<bool> stop{false};
  std::atomic<bool> finite{true};

  std::thread audio(
    [&]
    {
      vst3host::ParameterChanges changes;
      for (int block = 0; block < 300; ++block)
      {
        changes.clear();
        changes.add(static_cast<Vst::ParamID>(block % kNumParams), block % kBlockFrames, (block % 5) / 4.0);
        if (block % 50 == 25)
          changes.add(iplug::kHostBypassParameterId, 0, (block / 50) % 2);
        if (!instance.ProcessBlock(block, &changes))
          finite = false;
      }
      stop = true;
    });
  std::vector<std::thread> host;
  for (auto& [name, activity] : ActivitiesBesideProcessing())
    host.emplace_back(
      [&, activity = activity]
      {
        for (int i = 0; !stop; ++i)
          activity(instance, i);
      });
  audio.join();
  for (std::thread& thread : host)
    thread.join();
  EXPECT_TRUE(finite.load());
}
} // namespace
