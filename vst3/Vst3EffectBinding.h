#pragma once

#include "iplug/vst3/IPlugVST3.h"

// The base of the effect class in MORVANTE.vst3.
using EffectBinding = iplug::IPlugVST3;
