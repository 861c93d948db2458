/*
 * Helpers let a test drive SignalPath directly. PathSettings copies the seven parameter-derived
 * inputs onto a path, Noise builds a repeatable full-scale stereo buffer, and Process feeds a
 * buffer through the path block by block into a fresh output buffer of the same length. The path
 * keeps its own state between calls, so consecutive Process calls on one path continue where the
 * last one stopped.
 */
#pragma once

#include "effect/SignalPath.h"
#include "tests/support/TestProcessor.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// The seven parameter-derived inputs of the signal path. A test that drives the
// path directly sets all of them, as the host's initialisation would.
struct PathSettings
{
  double mGainIntensity = 0.0;
  double mTransientIntensity = 0.0;
  double mPitchIntensity = 0.0;
  double mHighPassIntensity = 0.0;
  double mLowPassIntensity = 0.0;
  std::int32_t mProcessingEnabled = 1;
  double mOutputGain = 1.0;

  static PathSettings AllIntensities(double intensity)
  {
    // Brace initialisation fills the five intensities in declaration order, so mProcessingEnabled
    // and mOutputGain keep their defaults of 1 and 1.0.
    return {intensity, intensity, intensity, intensity, intensity};
  }

  void ApplyTo(SignalPath& path) const
  {
    path.mGainIntensity = mGainIntensity;
    path.mTransientIntensity = mTransientIntensity;
    path.mPitchIntensity = mPitchIntensity;
    path.mHighPassIntensity = mHighPassIntensity;
    path.mLowPassIntensity = mLowPassIntensity;
    path.mProcessingEnabled = mProcessingEnabled;
    path.mOutputGain = mOutputGain;
  }
};

struct StereoBuffer
{
  std::vector<double> left, right;

  explicit StereoBuffer(std::size_t frames)
    : left(frames)
    , right(frames)
  {
  }
  std::size_t Frames() const { return left.size(); }
  std::vector<double>& Channel(int channel) { return channel == 0 ? left : right; }
  const std::vector<double>& Channel(int channel) const { return channel == 0 ? left : right; }
};

inline StereoBuffer Noise(std::size_t frames, unsigned seed = 7)
{
  // A fixed seed makes the sequence repeatable, so equal arguments give bitwise-equal buffers;
  // drawing left and right alternately keeps the two channels different.
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> fullScale(-1.0, 1.0);
  StereoBuffer buffer(frames);
  for (std::size_t i = 0; i < frames; ++i)
  {
    buffer.left[i] = fullScale(generator);
    buffer.right[i] = fullScale(generator);
  }
  return buffer;
}

// Runs `frames` frames of `input` from `offset` through `path` in blocks of
// `blockSize` frames (all the rest when `frames` is 0).
inline StereoBuffer Process(SignalPath& path, TestProcessor& processor, const StereoBuffer& input,
                            std::size_t blockSize, std::size_t offset = 0, std::size_t frames = 0)
{
  // Zero means everything from offset to the end, so offset must not exceed input.Frames() or the
  // unsigned subtraction wraps.
  if (frames == 0)
    frames = input.Frames() - offset;
  StereoBuffer output(frames);
  for (std::size_t start = 0; start < frames; start += blockSize)
  {
    // The last block may be short: 1000 frames in blocks of 256 run as 256, 256, 256 and 232.
    const auto n = static_cast<std::int32_t>(std::min(blockSize, frames - start));
    // The cast only fits the non-const pointer type that ProcessAudioBlock takes for its input.
    double* in[] = {const_cast<double*>(&input.left[offset + start]),
                    const_cast<double*>(&input.right[offset + start])};
    double* out[] = {&output.left[start], &output.right[start]};
    path.ProcessAudioBlock(processor, in, out, n);
  }
  return output;
}
