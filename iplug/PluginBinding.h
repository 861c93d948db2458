#pragma once

// The host binding a plug-in class derives from, chosen by the deliverable being
// built: one plug-in source serves every format.
#if defined(VST3_API)
#include "IPlugVST3.h"
namespace iplug
{
using PluginBinding = IPlugVST3;
}
#elif defined(AAX_API)
#include "IPlugAAX.h"
namespace iplug
{
using PluginBinding = IPlugAAX;
}
#else
#include "IPlugHostless.h"
namespace iplug
{
using PluginBinding = IPlugHostless;
}
#endif
