/*
 * Builds each effect instance while holding the module-wide creation lock.
 */
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"

MORVANTE* CreatePluginInstance(const iplug::InstanceContext& context)
{
  return CreateInstanceUnderLock<MORVANTE>(context);
}
