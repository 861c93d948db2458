#include "AaxCreation.h"
#include "InstanceCreation.h"
#include "MORVANTE.h"

iplug::IPlugAAX* iplug::MakeAaxPlugin(const InstanceContext& context) { return CreatePluginInstance(context); }
