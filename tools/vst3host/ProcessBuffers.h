#pragma once

#include "vst3sdk/pluginterfaces/AudioProcessor.h"

#include <vector>

namespace vst3host
{
using namespace Steinberg;

// The audio of one process call as a host lays it out: one input and one output
// bus with the given channel counts (0: no bus), in 32-bit or 64-bit samples.
// Samples go in and come out as doubles; 32-bit buffers round them to float.
class ProcessBuffers
{
public:
  ProcessBuffers(int32 symbolicSampleSize, int32 inputChannels, int32 outputChannels, int32 maxFrames);
  ProcessBuffers(const ProcessBuffers&) = delete;
  ProcessBuffers& operator=(const ProcessBuffers&) = delete;

  int32 symbolicSampleSize() const { return mSampleSize; }
  int32 maxFrames() const { return mMaxFrames; }

  // Copies frames samples (at most maxFrames) into an input channel.
  void setInput(int32 channel, const double* samples, int32 frames);
  double output(int32 channel, int32 frame) const;
  // Fills every output sample with value, so a test can see what the plug-in wrote.
  void fillOutputs(double value);

  // The process data for a call of frames samples (at most maxFrames) with the
  // given parameter changes. Valid while this object lives.
  Vst::ProcessData& data(int32 frames, Vst::IParameterChanges* changes = nullptr);

private:
  struct Bus
  {
    std::vector<std::vector<float>> samples32;
    std::vector<std::vector<double>> samples64;
    std::vector<float*> channels32;
    std::vector<double*> channels64;
    Vst::AudioBusBuffers buffers{};
  };
  void prepare(Bus& bus, int32 channels);

  int32 mSampleSize;
  int32 mMaxFrames;
  Bus mInput;
  Bus mOutput;
  Vst::ProcessData mData{};
};

// A call that carries only parameter changes, with no buses and no samples, the
// way hosts flush changes while they are not playing.
Vst::ProcessData ParameterFlushData(int32 symbolicSampleSize, Vst::IParameterChanges* changes);
} // namespace vst3host
