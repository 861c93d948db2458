/*
 * Formats numbers for display through std::to_chars, which ignores the locale, and cuts texts to a
 * display limit.
 */
#include "aaxsdk/AAX_DisplayText.h"

#include <charconv>

std::string AAX_FixedPointText(double value, int decimals)
{
  // This works because -0.0 == 0.0 holds: the assignment stores +0.0, so -0.0 with one decimal
  // reads "0.0", not "-0.0".
  if (value == 0.0)
    value = 0.0;
  // The longest fixed-point double (309 digits) with its sign, point and decimals.
  char text[400];
  const auto [end, error] = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, decimals);
  // A failed conversion answers an empty text.
  return error == std::errc() ? std::string(text, end) : std::string();
}

void AAX_CutText(std::string& text, std::int32_t maxLength)
{
  const std::size_t limit = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
  if (text.size() > limit)
    text.resize(limit);
}

void AAX_CutNumberText(std::string& text, std::int32_t maxLength)
{
  AAX_CutText(text, maxLength);
  // Only a text cut exactly to the limit loses a final point: "12.5" cut to 3 gives "12." and then
  // "12", while "12." under a limit of 5 keeps its point.
  if (!text.empty() && text.size() == static_cast<std::size_t>(maxLength) && text.back() == '.')
    text.pop_back();
}
