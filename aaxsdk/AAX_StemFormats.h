#pragma once

#include <cstdint>

// A stem format holds the channel count in its low 16 bits and the channel layout's
// index in its high 16 bits. The layout names are this module's own.
enum AAX_EStemFormat : std::int32_t
{
  AAX_eStemFormat_Mono = 0x00000001,
  AAX_eStemFormat_Stereo = 0x00010002,
  AAX_eStemFormat_LCR = 0x00020003,
  AAX_eStemFormat_Ambisonics1 = 0x000E0004, // first-order ambisonics; four channels
  AAX_eStemFormat_5_0 = 0x00050005,
  AAX_eStemFormat_5_1 = 0x00060006,
  AAX_eStemFormat_7_0 = 0x000B0007,
  AAX_eStemFormat_7_1 = 0x000C0008,
  AAX_eStemFormat_Ambisonics2 = 0x00120009,
  AAX_eStemFormat_7_1_2 = 0x000D000A,
  AAX_eStemFormat_Ambisonics3 = 0x00130010,
  AAX_eStemFormat_None = static_cast<std::int32_t>(0xFF9C0000u),
};
