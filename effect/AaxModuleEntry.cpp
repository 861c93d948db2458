// Module entry of the AAX deliverable on Windows: keeps the module handle for the
// editor. Runs under the loader lock, so it only stores one value.
#include "iplug/ModuleHandle.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD /*reason*/, LPVOID /*reserved*/)
{
  gModuleHandle = module;
  return TRUE;
}
