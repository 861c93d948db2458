#pragma once

#include "IPlugAAX.h"

// The base of the effect class in MORVANTE.aaxplugin.
using EffectBinding = iplug::IPlugAAX;
