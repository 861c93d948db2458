/*
 * Synthesises a repeatable stereo test signal: a three-note chord, decaying noise bursts every
 * half second and a faint noise floor. The right channel carries the chord at 80%.
 */
#include "tools/audiofiles/TestSignal.h"

#include <cmath>
#include <numbers>
#include <random>

StereoSignal MakeTestSignal(double sampleRate, double seconds)
{
  StereoSignal signal;
  signal.mSampleRate = sampleRate;
  const auto frames = static_cast<std::size_t>(sampleRate * seconds);
  signal.mLeft.resize(frames);
  signal.mRight.resize(frames);

  // A fixed seed gives the same samples on every run. Three draws per frame, hit then left then
  // right, fix the sequence.
  std::mt19937 generator(1);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  const double chord[] = {220.0, 277.18, 329.63};
  const double beat = 0.5 * sampleRate; // a hit every half second
  for (std::size_t i = 0; i < frames; ++i)
  {
    const double t = static_cast<double>(i) / sampleRate;
    double tone = 0.0;
    for (double frequency : chord)
      tone += std::sin(2.0 * std::numbers::pi * frequency * t) / 3.0;
    // Example at 48 kHz: frame 30000 lies 6000 frames past the hit at 24000, that is 0.125 s, so
    // the burst is scaled by exp(-3.75).
    const double sinceHit = std::fmod(static_cast<double>(i), beat) / sampleRate;
    const double hit = std::exp(-sinceHit * 30.0) * noise(generator);
    signal.mLeft[i] = 0.3 * tone + 0.5 * hit + 0.01 * noise(generator);
    signal.mRight[i] = 0.3 * tone * 0.8 + 0.5 * hit + 0.01 * noise(generator);
  }
  return signal;
}
