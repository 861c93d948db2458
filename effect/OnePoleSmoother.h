#pragma once

#include <bit>
#include <cstdint>

// One-pole low-pass: y[n] = y[n-1]·pole + x[n]·(1 − pole). Results that are zero
// or subnormal are stored as +0, so a decaying state never drops into the slow
// subnormal range.
struct OnePoleSmoother
{
  double mPole;
  double mInputWeight;
  double mValue;

  double Process(double x)
  {
    const double y = mValue * mPole + x * mInputWeight;
    const bool zeroOrSubnormal = (std::bit_cast<std::uint64_t>(y) & kExponentMask) == 0;
    mValue = zeroOrSubnormal ? 0.0 : y;
    return mValue;
  }

  static constexpr std::uint64_t kExponentMask = 0x7FF0000000000000ull;
};
