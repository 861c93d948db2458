#include "effect/FileTimeSeconds.h"
#include "effect/RandomTarget.h"

#include <windows.h>

// time() costs microseconds under wine, where many Linux users run Windows
// plug-ins; six draws a sample made it the block's largest cost. The system time
// itself is a plain read.
std::int64_t ReadSystemClockSeconds()
{
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return file_time::SecondsSince1970((std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime);
}
