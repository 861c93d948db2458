#pragma once

namespace iplug
{
// Whether the system is Windows 6.2 (Windows 8) or later, as the kernel reports it:
// unlike GetVersionEx, RtlGetVersion does not depend on the host's manifest.
bool IsWindows8OrLater();
} // namespace iplug
