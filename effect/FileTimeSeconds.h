#pragma once

#include <cstdint>

// Windows reads the system time as a FILETIME: 100-nanosecond ticks since
// 1601-01-01 00:00:00 UTC. Whole seconds since 1970 are what time() answers there.
namespace file_time
{
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksAt1970 = 116'444'736'000'000'000;

// Rounded down, as time() rounds: a tick before a whole second belongs to the one before.
constexpr std::int64_t SecondsSince1970(std::uint64_t ticks)
{
  const std::int64_t sinceEpoch = static_cast<std::int64_t>(ticks) - kTicksAt1970;
  const std::int64_t seconds = sinceEpoch / kTicksPerSecond;
  return sinceEpoch % kTicksPerSecond < 0 ? seconds - 1 : seconds;
}
} // namespace file_time
