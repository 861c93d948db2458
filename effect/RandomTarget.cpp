#include "RandomTarget.h"

#include <ctime>

std::int64_t ReadSystemClockSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

void SetWallClockSource(WallClockSource source)
{
  random_target::gWallClock.store(source ? source : &ReadSystemClockSeconds, std::memory_order_relaxed);
}
