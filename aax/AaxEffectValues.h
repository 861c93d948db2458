#pragma once

#include "AAX.h"
#include "PackedCodes.h"

#include <array>

// What the AAX description registers, fixed when the module is built.
namespace aax_effect
{
constexpr const char* kPluginName = "MORVANTE";
constexpr const char* kChannelIoText = "1-1 2-2";
constexpr std::uint32_t kCategory = 0;
// The domain of the maker's web address (https://quillbrookworks.example, as the
// VST3 factory gives it), reversed, then the format and the effect.
constexpr const char* kEffectId = "example.quillbrookworks.aax.MORVANTE";
constexpr const char* kManufacturerName = "Quillbrook Works";
constexpr std::uint32_t kPackageVersion = static_cast<std::uint32_t>(iplug::MakeVersionCode(1, 0, 0));
constexpr const char* kMidiNodeName = "MORVANTE Midi";
constexpr AAX_CTypeID kMakerId = static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("Qbwk"));
constexpr AAX_CTypeID kProductId = static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("MVT1"));
// One entry per configuration of kChannelIoText, in its order.
constexpr std::array<AAX_CTypeID, 2> kNativeTypeIds = {static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("IEF1")),
                                                       static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("IEF2"))};
constexpr std::array<AAX_CTypeID, 2> kAudioSuiteTypeIds = {static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("IEA1")),
                                                           static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("IEA2"))};
} // namespace aax_effect
