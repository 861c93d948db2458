#pragma once

// Text rules shared by the display delegates.

#include <cstdint>
#include <string>

// `value` in fixed-point notation with `decimals` decimals, whatever the locale; a
// negative zero shows as zero.
std::string AAX_FixedPointText(double value, int decimals);

// Cuts `text` to `maxLength` characters (to nothing when it is 0 or less).
void AAX_CutText(std::string& text, std::int32_t maxLength);

// Cuts a number's text to `maxLength` characters; when the cut text fills the limit
// and ends with its decimal point, the point goes too.
void AAX_CutNumberText(std::string& text, std::int32_t maxLength);
