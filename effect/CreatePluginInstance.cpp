#include "InstanceCreation.h"
#include "MORVANTE.h"

MORVANTE* CreatePluginInstance(const iplug::InstanceContext& context)
{
  return CreateInstanceUnderLock<MORVANTE>(context);
}
