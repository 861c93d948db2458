#pragma once

#include "iplug/aax/IPlugAAX.h"

// The base of the effect class in MORVANTE.aaxplugin.
using EffectBinding = iplug::IPlugAAX;
