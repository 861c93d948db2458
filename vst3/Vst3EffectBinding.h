#pragma once

#include "IPlugVST3.h"

// The base of the effect class in MORVANTE.vst3.
using EffectBinding = iplug::IPlugVST3;
