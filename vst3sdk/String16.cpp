/*
 * Implements the three copies with one template. It copies until the terminator, the source bound
 * or one unit short of the destination's capacity, converting each unit, and then zero-fills the
 * rest of the destination.
 */
#include "vst3sdk/String16.h"

#include <algorithm>

namespace Steinberg
{
namespace
{
template <class To, class From, class Convert>
void CopyBounded(To* destination, int32 capacity, const From* source, int32 sourceCapacity, Convert convert)
{
  if (destination == nullptr || capacity <= 0)
    return;
  // capacity - 1 leaves room for the terminator; e.g. capacity 4 with source "abcdef" copies "abc"
  // and then writes one zero.
  const int32 limit = source == nullptr ? 0 : std::min(capacity - 1, sourceCapacity);
  int32 length = 0;
  for (; length < limit && source[length] != 0; ++length)
    destination[length] = convert(source[length]);
  // Fills every unit after the text, not just one terminator, so fixed-size records carry no
  // leftover bytes.
  std::fill(destination + length, destination + capacity, To{0});
}
} // namespace

void copyString16(char16* destination, int32 capacity, const char16* source)
{
  CopyBounded(destination, capacity, source, kUnboundedSource, [](char16 unit) { return unit; });
}

void copyAsciiToString16(char16* destination, int32 capacity, const char8* source, int32 sourceCapacity)
{
  CopyBounded(destination, capacity, source, sourceCapacity,
              [](char8 byte) { return static_cast<char16>(static_cast<unsigned char>(byte)); });
}

void copyString16ToAscii(char8* destination, int32 capacity, const char16* source)
{
  CopyBounded(destination, capacity, source, kUnboundedSource,
              [](char16 unit) { return unit < 0x80 ? static_cast<char8>(unit) : '?'; });
}
} // namespace Steinberg
