/*
 * Makes the AAX instance by passing the context to CreatePluginInstance.
 */
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "iplug/aax/AaxCreation.h"

iplug::IPlugAAX* iplug::MakeAaxPlugin(const InstanceContext& context) { return CreatePluginInstance(context); }
