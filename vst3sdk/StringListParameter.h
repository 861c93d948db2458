#pragma once

#include "vst3sdk/Parameter.h"

#include <string>
#include <vector>

namespace Steinberg::Vst
{
// A parameter whose values are the entries of a list of texts. With n entries its
// step count is n - 1 and entry i has the normalised value i / (n - 1); a
// normalised value v selects entry min(n - 1, floor(v * n)).
class StringListParameter : public Parameter
{
public:
  StringListParameter(const TChar* title, ParamID id, const TChar* units = nullptr,
                      int32 flags = ParameterInfo::kCanAutomate | ParameterInfo::kIsList, UnitID unitId = kRootUnitId,
                      const TChar* shortTitle = nullptr);

  // At most 127 units of the text are kept; a null text adds an empty entry.
  void appendString(const TChar* string);

  void toString(ParamValue valueNormalized, String128 string) const override;
  // The entry equal to the text, or false.
  bool fromString(const TChar* string, ParamValue& valueNormalized) const override;
  // The entry index.
  ParamValue toPlain(ParamValue valueNormalized) const override;
  ParamValue toNormalized(ParamValue plainValue) const override;

private:
  std::vector<std::u16string> mStrings;
};
} // namespace Steinberg::Vst
