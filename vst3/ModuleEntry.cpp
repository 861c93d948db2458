// The module entry: keeps the module's handle for the editor and counts the host's
// InitDll/ExitDll calls (ModuleEntry/ModuleExit on Linux, same counting).
#include "iplug/ModuleHandle.h"
#include "vst3/Vst3Exports.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace
{
// Plain: hosts do not overlap these calls.
int gModuleCounter = 0;
void* gLoadedModule = nullptr;

bool EnterModule()
{
  if (++gModuleCounter == 1)
    gModuleHandle = gLoadedModule;
  return true;
}

bool ExitModule() { return --gModuleCounter >= 0; }
} // namespace

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/)
{
  if (reason == DLL_PROCESS_ATTACH)
    gLoadedModule = module;
  return TRUE;
}

VST3_EXPORT bool InitDll() { return EnterModule(); }
VST3_EXPORT bool ExitDll() { return ExitModule(); }
#else
VST3_EXPORT bool ModuleEntry(void* sharedLibraryHandle)
{
  // The module finds itself by an address inside it rather than trusting the
  // host's handle: its load address stands for it.
  (void)sharedLibraryHandle;
  Dl_info info{};
  if (!gLoadedModule && dladdr(reinterpret_cast<void*>(&EnterModule), &info) != 0)
    gLoadedModule = info.dli_fbase;
  return EnterModule();
}
VST3_EXPORT bool ModuleExit() { return ExitModule(); }
#endif
