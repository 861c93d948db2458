/*
 * Builds the buffers and ProcessData for one host process call. The constructor sizes one input
 * bus and one output bus. setInput and fillOutputs write samples, data() stamps the frame count
 * and parameter changes onto the shared ProcessData, and output() reads what the plug-in wrote.
 * Each bus keeps both 32-bit and 64-bit storage, but only the pointer array that matches the
 * sample size is handed to the plug-in. The ProcessData points into the buses' vectors, which are
 * sized once in the constructor and never resized, so those pointers stay valid for the object's
 * life.
 */
#include "tools/vst3host/ProcessBuffers.h"

#include <algorithm>

namespace vst3host
{
ProcessBuffers::ProcessBuffers(int32 symbolicSampleSize, int32 inputChannels, int32 outputChannels, int32 maxFrames)
  : mSampleSize(symbolicSampleSize)
  , mMaxFrames(std::max(maxFrames, 0))
{
  // Both buses are prepared after mMaxFrames is set in the initialiser list, because it sizes
  // every channel.
  prepare(mInput, inputChannels);
  prepare(mOutput, outputChannels);
  mData.processMode = Vst::kRealtime;
  mData.symbolicSampleSize = mSampleSize;
  mData.numInputs = inputChannels > 0 ? 1 : 0;
  mData.numOutputs = outputChannels > 0 ? 1 : 0;
  mData.inputs = inputChannels > 0 ? &mInput.buffers : nullptr;
  mData.outputs = outputChannels > 0 ? &mOutput.buffers : nullptr;
}

void ProcessBuffers::prepare(Bus& bus, int32 channels)
{
  const auto count = static_cast<std::size_t>(std::max(channels, 0));
  const auto frames = static_cast<std::size_t>(mMaxFrames);
  bus.samples32.assign(count, std::vector<float>(frames, 0.0f));
  bus.samples64.assign(count, std::vector<double>(frames, 0.0));
  for (std::size_t c = 0; c < count; ++c)
  {
    bus.channels32.push_back(bus.samples32[c].data());
    bus.channels64.push_back(bus.samples64[c].data());
  }
  bus.buffers.numChannels = static_cast<int32>(count);
  bus.buffers.silenceFlags = 0;
  if (mSampleSize == Vst::kSample64)
    bus.buffers.channelBuffers64 = bus.channels64.data();
  else
    bus.buffers.channelBuffers32 = bus.channels32.data();
}

void ProcessBuffers::setInput(int32 channel, const double* samples, int32 frames)
{
  const auto c = static_cast<std::size_t>(channel);
  // Frames past maxFrames are dropped and a negative count copies nothing: with maxFrames 512,
  // setInput(0, s, 700) copies 512 samples. channel must be below the input channel count given at
  // construction.
  const int32 count = std::clamp(frames, 0, mMaxFrames);
  for (int32 i = 0; i < count; ++i)
  {
    mInput.samples64[c][static_cast<std::size_t>(i)] = samples[i];
    mInput.samples32[c][static_cast<std::size_t>(i)] = static_cast<float>(samples[i]);
  }
}

double ProcessBuffers::output(int32 channel, int32 frame) const
{
  const auto c = static_cast<std::size_t>(channel);
  const auto i = static_cast<std::size_t>(frame);
  return mSampleSize == Vst::kSample64 ? mOutput.samples64[c][i] : static_cast<double>(mOutput.samples32[c][i]);
}

void ProcessBuffers::fillOutputs(double value)
{
  for (auto& channel : mOutput.samples64)
    std::fill(channel.begin(), channel.end(), value);
  for (auto& channel : mOutput.samples32)
    std::fill(channel.begin(), channel.end(), static_cast<float>(value));
}

Vst::ProcessData& ProcessBuffers::data(int32 frames, Vst::IParameterChanges* changes)
{
  // This is clamped like setInput, so a call of 700 frames with maxFrames 512 tells the plug-in
  // 512. The same mData is returned and overwritten by each call.
  mData.numSamples = std::clamp(frames, 0, mMaxFrames);
  mData.inputParameterChanges = changes;
  return mData;
}

Vst::ProcessData ParameterFlushData(int32 symbolicSampleSize, Vst::IParameterChanges* changes)
{
  // Value-initialised, so numSamples is 0 and there are no buses and no buffers.
  Vst::ProcessData data{};
  data.processMode = Vst::kRealtime;
  data.symbolicSampleSize = symbolicSampleSize;
  data.inputParameterChanges = changes;
  return data;
}
} // namespace vst3host
