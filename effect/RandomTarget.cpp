/*
 * Stores which wall clock DrawRandomTarget reads, with relaxed ordering.
 */
#include "effect/RandomTarget.h"

void SetWallClockSource(WallClockSource source)
{
  random_target::gWallClock.store(source ? source : &ReadSystemClockSeconds, std::memory_order_relaxed);
}
