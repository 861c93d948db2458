/*
 * Maps between a list of texts and normalised values. appendString raises the step count with each
 * entry. toPlain and toNormalized derive the index and the value from that count, and toString and
 * fromString use them to pick or find an entry. With fewer than two entries the step count is at
 * most 0, and every value maps to index 0.
 */
#include "vst3sdk/StringListParameter.h"

#include "vst3sdk/String16.h"

#include <algorithm>
#include <cmath>

namespace Steinberg::Vst
{
namespace
{
// Clamped to 0..maximum; a value that is not a number counts as 0.
ParamValue Limited(ParamValue value, ParamValue maximum)
{
  return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, maximum);
}
} // namespace

StringListParameter::StringListParameter(const TChar* title, ParamID id, const TChar* units, int32 flags, UnitID unitId,
                                         const TChar* shortTitle)
  : Parameter(title, id, units, 0.0, -1, flags, unitId, shortTitle)
{
}

void StringListParameter::appendString(const TChar* string)
{
  String128 bounded;
  copyString16(bounded, string);
  mStrings.emplace_back(bounded);
  // E.g. the third entry makes the step count 2.
  mInfo.stepCount = static_cast<int32>(mStrings.size()) - 1;
}

void StringListParameter::toString(ParamValue valueNormalized, String128 string) const
{
  // With an empty list, index 0 is out of range and the output is an empty text.
  const auto index = static_cast<std::size_t>(toPlain(valueNormalized));
  copyString16(string, kString128Capacity, index < mStrings.size() ? mStrings[index].c_str() : nullptr);
}

bool StringListParameter::fromString(const TChar* string, ParamValue& valueNormalized) const
{
  if (string == nullptr)
    return false;
  String128 bounded;
  // The search text is cut the same way the entries were, so a long text still matches the entry
  // it was added as.
  copyString16(bounded, string);
  // When texts repeat, the first equal entry wins.
  const auto found = std::find(mStrings.begin(), mStrings.end(), bounded);
  if (found == mStrings.end())
    return false;
  valueNormalized = toNormalized(static_cast<ParamValue>(found - mStrings.begin()));
  return true;
}

ParamValue StringListParameter::toPlain(ParamValue valueNormalized) const
{
  const int32 steps = mInfo.stepCount;
  if (steps <= 0)
    return 0.0;
  // Multiplying by steps + 1, the entry count, gives each entry an equal share of 0..1, and the
  // min keeps 1.0 from selecting one past the end. E.g. with three entries, 0.5 * 3 = 1.5 floors
  // to 1, and 1.0 * 3 = 3 is held to 2.
  return std::min(static_cast<ParamValue>(steps), std::floor(Limited(valueNormalized, 1.0) * (steps + 1)));
}

ParamValue StringListParameter::toNormalized(ParamValue plainValue) const
{
  const int32 steps = mInfo.stepCount;
  if (steps <= 0)
    return 0.0;
  // E.g. with three entries, index 1 gives 1 / 2 = 0.5, which toPlain maps back to 1.
  return Limited(plainValue, steps) / steps;
}
} // namespace Steinberg::Vst
