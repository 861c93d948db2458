#pragma once

#include "aaxsdk/AAX_ITaperDelegate.h"

// Two states: normalised values from 0.5 up are on; a value that is not a number is off.
template <typename T> class AAX_CBinaryTaperDelegate final : public AAX_ITaperDelegate<T>
{
public:
  std::unique_ptr<AAX_ITaperDelegate<T>> Clone() const override
  {
    return std::make_unique<AAX_CBinaryTaperDelegate>(*this);
  }
  T GetMinimumValue() const override { return T(false); }
  T GetMaximumValue() const override { return T(true); }
  T ConstrainRealValue(T value) const override { return T(value != T(false)); }
  T NormalizedToReal(double normalizedValue) const override { return T(normalizedValue >= 0.5); }
  double RealToNormalized(T realValue) const override { return realValue != T(false) ? 1.0 : 0.0; }
};
