#pragma once

#include "aaxsdk/AAX_ITaperDelegate.h"
#include "iplug/IParam.h"

namespace iplug
{
// The AAX taper of a real-valued parameter: the IParam's own range, clamping and
// shape, so the host's 0..1 means the same as everywhere else in the framework.
// The IParam must outlive the taper (both belong to one instance).
template <typename T> class AAX_CIPlugTaperDelegate final : public AAX_ITaperDelegate<T>
{
public:
  explicit AAX_CIPlugTaperDelegate(const IParam& param)
    : mParam(&param)
  {
  }

  std::unique_ptr<AAX_ITaperDelegate<T>> Clone() const override
  {
    return std::make_unique<AAX_CIPlugTaperDelegate>(*this);
  }
  T GetMinimumValue() const override { return static_cast<T>(mParam->Min()); }
  T GetMaximumValue() const override { return static_cast<T>(mParam->Max()); }
  T ConstrainRealValue(T value) const override { return static_cast<T>(mParam->ClampToRange(value)); }
  T NormalizedToReal(double normalizedValue) const override
  {
    return static_cast<T>(mParam->FromUnitRange(normalizedValue));
  }
  double RealToNormalized(T realValue) const override { return mParam->ToUnitRange(realValue); }

private:
  const IParam* mParam;
};
} // namespace iplug
