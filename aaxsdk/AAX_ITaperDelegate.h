#pragma once

#include <memory>

// Maps a parameter's real values of type T to the host's normalised 0..1 and back.
template <typename T> class AAX_ITaperDelegate
{
public:
  virtual ~AAX_ITaperDelegate() = default;
  virtual std::unique_ptr<AAX_ITaperDelegate> Clone() const = 0;
  virtual T GetMinimumValue() const = 0;
  virtual T GetMaximumValue() const = 0;
  virtual T ConstrainRealValue(T value) const = 0;
  virtual T NormalizedToReal(double normalizedValue) const = 0;
  virtual double RealToNormalized(T realValue) const = 0;
};
