#include "InstanceCreation.h"

#include <atomic>
#include <cstdlib>
#include <system_error>

namespace
{
std::once_flag gCreateOnce;
std::atomic<std::recursive_mutex*> gMutex{nullptr};
} // namespace

std::recursive_mutex& InstanceCreationMutex()
{
  // atexit in a shared library runs when that library is unloaded.
  std::call_once(gCreateOnce,
                 []
                 {
                   auto* mutex = new std::recursive_mutex;
                   if (std::atexit(&ReleaseInstanceCreationMutex) != 0)
                   {
                     delete mutex;
                     throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                   }
                   gMutex.store(mutex);
                 });
  return *gMutex.load();
}

bool InstanceCreationMutexExists() { return gMutex.load() != nullptr; }

void ReleaseInstanceCreationMutex() { delete gMutex.exchange(nullptr); }
