#pragma once

#include <windows.h>

namespace iplug
{
// A function of a system DLL the process has already loaded, looked up by name at
// run time because older systems lack it; null where it is missing.
template <typename Function> Function LookUpSystemFunction(const wchar_t* library, const char* name)
{
  HMODULE module = GetModuleHandleW(library);
  // Through void*: a plain cast between function pointer types draws -Wcast-function-type.
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
} // namespace iplug
