// The VST3 binding's processing frame takes its channel count from the
// configuration record, as the AAX binding does: a record with a three-channel
// configuration gives the block hook three channels each way.
#include "iplug/vst3/IPlugVST3.h"

#include <gtest/gtest.h>

#include <array>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
constexpr int kChannels = 3;
constexpr int32 kFrames = 16;

iplug::PluginConfig ThreeChannelConfig()
{
  iplug::PluginConfig config{};
  config.mChannelIoText = "1-1 3-3";
  config.mEffectName = config.mProductTitle = config.mMakerName = config.mBundleIdentifier = "";
  return config;
}

// Scales input channel c by c + 1 into output channel c, so that each output shows
// which channel reached it.
class ThreeChannelProbe final : public iplug::IPlugVST3
{
public:
  ThreeChannelProbe()
    : IPlugVST3({}, ThreeChannelConfig())
  {
  }

  void ProcessAudioBlock(double** inputs, double** outputs, std::int32_t nFrames) override
  {
    for (int c = 0; c < kChannels; ++c)
      for (std::int32_t i = 0; i < nFrames; ++i)
        outputs[c][i] = (c + 1) * inputs[c][i];
  }
};

template <typename Sample> std::array<Sample, kChannels> LastOutputs(int32 sampleSize)
{
  auto* probe = new ThreeChannelProbe;
  probe->initialize(nullptr);
  ProcessSetup setup{kRealtime, sampleSize, kFrames, 48000.0};
  EXPECT_EQ(probe->setupProcessing(&setup), kResultOk);

  std::array<std::array<Sample, kFrames>, kChannels> in{}, out{};
  std::array<Sample*, kChannels> inChannels{}, outChannels{};
  for (int c = 0; c < kChannels; ++c)
  {
    in[c].fill(Sample(0.25));
    inChannels[c] = in[c].data();
    outChannels[c] = out[c].data();
  }
  AudioBusBuffers inBus{}, outBus{};
  inBus.numChannels = outBus.numChannels = kChannels;
  if constexpr (sizeof(Sample) == sizeof(Sample64))
  {
    inBus.channelBuffers64 = inChannels.data();
    outBus.channelBuffers64 = outChannels.data();
  }
  else
  {
    inBus.channelBuffers32 = inChannels.data();
    outBus.channelBuffers32 = outChannels.data();
  }
  ProcessData data{};
  data.symbolicSampleSize = sampleSize;
  data.numSamples = kFrames;
  data.numInputs = data.numOutputs = 1;
  data.inputs = &inBus;
  data.outputs = &outBus;
  EXPECT_EQ(probe->process(&data), kResultOk);
  probe->terminate();
  probe->release();

  std::array<Sample, kChannels> last{};
  for (int c = 0; c < kChannels; ++c)
    last[c] = out[c][kFrames - 1];
  return last;
}
} // namespace

TEST(RecordChannels, EveryChannelOfTheWidestConfigurationReachesTheBlockIn32And64Bits)
{
  EXPECT_EQ(LastOutputs<Sample32>(kSample32), (std::array<Sample32, kChannels>{0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(LastOutputs<Sample64>(kSample64), (std::array<Sample64, kChannels>{0.25, 0.5, 0.75}));
}
