#include "effect/InstanceCreation.h"

#include <atomic>

namespace
{
std::once_flag gCreateOnce;
std::atomic<std::recursive_mutex*> gMutex{nullptr};

// Its destructor is registered with this module's own handle, so it runs when this
// module is unloaded, also when a host unloads it long before the process ends
// (plain atexit is not tied to the module under every run-time, sanitizers included).
struct ReleaseAtUnload
{
  ~ReleaseAtUnload() { ReleaseInstanceCreationMutex(); }
};
} // namespace

std::recursive_mutex& InstanceCreationMutex()
{
  std::call_once(gCreateOnce,
                 []
                 {
                   auto* mutex = new std::recursive_mutex;
                   static ReleaseAtUnload release;
                   gMutex.store(mutex);
                 });
  return *gMutex.load();
}

bool InstanceCreationMutexExists() { return gMutex.load() != nullptr; }

void ReleaseInstanceCreationMutex() { delete gMutex.exchange(nullptr); }
