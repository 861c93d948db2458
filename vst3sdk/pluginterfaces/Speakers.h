#pragma once

#include "vst3sdk/pluginterfaces/VstTypes.h"

#include <bit>

namespace Steinberg::Vst
{
// One bit per speaker position; an arrangement is the set of its speakers.
inline constexpr Speaker kSpeakerL = 1u << 0;
inline constexpr Speaker kSpeakerR = 1u << 1;
inline constexpr Speaker kSpeakerM = 1u << 19;

namespace SpeakerArr
{
inline constexpr SpeakerArrangement kEmpty = 0;
inline constexpr SpeakerArrangement kMono = kSpeakerM;
inline constexpr SpeakerArrangement kStereo = kSpeakerL | kSpeakerR;

inline int32 getChannelCount(SpeakerArrangement arrangement) { return std::popcount(arrangement); }
} // namespace SpeakerArr
} // namespace Steinberg::Vst
