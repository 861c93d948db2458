#pragma once

#include <cstdint>
#include <vector>

namespace iplug
{
// A per-channel delay of a whole number of samples, used to pass audio through with
// the effect's latency while the host bypasses it. Resizing keeps within the
// capacity reserved at construction when it can, so a latency change on the audio
// thread normally allocates nothing.
class NChanDelayLine
{
public:
  NChanDelayLine(std::int32_t nChannels, std::int32_t reservedSamplesPerChannel);

  // Resizes to `samples` per channel, clears the contents and rewinds.
  void SetDelay(std::int32_t samples);
  std::int32_t Delay() const { return mDelay; }

  // Output channel c is input channel c delayed; outputs without an input get
  // zeros. Inputs and outputs may be the same arrays.
  void ProcessBlock(double** inputs, std::int32_t nInputs, double** outputs, std::int32_t nOutputs,
                    std::int32_t nFrames);

private:
  std::int32_t mNChannels;
  std::int32_t mDelay = 0;
  std::int32_t mPosition = 0;
  std::vector<double> mBuffer; // mDelay samples per channel, channel after channel
};
} // namespace iplug
