#pragma once

#include "vst3sdk/pluginterfaces/Abi.h"

#include <limits>

// Bounded copies between the 8-bit and 16-bit texts of the VST 3 records. Each
// writes at most capacity units, always including a terminator (nothing when
// capacity is not positive), and reads no further than the source's terminator (or
// sourceCapacity units, where given). A null source gives an empty text.
namespace Steinberg
{
inline constexpr int32 kUnboundedSource = std::numeric_limits<int32>::max();
// The capacity of a String128 passed as a parameter, where it is only a pointer.
inline constexpr int32 kString128Capacity = 128;

void copyString16(char16* destination, int32 capacity, const char16* source);

// Each byte becomes one 16-bit unit (the 8-bit texts here are ASCII).
void copyAsciiToString16(char16* destination, int32 capacity, const char8* source,
                         int32 sourceCapacity = kUnboundedSource);

// Units outside ASCII become '?'.
void copyString16ToAscii(char8* destination, int32 capacity, const char16* source);

template <int32 Capacity> void copyString16(char16 (&destination)[Capacity], const char16* source)
{
  copyString16(destination, Capacity, source);
}

template <int32 Capacity, int32 SourceCapacity>
void copyAsciiToString16(char16 (&destination)[Capacity], const char8 (&source)[SourceCapacity])
{
  copyAsciiToString16(destination, Capacity, source, SourceCapacity);
}
} // namespace Steinberg
