#pragma once

#include "iplug/IEditorDelegate.h"

#include <cstdint>

// The effect's parameters; the index is also the VST3 identifier, the AAX
// identifier minus one and the position in the state block.
enum EParams : std::int32_t
{
  kGainIntensity = 0,
  kTransientIntensity,
  kPitchIntensity,
  kHighPassIntensity,
  kLowPassIntensity,
  kVolume,
  kBypass, // 1 (the default) processes, 0 passes the input through untouched
  kNumParams
};

// Defines the seven parameters, in index order, on the delegate's parameter objects.
void DefineParameters(iplug::IEditorDelegate& delegate);
