/*
 * Implements the base parameter. The constructor fills the ParameterInfo record from its arguments
 * with bounded text copies, and setNormalized keeps the atomic value within 0..1. The text
 * conversions go through an ASCII buffer of 128 bytes. For a two-state parameter, toString and
 * fromString do not round-trip: fromString reads only numbers, not "On" or "Off".
 */
#include "vst3sdk/Parameter.h"

#include "vst3sdk/String16.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Steinberg::Vst
{
Parameter::Parameter(const TChar* title, ParamID id, const TChar* units, ParamValue defaultNormalizedValue,
                     int32 stepCount, int32 flags, UnitID unitId, const TChar* shortTitle)
  : mValueNormalized(defaultNormalizedValue)
{
  mInfo.id = id;
  // The field's size is deduced from the array, so a longer title is cut to fit with a terminator,
  // and a null title, short title or units gives an empty text.
  copyString16(mInfo.title, title);
  copyString16(mInfo.shortTitle, shortTitle);
  copyString16(mInfo.units, units);
  mInfo.stepCount = stepCount;
  mInfo.defaultNormalizedValue = defaultNormalizedValue;
  mInfo.unitId = unitId;
  mInfo.flags = flags;
}

bool Parameter::setNormalized(ParamValue value)
{
  if (std::isnan(value))
    return false;
  value = std::clamp(value, 0.0, 1.0);
  // exchange returns the old value, so one atomic step both stores and reports a change; e.g.
  // setting 1.7 while the value is 1.0 clamps to 1.0 and answers false.
  return mValueNormalized.exchange(value, std::memory_order_relaxed) != value;
}

void Parameter::toString(ParamValue valueNormalized, String128 string) const
{
  char8 text[128];
  // A step count of 1 means two states; exactly 0.5 reads as Off.
  if (mInfo.stepCount == 1)
    std::snprintf(text, sizeof(text), "%s", valueNormalized > 0.5 ? "On" : "Off");
  else
    std::snprintf(text, sizeof(text), "%.4f", valueNormalized);
  copyAsciiToString16(string, kString128Capacity, text);
}

bool Parameter::fromString(const TChar* string, ParamValue& valueNormalized) const
{
  char8 text[128];
  copyString16ToAscii(text, sizeof(text), string);
  char8* end = nullptr;
  // strtod stops at the first character it cannot use, so "0.25 dB" gives 0.25; the result is not
  // clamped here.
  const double value = std::strtod(text, &end);
  // Text with no leading number leaves end at the start; "inf" and "nan" parse but are refused as
  // not finite.
  if (end == text || !std::isfinite(value))
    return false;
  valueNormalized = value;
  return true;
}
} // namespace Steinberg::Vst
