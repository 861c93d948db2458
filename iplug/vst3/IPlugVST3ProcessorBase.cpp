/*
 * Runs the VST3 processing side around the plug-in's double-precision block hook. SetupProcessing
 * must succeed first: it fixes the chunk length and sizes one scratch buffer per channel. Until
 * then mChunkFrames is 0, and process calls only run the hook with zero frames. Each process call
 * is split into chunks. ProcessChunk points the hook straight at the host's 64-bit buffers, or at
 * scratch copies of 32-bit ones, and afterwards copies 32-bit output back. ApplyQueuedParamChanges
 * sets the bypass flag that processing reads, and the delegate's parameters.
 */
#include "iplug/vst3/IPlugVST3ProcessorBase.h"

#include "iplug/IEditorDelegate.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace iplug
{
using namespace Steinberg;
using namespace Steinberg::Vst;

// The pointer arrays keep the widest configuration's channel count for the object's life. The
// scratch buffers stay empty until SetupProcessing gives each one mChunkFrames samples.
IPlugVST3ProcessorBase::IPlugVST3ProcessorBase(const PluginConfig& config, IEditorDelegate& delegate)
  : IPlugProcessor(config)
  , mDelegate(delegate)
  , mInputScratch(static_cast<std::size_t>(MaxNChannels(kInput)))
  , mOutputScratch(static_cast<std::size_t>(MaxNChannels(kOutput)))
  , mInputPointers(mInputScratch.size())
  , mOutputPointers(mOutputScratch.size())
{
}

void IPlugVST3ProcessorBase::ApplyQueuedParamChanges(IParameterChanges* changes)
{
  if (!changes)
    return;
  const int32 count = changes->getParameterCount();
  for (int32 i = 0; i < count; ++i)
  {
    IParamValueQueue* queue = changes->getParameterData(i);
    if (!queue)
      continue;
    const int32 points = queue->getPointCount();
    int32 offset = 0;
    ParamValue value = 0.0;
    // Only a queue's last point is used, so a ramp within a block collapses to its final value and
    // offset. An empty queue, a failed read or a NaN leaves the parameter unchanged.
    if (points <= 0 || queue->getPoint(points - 1, &offset, &value) != kResultOk || std::isnan(value))
      continue;
    const ParamID id = queue->getParameterId();
    // Bypass counts as on above 0.5, between the list's two entries. Ids at or above the bypass id
    // are skipped even when the delegate returns a parameter for them.
    if (id == static_cast<ParamID>(kHostBypassParameterId))
      mHostBypass.store(value > 0.5, std::memory_order_relaxed);
    else if (IParam* param = mDelegate.ParamAt(static_cast<std::int32_t>(id));
             param && id < static_cast<ParamID>(kHostBypassParameterId))
    {
      param->SetNormalized(value);
      mDelegate.OnParamChange(static_cast<std::int32_t>(id), kHost, offset);
    }
  }
}

bool IPlugVST3ProcessorBase::SetupProcessing(const ProcessSetup& setup)
{
  if (static_cast<uint32>(setup.symbolicSampleSize) > kSample64 || !(setup.sampleRate > 0.0) ||
      !std::isfinite(setup.sampleRate))
    return false;
  mSymbolicSampleSize = setup.symbolicSampleSize;
  SetSampleRate(setup.sampleRate);
  SetBlockSize(setup.maxSamplesPerBlock);
  // Longer blocks than announced are processed in pieces of this size.
  mChunkFrames = std::clamp(setup.maxSamplesPerBlock, kMinChunkFrames, kMaxChunkFrames);
  for (std::vector<double>& channel : mInputScratch)
    channel.assign(static_cast<std::size_t>(mChunkFrames), 0.0);
  for (std::vector<double>& channel : mOutputScratch)
    channel.assign(static_cast<std::size_t>(mChunkFrames), 0.0);
  ResetProcessing();
  return true;
}

void IPlugVST3ProcessorBase::ProcessBuffers(ProcessData& data)
{
  // With mChunkFrames at 0, the chunk loop below would never advance, so that case takes this path
  // too.
  if (data.numSamples <= 0 || data.numOutputs <= 0 || !data.outputs || mChunkFrames == 0)
  {
    // A call without audio still ends a block: given no frame, the block hook
    // touches no sample and only brings the latency up to date.
    if (!GetHostBypass())
    {
      for (std::size_t c = 0; c < mInputPointers.size(); ++c)
        mInputPointers[c] = mInputScratch[c].data();
      for (std::size_t c = 0; c < mOutputPointers.size(); ++c)
        mOutputPointers[c] = mOutputScratch[c].data();
      ProcessAudioBlock(mInputPointers.data(), mOutputPointers.data(), 0);
    }
    return;
  }
  const bool wide = data.symbolicSampleSize == kSample64;
  for (int32 start = 0; start < data.numSamples; start += mChunkFrames)
  {
    const int32 frames = std::min(mChunkFrames, data.numSamples - start);
    if (wide)
      ProcessChunk<Sample64>(data, start, frames);
    else
      ProcessChunk<Sample32>(data, start, frames);
  }
}

template <typename Sample>
void IPlugVST3ProcessorBase::ProcessChunk(ProcessData& data, std::int32_t start, std::int32_t frames)
{
  // Reads only the first bus. A channel beyond its count, or a missing buffer array, gives null.
  auto hostChannel = [](AudioBusBuffers* buses, int32 nBuses, std::int32_t channel) -> Sample*
  {
    if (!buses || nBuses <= 0 || channel >= buses[0].numChannels)
      return nullptr;
    Sample** channels;
    if constexpr (std::is_same_v<Sample, Sample64>)
      channels = buses[0].channelBuffers64;
    else
      channels = buses[0].channelBuffers32;
    return channels ? channels[channel] : nullptr;
  };

  for (std::size_t c = 0; c < mInputPointers.size(); ++c)
  {
    Sample* in = hostChannel(data.inputs, data.numInputs, static_cast<std::int32_t>(c));
    double* scratch = mInputScratch[c].data();
    if (!in) // stays silent even where the channel was connected before
      std::fill(scratch, scratch + frames, 0.0);
    if constexpr (std::is_same_v<Sample, Sample64>)
      mInputPointers[c] = in ? in + start : scratch;
    else
    {
      if (in)
        std::copy(in + start, in + start + frames, scratch);
      mInputPointers[c] = scratch;
    }
  }
  for (std::size_t c = 0; c < mOutputPointers.size(); ++c)
  {
    double* scratch = mOutputScratch[c].data();
    if constexpr (std::is_same_v<Sample, Sample64>)
    {
      Sample* out = hostChannel(data.outputs, data.numOutputs, static_cast<std::int32_t>(c));
      // 64-bit output goes straight into the host's buffer. With no host channel, the hook writes
      // into scratch that nobody reads.
      mOutputPointers[c] = out ? out + start : scratch;
    }
    else
      mOutputPointers[c] = scratch;
  }

  if (GetHostBypass())
    ForwardInputsDelayed(mInputPointers.data(), mOutputPointers.data(), frames);
  else
    ProcessAudioBlock(mInputPointers.data(), mOutputPointers.data(), frames);

  // Narrows each double result to float in the host's buffer. Channels the host lacks are dropped.
  if constexpr (std::is_same_v<Sample, Sample32>)
  {
    for (std::size_t c = 0; c < mOutputPointers.size(); ++c)
      if (Sample* out = hostChannel(data.outputs, data.numOutputs, static_cast<std::int32_t>(c)))
        std::transform(mOutputPointers[c], mOutputPointers[c] + frames, out + start,
                       [](double x) { return static_cast<Sample32>(x); });
  }
}
} // namespace iplug
