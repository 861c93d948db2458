/*
 * Supplies the system clock's seconds from the C library's time() call.
 */
#include "effect/RandomTarget.h"

#include <ctime>

std::int64_t ReadSystemClockSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }
