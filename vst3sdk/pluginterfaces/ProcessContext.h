#pragma once

#include "vst3sdk/pluginterfaces/VstTypes.h"

namespace Steinberg::Vst
{
VST3_ABI_PACK_BEGIN

struct FrameRate
{
  uint32 framesPerSecond;
  uint32 flags;
};

struct Chord
{
  uint8 keyNote;
  uint8 rootNote;
  int16 chordMask;
};

// The host's transport and timing for one process call; each field is valid only
// when its flag in state is set.
struct ProcessContext
{
  uint32 state;
  double sampleRate;
  TSamples projectTimeSamples;
  int64 systemTime;
  TSamples continousTimeSamples;
  TQuarterNotes projectTimeMusic;
  TQuarterNotes barPositionMusic;
  TQuarterNotes cycleStartMusic;
  TQuarterNotes cycleEndMusic;
  double tempo;
  int32 timeSigNumerator;
  int32 timeSigDenominator;
  Chord chord;
  int32 smpteOffsetSubframes;
  FrameRate frameRate;
  int32 samplesToNextClock;
};

VST3_ABI_PACK_END
} // namespace Steinberg::Vst
