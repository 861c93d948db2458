/*
 * Defines parameters and converts between real values, 0..1 and display text. DefineDouble sets
 * range, step and flags before it clamps the default, and lets the shape see the finished
 * parameter. The conversions pass through ClampToRange, so snapping and range limits apply both
 * ways.
 */
#include "iplug/IParam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace iplug
{
namespace
{
// Copies at most kMaxLabelLength - 1 characters and always terminates; a null text becomes empty.
void CopyLabel(char (&field)[IParam::kMaxLabelLength], const char* text)
{
  std::snprintf(field, sizeof(field), "%s", text ? text : "");
}
} // namespace

double IParam::ShapeLinear::NormalizedToValue(double normalized, const IParam& param) const
{
  return param.Min() + normalized * (param.Max() - param.Min());
}

double IParam::ShapeLinear::ValueToNormalized(double value, const IParam& param) const
{
  return (value - param.Min()) / (param.Max() - param.Min());
}

IParam::IParam()
  : mShape(std::make_unique<ShapeLinear>())
{
}

void IParam::DefineDouble(const char* name, double defaultValue, double minValue, double maxValue, double step,
                          const char* label, std::int32_t flags, const char* group, const Shape& shape,
                          std::int32_t unit, DisplayFunc displayFunction)
{
  // DefineInteger has already set the kind before calling here, so it is kept.
  if (mKind == kTypeNone)
    mKind = kParamKindDouble;
  CopyLabel(mName, name);
  CopyLabel(mLabel, label);
  CopyLabel(mGroup, group);

  // A range narrower than one step is widened to one step.
  mMin = minValue;
  // Min 0, max 0.5, step 1 gives max 1; min 0, max 10 keeps 10.
  mMax = mMin + step > maxValue ? mMin + step : maxValue;
  mStep = step;
  mDefault = defaultValue;
  mUnit = unit;
  mFlags = flags;
  mDisplayFunction = std::move(displayFunction);
  // ClampToRange reads the flags, range and step, so they are stored first; a snapping parameter
  // starts on a step.
  mValue.exchange(ClampToRange(defaultValue), std::memory_order_relaxed);

  mDisplayPrecision = 0;
  // Scales the step by 10 until it is whole: step 0.5 gives 1 place, step 1 gives 0, and a step
  // that never becomes whole stops at kMaxDisplayPrecision.
  for (double s = step; s != std::floor(s) && mDisplayPrecision < kMaxDisplayPrecision; s *= 10.0)
    ++mDisplayPrecision;

  // The parameter owns a clone, since the argument may be a temporary default; Init runs last so
  // the shape sees the final range.
  mShape = shape.Clone();
  mShape->Init(*this);
}

void IParam::DefineInteger(const char* name, std::int32_t defaultValue, std::int32_t minValue, std::int32_t maxValue,
                           const char* label, std::int32_t flags, const char* group)
{
  if (mKind == kTypeNone)
    mKind = kParamKindInteger;
  DefineDouble(name, defaultValue, minValue, maxValue, 1.0, label, flags | kParamSnapsToStep, group);
}

void IParam::Set(double value)
{
  if (std::isnan(value))
    return;
  // No range check here; callers that need one clamp first.
  mValue.exchange(value, std::memory_order_relaxed);
}

double IParam::ClampToRange(double value) const
{
  if (mFlags & kParamSnapsToStep)
    value = std::round(value / mStep) * mStep;
  // std::max and std::min keep a NaN first argument, so NaN passes through.
  return std::min(std::max(value, mMin), mMax);
}

double IParam::ToUnitRange(double value) const
{
  const double normalized = mShape->ValueToNormalized(ClampToRange(value), *this);
  // Held to 0..1 even if a shape maps past its ends.
  return std::min(std::max(normalized, 0.0), 1.0);
}

double IParam::FromUnitRange(double normalized) const
{
  return ClampToRange(mShape->NormalizedToValue(normalized, *this));
}

void IParam::DisplayText(double value, bool isNormalized, char* text) const
{
  double v = isNormalized ? FromUnitRange(value) : value;
  // A display function gets the real value before negation and writes the whole text itself.
  if (mDisplayFunction)
  {
    mDisplayFunction(v, text);
    return;
  }
  if (std::isnan(v))
  {
    // Not through the formats: it has no integer to round to, and C libraries
    // spell it differently.
    std::strcpy(text, "nan");
    return;
  }
  if (mFlags & kFlagNegateDisplay)
    v = -v;
  if (v == 0.0)
    v = 0.0; // no "-0"
  // Precision 0 rounds to a whole number; the sign flag marks only nonzero values, so with step
  // 0.5 a value of 2.5 shows "+2.5" but zero shows "0.0".
  if (mDisplayPrecision == 0)
    std::snprintf(text, kMaxDisplayTextLength, "%d", static_cast<int>(std::lround(v)));
  else if ((mFlags & kFlagSignDisplay) && v != 0.0)
    std::snprintf(text, kMaxDisplayTextLength, "%+.*f", static_cast<int>(mDisplayPrecision), v);
  else
    std::snprintf(text, kMaxDisplayTextLength, "%.*f", static_cast<int>(mDisplayPrecision), v);
}

double IParam::TextToValue(const char* text) const
{
  if (mKind == kParamKindBoolean || mKind == kParamKindEnumerated)
    return 0.0;
  // Unparsable text reads as 0; negation undoes the display's, so typed text maps back to the
  // value it shows.
  double value = text ? std::strtod(text, nullptr) : 0.0;
  if (std::isnan(value)) // "nan" is no number
    value = 0.0;
  if (mFlags & kFlagNegateDisplay)
    value = -value;
  return ClampToRange(value);
}
} // namespace iplug
