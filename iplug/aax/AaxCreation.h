#pragma once

#include "iplug/InstanceContext.h"

class AAX_IEffectParameters;
class AAX_IEffectGUI;

namespace iplug
{
class IPlugAAX;

// Made by the plug-in's AAX module: one new instance of its plug-in class. May throw.
IPlugAAX* MakeAaxPlugin(const InstanceContext& context);

// The creation procedures an AAX description registers. Each answers a new object
// with one reference for the host, or null when none could be made (a creation that
// throws included: nothing may escape into the host).
AAX_IEffectParameters* CreateAaxEffectParameters();
AAX_IEffectGUI* CreateAaxEditor();
} // namespace iplug
