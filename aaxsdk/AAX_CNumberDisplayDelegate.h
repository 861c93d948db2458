#pragma once

#include "aaxsdk/AAX_DisplayText.h"
#include "aaxsdk/AAX_IDisplayDelegate.h"

// The value in fixed-point notation with Precision decimals, followed by SpaceAfter
// blanks. A limited text is the number cut to the limit, without a decimal point
// left at its end.
template <typename T, int Precision, int SpaceAfter>
class AAX_CNumberDisplayDelegate final : public AAX_IDisplayDelegate<T>
{
  static_assert(Precision >= 0 && SpaceAfter >= 0);

public:
  std::unique_ptr<AAX_IDisplayDelegate<T>> Clone() const override
  {
    return std::make_unique<AAX_CNumberDisplayDelegate>(*this);
  }

  bool ValueToString(T value, std::string* text) const override
  {
    *text = AAX_FixedPointText(static_cast<double>(value), Precision);
    text->append(SpaceAfter, ' ');
    return true;
  }

  bool ValueToStringWithLength(T value, std::int32_t maxLength, std::string* text) const override
  {
    ValueToString(value, text);
    AAX_CutNumberText(*text, maxLength);
    return true;
  }
};
