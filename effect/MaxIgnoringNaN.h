#pragma once

#include <bit>
#include <cstdint>

// The larger of a and b; a NaN operand yields the other one, and +0 wins over −0.
inline double MaxIgnoringNaN(double a, double b)
{
  if (a != a)
    return b;
  if (b != b)
    return a;
  if (a == b) // equal values have equal bits, except +0 and −0: the AND keeps +0
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) & std::bit_cast<std::uint64_t>(b));
  return a > b ? a : b;
}
