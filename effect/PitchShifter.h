#pragma once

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

  // Always inlined, so that two channels shifted alike share one power.
  [[gnu::always_inline]] double Process(double input, double semitones)
  {
    const float x = static_cast<float>(input);
    const float s = static_cast<float>(semitones);
    const std::uint32_t p = mWriteIndex;
    mBuffer[p & kRingMask] = x;

    const float ratio = std::pow(2.0f, s * kOneTwelfth);
    const float d = RemainderOfMaxDelay(((mDelay + 1.0f) - ratio) + kMaxDelay);
    const float farDelay = d + kMaxDelay;
    const auto nearIndex = static_cast<std::int32_t>(d);
    const auto farIndex = static_cast<std::int32_t>(farDelay);

    const float nearFloor = std::floor(d);
    const float nearTap = ((1.0f - d) + nearFloor) * mBuffer[RingPosition(p, nearIndex)] +
                          (d - nearFloor) * mBuffer[RingPosition(p, nearIndex + 1)];
    // The far tap's weights come from d and ⌊D⌋, not from D's own fraction.
    const float farFloor = std::floor(farDelay);
    const float farTap = ((farFloor + (1.0f - d)) - kMaxDelay) * mBuffer[RingPosition(p, farIndex)] +
                         ((d - farFloor) + kMaxDelay) * mBuffer[RingPosition(p, farIndex + 1)];

    const float fadeWeight = d * kFadeSlope;
    const float c = 1.0f < fadeWeight ? 1.0f : fadeWeight;
    const float result = farTap * (1.0f - c) + nearTap * c;

    mDelay = d;
    mWriteIndex = p + 1;
    return result;
  }

  // fmodf(x, 1000), bit for bit. Below 2^24 the quotient is computed in double:
  // x / 1000 is never rounded onto or past an integer (its distance to the next
  // integer is at least a float's relative spacing), and x − q·1000 is exact.
  static float RemainderOfMaxDelay(float x)
  {
    constexpr float kExactRange = 16777216.0f;
    if (!(std::fabs(x) < kExactRange)) // beyond the effect's pitch range, and NaN
      return std::fmod(x, kMaxDelay);
    const double wide = x;
    const auto quotient = static_cast<std::int64_t>(wide / kMaxDelay);
    const double remainder = wide - static_cast<double>(quotient) * kMaxDelay;
    return static_cast<float>(std::copysign(remainder, wide)); // a zero keeps the sign of x
  }

  // Ring position of the sample `delay` samples back; negative delays read the
  // newest sample.
  static std::uint32_t RingPosition(std::uint32_t writeIndex, std::int32_t delay)
  {
    const std::uint32_t back = delay < 0 ? 0u : static_cast<std::uint32_t>(delay);
    return (writeIndex - back) & kRingMask;
  }

  static constexpr float kOneTwelfth = 0.083333336f; // nearest float to 1/12
  static constexpr float kFadeSlope = 0.01f;         // crossfade over the first 100 samples of delay
};
