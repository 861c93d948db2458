#pragma once

#include "iplug/IPlugProcessor.h"
#include "vst3sdk/pluginterfaces/AudioProcessor.h"
#include "vst3sdk/pluginterfaces/IParameterChanges.h"

#include <atomic>
#include <vector>

namespace iplug
{
class IEditorDelegate;

// The processing side of the VST3 binding: parameter queues, the host's bypass,
// and the frame around the block hook, which sees as many double-precision input
// and output channels as the configuration record's widest I/O configuration.
class IPlugVST3ProcessorBase : public IPlugProcessor
{
public:
  IPlugVST3ProcessorBase(const PluginConfig& config, IEditorDelegate& delegate);

  // Applies the last point of each changed parameter's queue (audio thread).
  void ApplyQueuedParamChanges(Steinberg::Vst::IParameterChanges* changes);

  // Takes the sample rate and maximum block size and sizes the scratch buffers;
  // false (nothing changed) for a sample size other than 32 or 64 bits or a sample
  // rate that is no positive number.
  bool SetupProcessing(const Steinberg::Vst::ProcessSetup& setup);

  // One process call after its parameter changes: converts 32-bit buffers, runs
  // the block hook or, while the host bypasses the effect, the delay line. A call
  // without frames or output buffers runs the block hook with 0 frames.
  void ProcessBuffers(Steinberg::Vst::ProcessData& data);

  bool GetHostBypass() const { return mHostBypass.load(std::memory_order_relaxed); }

private:
  static constexpr std::int32_t kMinChunkFrames = 512;
  static constexpr std::int32_t kMaxChunkFrames = 8192;

  template <typename Sample>
  void ProcessChunk(Steinberg::Vst::ProcessData& data, std::int32_t start, std::int32_t frames);

  IEditorDelegate& mDelegate;
  std::atomic<bool> mHostBypass{false};
  std::int32_t mSymbolicSampleSize = Steinberg::Vst::kSample32;
  std::int32_t mChunkFrames = 0;
  // Per channel: a connected input converted from 32 bits, or zeros; an output
  // converted back, or one that reaches nobody.
  std::vector<std::vector<double>> mInputScratch;
  std::vector<std::vector<double>> mOutputScratch;
  // The channels the block hook is given, one per scratch buffer, set each call.
  std::vector<double*> mInputPointers;
  std::vector<double*> mOutputPointers;
};
} // namespace iplug
