#pragma once

#include <atomic>
#include <cstdint>

// Seconds since 1970-01-01 00:00:00 UTC.
using WallClockSource = std::int64_t (*)();

std::int64_t ReadSystemClockSeconds();

// Replaces the clock behind DrawRandomTarget (tests pin it); nullptr restores the
// system clock. Safe to call from any thread.
void SetWallClockSource(WallClockSource source);

namespace random_target
{
inline std::atomic<WallClockSource> gWallClock{&ReadSystemClockSeconds};

constexpr std::uint32_t kMultiplier = 214013u;
constexpr std::uint32_t kIncrement = 2531011u;
constexpr int kStepsPerDraw = 5;

// state·214013 + 2531011, modulo 2^32 by unsigned wrap-around.
constexpr std::uint32_t Advance(std::uint32_t state, int steps)
{
  for (int i = 0; i < steps; ++i)
    state = state * kMultiplier + kIncrement;
  return state;
}

// The five steps of a draw composed into one: state·m + c, with m = Advance(0)
// applied to the multiplier alone and c the image of 0. Exact modulo 2^32.
constexpr std::uint32_t kDrawIncrement = Advance(0, kStepsPerDraw);
constexpr std::uint32_t kDrawMultiplier = Advance(1, kStepsPerDraw) - kDrawIncrement;
static_assert(Advance(0xDEADBEEFu, kStepsPerDraw) == 0xDEADBEEFu * kDrawMultiplier + kDrawIncrement);

// Bits 16 to 30 of the state: 0 to 32767.
constexpr std::uint32_t ValueOf(std::uint32_t state) { return (state >> 16) & 0x7FFFu; }
} // namespace random_target

// A linear congruential generator seeded afresh from the wall clock at every draw,
// so all draws within one second return the same value and instances and threads
// share no generator state. The fifth value after seeding, divided by 32767, gives
// a target in [0, 1]. Real-time safe: reads the clock and nothing else.
inline double DrawRandomTarget()
{
  using namespace random_target;
  const auto seed = static_cast<std::uint32_t>(gWallClock.load(std::memory_order_relaxed)());
  return ValueOf(seed * kDrawMultiplier + kDrawIncrement) / 32767.0;
}
