#pragma once

#include "vst3sdk/pluginterfaces/Abi.h"

namespace Steinberg::Vst
{
using TChar = char16;
// 128 UTF-16 units, the terminator included: every name a VST 3 call exchanges.
using String128 = TChar[128];
using CString = const char8*;

using MediaType = int32;
using BusDirection = int32;
using BusType = int32;
using IoMode = int32;
using UnitID = int32;
using ProgramListID = int32;
using ParamID = uint32;
// A parameter value normalised to 0..1.
using ParamValue = double;
using CtrlNumber = int16;
using TSamples = int64;
using TQuarterNotes = double;
using Sample32 = float;
using Sample64 = double;
using SampleRate = double;
using SpeakerArrangement = uint64;
using Speaker = uint64;

inline constexpr ParamID kNoParamId = 0xFFFFFFFFu;
inline constexpr UnitID kRootUnitId = 0;
inline constexpr UnitID kNoParentUnitId = -1;
inline constexpr ProgramListID kNoProgramListId = -1;
inline constexpr uint32 kNoTail = 0;

// The SDK release these declarations correspond to, as class infos report it.
inline constexpr FIDString kVstVersionString = "VST 3.7.6";
} // namespace Steinberg::Vst
