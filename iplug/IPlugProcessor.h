#pragma once

#include "iplug/ChannelIo.h"
#include "iplug/DelayLine.h"
#include "iplug/PluginConfig.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace iplug
{
// The processing side of a plug-in: sample rate, block size, latency, channels, the
// pass-through delay line and the block and reset hooks. The hooks run on the
// host's audio thread (reset also on set-up threads); sample rate and latency are
// whole atomic values so other threads may read them.
class IPlugProcessor
{
public:
  explicit IPlugProcessor(const PluginConfig& config);
  virtual ~IPlugProcessor() = default;
  IPlugProcessor(const IPlugProcessor&) = delete;
  IPlugProcessor& operator=(const IPlugProcessor&) = delete;

  // Two input and two output channels for the widest configuration of "1-1 2-2";
  // channels the host does not connect carry the framework's own buffers.
  virtual void ProcessAudioBlock(double** inputs, double** outputs, std::int32_t nFrames);
  virtual void ResetProcessing() {}

  double SampleRate() const { return mSampleRate.load(std::memory_order_relaxed); }
  std::int32_t BlockSize() const { return mBlockSize.load(std::memory_order_relaxed); }
  std::int32_t Latency() const { return mLatency.load(std::memory_order_relaxed); }

  // Records the latency and resizes and clears the pass-through delay line; the
  // host bindings extend it to tell the host.
  virtual void ReportLatency(std::int32_t samples);

  // Passes each input to the output of the same index through the delay line,
  // delayed by the current latency (used while the host bypasses the effect).
  void ForwardInputsDelayed(double** inputs, double** outputs, std::int32_t nFrames);

  std::int32_t MaxNChannels(ERoute direction) const { return direction == kInput ? mNInputs : mNOutputs; }
  bool IsChannelConnected(ERoute direction, std::int32_t channel) const;
  void SetChannelConnections(ERoute direction, std::int32_t firstChannel, std::int32_t count, bool connected);

  const ChannelIoConfigs& IOConfigs() const { return mIOConfigs; }

protected:
  void SetSampleRate(double sampleRate) { mSampleRate.store(sampleRate, std::memory_order_relaxed); }
  void SetBlockSize(std::int32_t blockSize) { mBlockSize.store(blockSize, std::memory_order_relaxed); }

private:
  static constexpr double kDefaultSampleRate = 48000.0;
  static constexpr std::int32_t kDefaultBlockSize = 512;
  // Room for any latency up to this many samples without allocating.
  static constexpr std::int32_t kReservedDelaySamples = 8192;

  ChannelIoConfigs mIOConfigs;
  std::int32_t mNInputs;
  std::int32_t mNOutputs;
  std::vector<std::uint8_t> mInputConnected;
  std::vector<std::uint8_t> mOutputConnected;
  std::atomic<double> mSampleRate{kDefaultSampleRate};
  std::atomic<std::int32_t> mBlockSize{kDefaultBlockSize};
  std::atomic<std::int32_t> mLatency;

protected:
  NChanDelayLine mBypassDelayLine;
};
} // namespace iplug
