/*
 * Tests IPlugProcessor built from a stereo channel configuration: its starting values, the default
 * block that copies inputs to outputs, delayed forwarding at the reported latency, and channel
 * connections.
 */
#include "iplug/IPlugProcessor.h"

#include <gtest/gtest.h>

#include <vector>

using namespace iplug;

namespace
{
// "1-1 2-2" gives up to 2 channels on each side; the latency is the one the processor starts at.
PluginConfig StereoConfig(std::int32_t latency)
{
  PluginConfig config{};
  config.mChannelIoText = "1-1 2-2";
  config.mLatencySamples = latency;
  return config;
}

class Processor : public IPlugProcessor
{
public:
  using IPlugProcessor::IPlugProcessor;
};
} // namespace

TEST(IPlugProcessor, StartsAtTheConfiguredLatencyAnd48kHz)
{
  const Processor processor(StereoConfig(0));
  EXPECT_EQ(processor.Latency(), 0);
  // The sample rate is 48 kHz until something sets another.
  EXPECT_EQ(processor.SampleRate(), 48000.0);
  EXPECT_EQ(processor.MaxNChannels(kInput), 2);
  EXPECT_EQ(processor.MaxNChannels(kOutput), 2);
}

TEST(IPlugProcessor, DefaultBlockCopiesInputsToOutputs)
{
  Processor processor(StereoConfig(0));
  std::vector<double> inLeft = {1, 2}, inRight = {3, 4}, outLeft(2), outRight(2);
  double* in[] = {inLeft.data(), inRight.data()};
  double* out[] = {outLeft.data(), outRight.data()};
  processor.ProcessAudioBlock(in, out, 2);
  EXPECT_EQ(outLeft, inLeft);
  EXPECT_EQ(outRight, inRight);
}

TEST(IPlugProcessor, ForwardingDelaysByTheReportedLatency)
{
  Processor processor(StereoConfig(0));
  std::vector<double> left = {1, 2, 3, 4}, right = {5, 6, 7, 8};
  double* io[] = {left.data(), right.data()};
  // At a latency of 0, forwarding leaves the buffers as they are.
  processor.ForwardInputsDelayed(io, io, 4);
  EXPECT_EQ(left, (std::vector<double>{1, 2, 3, 4}));

  processor.ReportLatency(3);
  EXPECT_EQ(processor.Latency(), 3);
  processor.ForwardInputsDelayed(io, io, 4);
  // With a latency of 3, the 1 comes out at frame 3 after three zeros.
  EXPECT_EQ(left, (std::vector<double>{0, 0, 0, 1}));
  EXPECT_EQ(right, (std::vector<double>{0, 0, 0, 5}));

  processor.ReportLatency(3); // a report empties the line
  left = {9, 9, 9, 9};
  processor.ForwardInputsDelayed(io, io, 4);
  // Had the line kept 2, 3 and 4 from the block before, they would come out first; after the
  // report only 9 follows three zeros.
  EXPECT_EQ(left, (std::vector<double>{0, 0, 0, 9}));
}

TEST(IPlugProcessor, ChannelConnections)
{
  Processor processor(StereoConfig(0));
  // Every channel counts as connected until a binding connects them as its host asks.
  for (const ERoute direction : {kInput, kOutput})
    for (std::int32_t channel = 0; channel < 2; ++channel)
      EXPECT_TRUE(processor.IsChannelConnected(direction, channel)) << direction << " " << channel;
  // Disconnects input channel 1 only; channels outside the configuration, such as 2 or -1, never
  // count as connected.
  processor.SetChannelConnections(kInput, 1, 1, false);
  EXPECT_TRUE(processor.IsChannelConnected(kInput, 0));
  EXPECT_FALSE(processor.IsChannelConnected(kInput, 1));
  EXPECT_FALSE(processor.IsChannelConnected(kInput, 2));
  EXPECT_FALSE(processor.IsChannelConnected(kOutput, -1));
  // A range that reaches past both ends still disconnects the output channels it covers.
  processor.SetChannelConnections(kOutput, -5, 100, false);
  EXPECT_FALSE(processor.IsChannelConnected(kOutput, 0));
}
