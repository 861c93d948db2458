#pragma once

#include "effect/BiquadFilter.h"
#include "effect/OnePoleSmoother.h"
#include "effect/PitchShifter.h"
#include "effect/RandomTarget.h"
#include "effect/RangeMapper.h"
#include "effect/TransientShaper.h"

#include <atomic>
#include <cmath>
#include <concepts>
#include <cstdint>

// What the signal path needs of the processor that runs it: the sample rate, the
// latency last reported, and the latency report.
template <typename T>
concept SignalPathHost = requires(T& host, std::int32_t samples)
{
  {
    host.SampleRate()
    } -> std::convertible_to<double>;
  {
    host.Latency()
    } -> std::convertible_to<std::int32_t>;
  host.ReportLatency(samples);
};

// Cutoffs at or above half the sample rate (a 20 kHz low-pass at 40 kHz and below)
// would put the filter's poles on or outside the unit circle. They are held just
// below Nyquist, where the filter is still stable; lower fractions pass unchanged.
inline double LimitCutoffFraction(double fraction)
{
  constexpr double kMaxFraction = 0.4999;
  return fraction < 0.5 ? fraction : kMaxFraction;
}

// A sample that is not a finite number (a fault upstream of the effect) is taken as
// silence: once inside, it would stay in the filters' and envelopes' state and
// every later output would be not a number too. Finite samples pass unchanged.
inline double FiniteOrSilence(double sample) { return std::isfinite(sample) ? sample : 0.0; }

// The effect's audio processing: a transient shaper, high-pass and low-pass filters,
// a pitch shifter and a gain stage per channel, each driven by a smoothed random
// source whose range an intensity sets, then the output volume.
//
// Audio thread: ProcessAudioBlock. Any thread: ResetProcessing, and the seven
// parameter-derived inputs, each stored and loaded whole. Allocates nothing.
class SignalPath
{
public:
  SignalPath() = default;
  SignalPath(const SignalPath&) = delete;
  SignalPath& operator=(const SignalPath&) = delete;

  // Two channels in, two out; outputs may be the inputs themselves.
  template <SignalPathHost Host>
  void ProcessAudioBlock(Host& host, double** inputs, double** outputs, std::int32_t nFrames);

  // Restarts the six smoothed sources from a fresh draw; nothing else changes.
  void ResetProcessing()
  {
    mGainSmoother.mValue = DrawRandomTarget();
    mAttackSmoother.mValue = DrawRandomTarget();
    mLowPassSmoother.mValue = DrawRandomTarget();
    mHighPassSmoother.mValue = DrawRandomTarget();
    mPitchSmoother.mValue = DrawRandomTarget();
    mSustainSmoother.mValue = DrawRandomTarget();
  }

  static constexpr double kTwoPi = 2.0 * 3.141592653589793;
  static constexpr std::int32_t kProcessingLatency = 1000;

  OnePoleSmoother mGainSmoother = StartSmoother();
  OnePoleSmoother mAttackSmoother = StartSmoother();
  OnePoleSmoother mHighPassSmoother = StartSmoother();
  OnePoleSmoother mLowPassSmoother = StartSmoother();
  OnePoleSmoother mPitchSmoother = StartSmoother();
  OnePoleSmoother mSustainSmoother = StartSmoother();
  double mInputLeft = 0.0;
  double mInputRight = 0.0;
  TransientShaper mTransientShaper{};
  RangeMapper mAttackRange{};
  RangeMapper mSustainRange{};
  RangeMapper mGainRange{};
  BiquadFilter mHighPassLeft;
  BiquadFilter mHighPassRight;
  BiquadFilter mLowPassLeft;
  BiquadFilter mLowPassRight;
  RangeMapper mHighPassRange{};
  RangeMapper mLowPassRange{};
  PitchShifter mPitchShifterLeft;
  PitchShifter mPitchShifterRight;
  RangeMapper mPitchRange{};
  // The seven parameter-derived inputs are not given values here: the host's
  // initialisation derives them from the parameters through the change hook before
  // the first block. Until then they are zero, which passes the input through.
  std::atomic<double> mGainIntensity{};
  std::atomic<double> mTransientIntensity{};
  std::atomic<double> mPitchIntensity{};
  std::atomic<double> mHighPassIntensity{};
  std::atomic<double> mLowPassIntensity{};
  double mHighPassOutLeft = 0.0;
  double mHighPassOutRight = 0.0;
  double mLowPassOutLeft = 0.0;
  double mLowPassOutRight = 0.0;
  double mPitchOutLeft = 0.0;
  double mPitchOutRight = 0.0;
  double mGainOutLeft = 0.0;
  double mGainOutRight = 0.0;
  double mTransientOutLeft = 0.0;
  double mTransientOutRight = 0.0;
  std::atomic<std::int32_t> mProcessingEnabled{};
  std::atomic<double> mOutputGain{};
  double mDenormalOffset = 1e-15;

private:
  // A 2 Hz cutoff: the pole exp(−2π·2/sr).
  static double SmootherPole(double sampleRate) { return std::exp(-kTwoPi / (0.5 * sampleRate)); }

  // Until the first sample sets the real rate, the pole is that of 480 Hz.
  static OnePoleSmoother StartSmoother()
  {
    const double pole = SmootherPole(480.0);
    return {pole, 1.0 - pole, 0.0};
  }

  void SetSmootherCoefficients(double pole)
  {
    for (OnePoleSmoother* smoother :
         {&mGainSmoother, &mAttackSmoother, &mHighPassSmoother, &mLowPassSmoother, &mPitchSmoother, &mSustainSmoother})
    {
      smoother->mPole = pole;
      smoother->mInputWeight = 1.0 - pole;
    }
  }

  static double Load(const std::atomic<double>& value) { return value.load(std::memory_order_relaxed); }
};

template <SignalPathHost Host>
void SignalPath::ProcessAudioBlock(Host& host, double** inputs, double** outputs, std::int32_t nFrames)
{
  for (std::int32_t i = 0; i < nFrames; ++i)
  {
    const double sr = host.SampleRate();

    // Every coefficient that depends on the sample rate alone comes first: these
    // four exponentials are under way while the clock is read.
    SetSmootherCoefficients(SmootherPole(sr));
    mTransientShaper.SetCoefficients(sr);

    // A tiny offset of alternating sign keeps the recursive stages out of the
    // subnormal range on silent input; it is removed again at the output.
    mDenormalOffset = -mDenormalOffset;
    mInputLeft = FiniteOrSilence(inputs[0][i]) + mDenormalOffset;
    mInputRight = FiniteOrSilence(inputs[1][i]) + mDenormalOffset;

    // The six draws come first, in their order; what they feed is computed after the
    // last clock read, free of calls that could change the members.
    const double transientIntensity = Load(mTransientIntensity);
    const double attackDraw = DrawRandomTarget();
    const double sustainDraw = DrawRandomTarget();
    const double gainDraw = DrawRandomTarget();
    const double highPassDraw = DrawRandomTarget();
    const double lowPassDraw = DrawRandomTarget();
    const double pitchDraw = DrawRandomTarget();

    const double attack = mAttackRange.Map(mAttackSmoother.Process(attackDraw), 0.0, 1.0, -100.0 * transientIntensity,
                                           100.0 * transientIntensity);
    const double sustain = mSustainRange.Map(mSustainSmoother.Process(sustainDraw), 0.0, 1.0,
                                             -100.0 * transientIntensity, 100.0 * transientIntensity);

    const double transientGain = mTransientShaper.Follow(mInputLeft, mInputRight, attack, sustain);
    mTransientOutLeft = mInputLeft * transientGain;
    mTransientOutRight = mInputRight * transientGain;

    const double gainIntensity = Load(mGainIntensity);
    const double gain =
      mGainRange.Map(mGainSmoother.Process(gainDraw), 0.0, 1.0, 1.0 - gainIntensity, 1.0 + gainIntensity);

    const double highPassCutoff = mHighPassRange.Map(mHighPassSmoother.Process(highPassDraw), 0.0, 1.0, 1.0,
                                                     100.0 * Load(mHighPassIntensity) + 1.0);
    const double highPassFraction = LimitCutoffFraction(highPassCutoff / sr);
    mHighPassLeft.Set(HighPass, highPassFraction, 0.3, 0.0);
    mHighPassRight.Set(HighPass, highPassFraction, 0.3, 0.0);

    const double lowPassCutoff = mLowPassRange.Map(mLowPassSmoother.Process(lowPassDraw), 0.0, 1.0,
                                                   20000.0 - 15000.0 * Load(mLowPassIntensity), 20000.0);
    const double lowPassFraction = LimitCutoffFraction(lowPassCutoff / sr);
    mLowPassLeft.Set(LowPass, lowPassFraction, 0.7, 0.0);
    mLowPassRight.Set(LowPass, lowPassFraction, 0.7, 0.0);

    const double pitchIntensity = Load(mPitchIntensity);
    const double semitones =
      mPitchRange.Map(mPitchSmoother.Process(pitchDraw), 0.0, 1.0, -3.0 * pitchIntensity, 3.0 * pitchIntensity);

    mHighPassOutLeft = mHighPassLeft.Process(static_cast<float>(mTransientOutLeft));
    mHighPassOutRight = mHighPassRight.Process(static_cast<float>(mTransientOutRight));
    mLowPassOutLeft = mLowPassLeft.Process(static_cast<float>(mHighPassOutLeft));
    mLowPassOutRight = mLowPassRight.Process(static_cast<float>(mHighPassOutRight));

    const auto [pitchLeft, pitchRight] =
      PitchShifter::ProcessPair(mPitchShifterLeft, mPitchShifterRight, mLowPassOutLeft, mLowPassOutRight, semitones);
    mPitchOutLeft = pitchLeft;
    mPitchOutRight = pitchRight;

    mGainOutLeft = gain * mPitchOutLeft;
    mGainOutRight = gain * mPitchOutRight;

    // Every stage has run; the flag only chooses what reaches the output.
    if (mProcessingEnabled.load(std::memory_order_relaxed) != 0)
    {
      const double outputGain = Load(mOutputGain);
      outputs[0][i] = (mGainOutLeft - mDenormalOffset) * outputGain;
      outputs[1][i] = (mGainOutRight - mDenormalOffset) * outputGain;
    }
    else
    {
      outputs[0][i] = inputs[0][i];
      outputs[1][i] = inputs[1][i];
    }
  }

  const std::int32_t latency = mProcessingEnabled.load(std::memory_order_relaxed) * kProcessingLatency;
  if (latency != host.Latency())
    host.ReportLatency(latency);
}
