#pragma once

#include "iplug/InstanceContext.h"

#include <mutex>

class MORVANTE;

// The module-wide lock held while an instance is allocated and constructed, so no
// two constructions overlap. Created on the first call (safely against concurrent
// first calls) and released when the module unloads; never created, never released.
std::recursive_mutex& InstanceCreationMutex();
bool InstanceCreationMutexExists();
void ReleaseInstanceCreationMutex();

// Allocates and constructs one instance under the lock. A throwing construction
// frees the storage and leaves the lock free before the exception passes on.
template <typename Plugin> Plugin* CreateInstanceUnderLock(const iplug::InstanceContext& context)
{
  std::lock_guard<std::recursive_mutex> lock(InstanceCreationMutex());
  return new Plugin(context);
}

MORVANTE* CreatePluginInstance(const iplug::InstanceContext& context);
