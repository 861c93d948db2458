#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_Enums.h"
#include "aaxsdk/ACF.h"

// GCC (mingw-w64 included) checks against the GNU printf it links; clang knows
// only printf.
#if defined(__clang__)
#define AAX_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define AAX_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#endif

// The module-wide access to the host's diagnostics. ACFStartup sets it up and
// ACFShutdown takes it down; in between, assertion reports and traces reach the host
// from any thread, and outside that span, or when the host offers no AAX_IHostServices,
// they do nothing.
class AAX_CHostServices
{
public:
  // Called only from ACFStartup and ACFShutdown: with a host unknown, makes the
  // module's object from it unless one exists; with null, deletes the object.
  static void Set(IACFUnknown* host);

  static void HandleAssertFailure(const char* file, std::int32_t line, const char* note, std::int32_t flags);
  static void Trace(std::int32_t priority, const char* format, ...) AAX_PRINTF_FORMAT(2, 3);
};

// Reports a failed check to the host, with its source position and its text as
// written, and goes on.
#define AAX_ASSERT(condition)                                                                                          \
  do                                                                                                                   \
  {                                                                                                                    \
    if (!(condition))                                                                                                  \
      AAX_CHostServices::HandleAssertFailure(__FILE__, __LINE__, #condition, AAX_eAssertFlags_Log);                    \
  } while (false)
