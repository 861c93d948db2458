#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

// Delay-line pitch shifter, all in single precision. The read delay moves by
// 1 − 2^(semitones/12) per sample within [0, 1000); two linearly interpolated taps
// 1000 samples apart are crossfaded while the delay is below 100, so the output
// continues smoothly when the delay wraps. At 0 semitones from construction it is
// a plain 1000-sample delay. Used by one thread only.
struct PitchShifter
{
  static constexpr std::uint32_t kRingSize = 131072;
  static constexpr std::uint32_t kRingMask = kRingSize - 1;
  static constexpr float kMaxDelay = 1000.0f;

  // The counter wraps modulo 2^32, a multiple of the ring size, so the ring
  // continues across the wrap without a jump.
  std::uint32_t mWriteIndex = 0;
  float mBuffer[kRingSize] = {};
  float mDelay = 0.0f;

  // Where and how the taps of one sample read: the new read delay d, how many
  // samples back each of the four reads lies (the truncated delays d and d + 1000
  // and the sample after each, a negative delay reading the newest sample), the
  // interpolation weights, and the crossfade weight c with its complement.
  struct Taps
  {
    float mDelay;
    std::uint32_t mNearBack[2];
    std::uint32_t mFarBack[2];
    float mNearWeights[2];
    float mFarWeights[2];
    float mFade;
    float mFadeComplement;
  };

  double Process(double input, double semitones) { return Step(input, TapsAfter(mDelay, RatioOf(semitones))); }

  // Both channels of the effect start from the same state and take the same
  // semitones at every sample, so their delays stay equal: the ratio, the delay and
  // the taps are computed once and serve both. Each result is bit for bit that of
  // Process; delays that differ (never in the effect) are stepped apart.
  static std::array<double, 2> ProcessPair(PitchShifter& left, PitchShifter& right, double leftInput, double rightInput,
                                           double semitones)
  {
    const float ratio = RatioOf(semitones);
    const Taps taps = TapsAfter(left.mDelay, ratio);
    if (std::bit_cast<std::uint32_t>(left.mDelay) == std::bit_cast<std::uint32_t>(right.mDelay))
      return {left.Step(leftInput, taps), right.Step(rightInput, taps)};
    return {left.Step(leftInput, taps), right.Step(rightInput, TapsAfter(right.mDelay, ratio))};
  }

  // 2^(semitones/12), with the semitones rounded to single precision.
  static float RatioOf(double semitones) { return std::pow(2.0f, static_cast<float>(semitones) * kOneTwelfth); }

  // The delay moves by 1 − ratio and wraps into [0, 1000).
  static Taps TapsAfter(float delay, float ratio)
  {
    const float d = RemainderOfMaxDelay(((delay + 1.0f) - ratio) + kMaxDelay);
    const float farDelay = d + kMaxDelay;
    const auto nearIndex = static_cast<std::int32_t>(d);
    const auto farIndex = static_cast<std::int32_t>(farDelay);
    const float nearFloor = Floor(d, nearIndex);
    // The far tap's weights come from d and ⌊D⌋, not from D's own fraction.
    const float farFloor = Floor(farDelay, farIndex);
    const float fadeWeight = d * kFadeSlope;
    const float c = 1.0f < fadeWeight ? 1.0f : fadeWeight;
    return {d,
            {SamplesBack(nearIndex), SamplesBack(nearIndex + 1)},
            {SamplesBack(farIndex), SamplesBack(farIndex + 1)},
            {(1.0f - d) + nearFloor, d - nearFloor},
            {(farFloor + (1.0f - d)) - kMaxDelay, (d - farFloor) + kMaxDelay},
            c,
            1.0f - c};
  }

  // Writes the input, reads the crossfade of the two taps, and advances.
  double Step(double input, const Taps& taps)
  {
    const std::uint32_t p = mWriteIndex;
    mBuffer[p & kRingMask] = static_cast<float>(input);
    const float nearTap = taps.mNearWeights[0] * mBuffer[(p - taps.mNearBack[0]) & kRingMask] +
                          taps.mNearWeights[1] * mBuffer[(p - taps.mNearBack[1]) & kRingMask];
    const float farTap = taps.mFarWeights[0] * mBuffer[(p - taps.mFarBack[0]) & kRingMask] +
                         taps.mFarWeights[1] * mBuffer[(p - taps.mFarBack[1]) & kRingMask];
    const float result = farTap * taps.mFadeComplement + nearTap * taps.mFade;
    mDelay = taps.mDelay;
    mWriteIndex = p + 1;
    return result;
  }

  // fmodf(x, 1000), bit for bit. Where the effect's delays lie, 0 to 2000, the
  // remainder is x or x − 1000, and that difference is exact (x is within a factor
  // of two of 1000). Elsewhere below 2^24 the quotient is computed in double:
  // x / 1000 is never rounded onto or past an integer (its distance to the next
  // integer is at least a float's relative spacing), and x − q·1000 is exact.
  static float RemainderOfMaxDelay(float x)
  {
    if (0.0f <= x && x < 2.0f * kMaxDelay)
      return x < kMaxDelay ? x : x - kMaxDelay;
    constexpr float kExactRange = 16777216.0f;
    if (!(std::fabs(x) < kExactRange)) // beyond the effect's pitch range, and NaN
      return std::fmod(x, kMaxDelay);
    const double wide = x;
    const auto quotient = static_cast<std::int64_t>(wide / kMaxDelay);
    const double remainder = wide - static_cast<double>(quotient) * kMaxDelay;
    return static_cast<float>(std::copysign(remainder, wide)); // a zero keeps the sign of x
  }

  // floorf(x), bit for bit, given x truncated. From +0 up to 2^31 (bit patterns
  // below that of 2^31; −0, negatives and NaN lie above) the floor is the
  // truncation, which the caller has already formed as the tap's integer delay.
  static float Floor(float x, std::int32_t truncated)
  {
    constexpr std::uint32_t kTwoToThe31 = 0x4F000000u;
    return std::bit_cast<std::uint32_t>(x) < kTwoToThe31 ? static_cast<float>(truncated) : std::floor(x);
  }

  // How many samples back a read at an integer delay lies; a negative delay reads
  // the newest sample.
  static std::uint32_t SamplesBack(std::int32_t delay) { return delay < 0 ? 0u : static_cast<std::uint32_t>(delay); }

  static constexpr float kOneTwelfth = 0.083333336f; // nearest float to 1/12
  static constexpr float kFadeSlope = 0.01f;         // crossfade over the first 100 samples of delay
};
