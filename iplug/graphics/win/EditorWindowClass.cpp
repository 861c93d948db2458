/*
 * Counts the module's editor windows so their shared class is registered once. The first Acquire
 * registers it, each Release counts down, and the last one unregisters it, all under one mutex.
 */
#include "iplug/graphics/win/EditorWindowClass.h"

#include <mutex>

namespace iplug::EditorWindowClass
{
namespace
{
// Hosts may run the editors of several instances on different threads.
std::mutex gMutex;
int gWindows = 0;
} // namespace

bool Acquire(HINSTANCE module, WNDPROC procedure)
{
  const std::lock_guard<std::mutex> lock(gMutex);
  if (gWindows == 0)
  {
    WNDCLASSW windowClass{};
    windowClass.style = CS_DBLCLKS | CS_OWNDC;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = module;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kName;
    // A failed registration leaves the count at zero, so the next Acquire tries again.
    if (!RegisterClassW(&windowClass))
      return false;
  }
  ++gWindows;
  return true;
}

void Release(HINSTANCE module)
{
  const std::lock_guard<std::mutex> lock(gMutex);
  if (gWindows > 0 && --gWindows == 0)
    UnregisterClassW(kName, module);
}
} // namespace iplug::EditorWindowClass
