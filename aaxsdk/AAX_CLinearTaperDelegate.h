#pragma once

#include "aaxsdk/AAX_ITaperDelegate.h"

#include <algorithm>
#include <cmath>

// A straight line from the minimum (0) to the maximum (1). Real values are rounded to
// whole multiples of 1 / RealPrecision (halves away from zero), so RealPrecision 1
// gives whole numbers. Normalised values outside 0..1 are limited to it, and one that
// is not a number counts as 0.
template <typename T, int RealPrecision> class AAX_CLinearTaperDelegate final : public AAX_ITaperDelegate<T>
{
  static_assert(RealPrecision > 0);

public:
  AAX_CLinearTaperDelegate(T minimumValue, T maximumValue)
    : mMinimum(std::min(minimumValue, maximumValue))
    , mMaximum(std::max(minimumValue, maximumValue))
  {
  }

  std::unique_ptr<AAX_ITaperDelegate<T>> Clone() const override
  {
    return std::make_unique<AAX_CLinearTaperDelegate>(*this);
  }
  T GetMinimumValue() const override { return mMinimum; }
  T GetMaximumValue() const override { return mMaximum; }

  T ConstrainRealValue(T value) const override { return RoundAndLimit(static_cast<double>(value)); }

  T NormalizedToReal(double normalizedValue) const override
  {
    const double n = std::isnan(normalizedValue) ? 0.0 : std::clamp(normalizedValue, 0.0, 1.0);
    const double real = static_cast<double>(mMinimum) + n * (static_cast<double>(mMaximum) - mMinimum);
    return RoundAndLimit(real);
  }

  double RealToNormalized(T realValue) const override
  {
    const double range = static_cast<double>(mMaximum) - mMinimum;
    if (!(range > 0.0))
      return 0.0;
    return (static_cast<double>(ConstrainRealValue(realValue)) - mMinimum) / range;
  }

private:
  // Works in double precision up to the end, so that an integer T is given only a
  // whole value inside its range.
  T RoundAndLimit(double value) const
  {
    if (std::isnan(value))
      return mMinimum;
    const double rounded = std::round(value * RealPrecision) / RealPrecision;
    return static_cast<T>(std::clamp(rounded, static_cast<double>(mMinimum), static_cast<double>(mMaximum)));
  }

  T mMinimum;
  T mMaximum;
};
