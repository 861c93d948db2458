/*
 * Asks ntdll's RtlGetVersion for the kernel's version and answers true from 6.2 up: 6.1 gives
 * false and 10.0 gives true. A missing or failing call gives false.
 */
#include "iplug/graphics/win/WindowsVersion.h"

#include "iplug/graphics/win/SystemFunction.h"

namespace iplug
{
bool IsWindows8OrLater()
{
  const auto rtlGetVersion = LookUpSystemFunction<LONG(WINAPI*)(OSVERSIONINFOW*)>(L"ntdll.dll", "RtlGetVersion");
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof(version);
  if (!rtlGetVersion || rtlGetVersion(&version) != 0)
    return false;
  return version.dwMajorVersion > 6 || (version.dwMajorVersion == 6 && version.dwMinorVersion >= 2);
}
} // namespace iplug
