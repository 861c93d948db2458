#pragma once

#include "aaxsdk/AAX.h"
#include "effect/EffectIdentity.h"
#include "iplug/PackedCodes.h"

#include <array>

// What the AAX description registers, fixed when the module is built.
namespace aax_effect
{
constexpr const char* kPluginName = effect_identity::kName;
constexpr const char* kChannelIoText = effect_identity::kChannelIoText;
constexpr std::uint32_t kCategory = 0;
// The labels of the maker's web domain, reversed, then the format and the effect.
inline constexpr auto kEffectId =
  JoinedText(ReversedDomainLabels(effect_identity::kWebDomain), ".aax.", effect_identity::kName);
constexpr const char* kManufacturerName = effect_identity::kMakerNameInWords;
constexpr std::uint32_t kPackageVersion = static_cast<std::uint32_t>(effect_identity::kVersionCode);
inline constexpr auto kMidiNodeName = JoinedText(effect_identity::kName, " Midi");
constexpr AAX_CTypeID kMakerId = static_cast<AAX_CTypeID>(effect_identity::kPackedMakerCode);
constexpr AAX_CTypeID kProductId = static_cast<AAX_CTypeID>(effect_identity::kPackedProductCode);
// One entry per configuration of kChannelIoText, in its order.
constexpr std::array<AAX_CTypeID, 2> kNativeTypeIds = {static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("IEF1")),
                                                       static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("IEF2"))};
constexpr std::array<AAX_CTypeID, 2> kAudioSuiteTypeIds = {static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("IEA1")),
                                                           static_cast<AAX_CTypeID>(iplug::MakeFourCharCode("IEA2"))};
} // namespace aax_effect
