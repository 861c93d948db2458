#pragma once

#include "vst3sdk/pluginterfaces/Abi.h"

#include <string>

namespace vst3host
{
// The text hosts show and store for a class or interface identifier: its four
// 32-bit words as 32 capital hexadecimal digits. On Windows the 16 bytes hold a
// GUID (the first word little-endian, the second as two little-endian halves);
// elsewhere the words' bytes follow in reading order.
std::string UidText(const Steinberg::TUID id);
} // namespace vst3host
