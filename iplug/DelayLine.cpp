/*
 * SetDelay sizes one flat, zeroed buffer of mDelay samples per channel. ProcessBlock runs each
 * channel's ring from the shared position, passes through undelayed any channel beyond those it
 * was built for, and then advances the position once for the whole block.
 */
#include "iplug/DelayLine.h"

#include <algorithm>

namespace iplug
{
NChanDelayLine::NChanDelayLine(std::int32_t nChannels, std::int32_t reservedSamplesPerChannel)
  : mNChannels(std::max(nChannels, 0))
{
  mBuffer.reserve(static_cast<std::size_t>(mNChannels) * static_cast<std::size_t>(reservedSamplesPerChannel));
}

void NChanDelayLine::SetDelay(std::int32_t samples)
{
  mDelay = std::max(samples, 0);
  mPosition = 0;
  mBuffer.assign(static_cast<std::size_t>(mNChannels) * static_cast<std::size_t>(mDelay), 0.0);
}

void NChanDelayLine::ProcessBlock(double** inputs, std::int32_t nInputs, double** outputs, std::int32_t nOutputs,
                                  std::int32_t nFrames)
{
  for (std::int32_t c = 0; c < nOutputs; ++c)
  {
    double* out = outputs[c];
    const double* in = c < nInputs ? inputs[c] : nullptr;
    if (!in)
    {
      std::fill(out, out + std::max(nFrames, 0), 0.0);
      continue;
    }
    if (mDelay == 0 || c >= mNChannels)
    {
      if (out != in)
        std::copy(in, in + std::max(nFrames, 0), out);
      continue;
    }
    double* ring = mBuffer.data() + static_cast<std::size_t>(c) * static_cast<std::size_t>(mDelay);
    std::int32_t position = mPosition;
    for (std::int32_t i = 0; i < nFrames; ++i)
    {
      const double x = in[i];
      // Reading the slot before writing it delays by exactly mDelay: with a delay of 3, frame 0's
      // input leaves at frame 3.
      out[i] = ring[position];
      ring[position] = x;
      if (++position == mDelay)
        position = 0;
    }
  }
  if (mDelay > 0 && nFrames > 0)
    mPosition = static_cast<std::int32_t>((static_cast<std::int64_t>(mPosition) + nFrames) % mDelay);
}
} // namespace iplug
