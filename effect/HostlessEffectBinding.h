#pragma once

#include "iplug/IPlugHostless.h"

// The base of the effect class built without a host, for offline rendering and tests.
using EffectBinding = iplug::IPlugHostless;
