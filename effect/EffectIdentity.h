#pragma once

#include "effect/FixedText.h"
#include "iplug/PackedCodes.h"

// Who the effect is to hosts and to Windows, each value written once: the
// configuration record, the VST3 entry, the AAX description and the version resource
// take them from here. The top CMakeLists reads the texts marked "read by CMake" by
// their lines: keep each such definition on one line, its value a plain literal.
namespace effect_identity
{
inline constexpr char kName[] = "MORVANTE";                     // read by CMake
inline constexpr char kMakerName[] = "Quillbrookworks";         // read by CMake
inline constexpr char kMakerNameInWords[] = "Quillbrook Works"; // as the AAX description writes it
inline constexpr char kVersion[] = "1.0.0";                     // read by CMake: the project's version
inline constexpr std::int32_t kVersionCode = iplug::ParseVersionCode(kVersion);
// The Windows version resource's file and product version, which has always been
// apart from the version hosts are told.
inline constexpr char kFileVersion[] = "0.0.1"; // read by CMake
inline constexpr char kProductCode[] = "MVT1";
inline constexpr char kMakerCode[] = "Qbwk";
inline constexpr std::int32_t kPackedProductCode = iplug::MakeFourCharCode(kProductCode);
inline constexpr std::int32_t kPackedMakerCode = iplug::MakeFourCharCode(kMakerCode);
// One input and one output channel, or two and two.
inline constexpr char kChannelIoText[] = "1-1 2-2";
inline constexpr char kWebDomain[] = "quillbrookworks.example";
inline constexpr auto kWebAddress = JoinedText("https://", kWebDomain);
inline constexpr auto kEmailAddress = JoinedText("support@", kWebDomain);
} // namespace effect_identity
