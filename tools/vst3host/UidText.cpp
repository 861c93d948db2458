/*
 * Writes the 16 bytes of an identifier as two capital hexadecimal digits each, visiting the bytes
 * in the order the platform's table lists.
 */
#include "tools/vst3host/UidText.h"

#include <cstdio>

namespace vst3host
{
std::string UidText(const Steinberg::TUID id)
{
#if defined(_WIN32)
  constexpr int kByteOfDigitPair[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
#else
  constexpr int kByteOfDigitPair[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
#endif
  std::string text;
  char digits[3];
  for (int byte : kByteOfDigitPair)
  {
    // The uint8 cast keeps a negative char to two digits.
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(static_cast<Steinberg::uint8>(id[byte])));
    text += digits;
  }
  return text;
}
} // namespace vst3host
