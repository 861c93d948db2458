/*
 * Sets up channel counts, connection flags and the bypass delay line from the configuration, and
 * gives a default block hook that passes audio through.
 */
#include "iplug/IPlugProcessor.h"

#include <algorithm>

namespace iplug
{
// Negative channel counts become 0 and every channel starts connected; the initialisers rely on
// member order, with mIOConfigs before the counts and the delay line last.
IPlugProcessor::IPlugProcessor(const PluginConfig& config)
  : mIOConfigs(ParseChannelIoText(config.mChannelIoText))
  , mNInputs(std::max(mIOConfigs.mMaxInputChannels, 0))
  , mNOutputs(std::max(mIOConfigs.mMaxOutputChannels, 0))
  , mInputConnected(static_cast<std::size_t>(mNInputs), 1)
  , mOutputConnected(static_cast<std::size_t>(mNOutputs), 1)
  , mLatency(config.mLatencySamples)
  , mBypassDelayLine(mNInputs, kReservedDelaySamples)
{
  mBypassDelayLine.SetDelay(config.mLatencySamples);
}

void IPlugProcessor::ProcessAudioBlock(double** inputs, double** outputs, std::int32_t nFrames)
{
  for (std::int32_t c = 0; c < mNOutputs; ++c)
  {
    if (c < mNInputs)
    {
      // Copies unless the host processes in place; outputs beyond the inputs get silence, so with
      // one input and two outputs channel 1 is zeroed.
      if (outputs[c] != inputs[c])
        std::copy(inputs[c], inputs[c] + std::max(nFrames, 0), outputs[c]);
    }
    else
      std::fill(outputs[c], outputs[c] + std::max(nFrames, 0), 0.0);
  }
}

void IPlugProcessor::ReportLatency(std::int32_t samples)
{
  mLatency.store(samples, std::memory_order_relaxed);
  mBypassDelayLine.SetDelay(samples);
}

void IPlugProcessor::ForwardInputsDelayed(double** inputs, double** outputs, std::int32_t nFrames)
{
  mBypassDelayLine.ProcessBlock(inputs, mNInputs, outputs, mNOutputs, nFrames);
}

bool IPlugProcessor::IsChannelConnected(ERoute direction, std::int32_t channel) const
{
  const std::vector<std::uint8_t>& connected = direction == kInput ? mInputConnected : mOutputConnected;
  return channel >= 0 && static_cast<std::size_t>(channel) < connected.size() && connected[channel] != 0;
}

void IPlugProcessor::SetChannelConnections(ERoute direction, std::int32_t firstChannel, std::int32_t count,
                                           bool connected)
{
  std::vector<std::uint8_t>& list = direction == kInput ? mInputConnected : mOutputConnected;
  // The range is clipped to the list: first -1 with count 3 sets channels 0 and 1.
  for (std::int32_t c = std::max(firstChannel, 0);
       c < firstChannel + count && c < static_cast<std::int32_t>(list.size()); ++c)
    list[c] = connected ? 1 : 0;
}
} // namespace iplug
