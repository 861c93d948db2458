#pragma once

#include "effect/RandomTarget.h"

#include <atomic>
#include <cstdint>

// Replaces the wall clock behind DrawRandomTarget for the lifetime of the object.
// The clock reads a fixed second, or, when drawsPerSecond is not 0, advances one
// second every `drawsPerSecond` draws, so the modulation drifts exactly as it would
// in real time while staying independent of how the samples are split into blocks.
class PinnedWallClock
{
public:
  explicit PinnedWallClock(std::int64_t second, std::int64_t drawsPerSecond = 0)
  {
    sStart = second;
    sDrawsPerSecond = drawsPerSecond;
    sDraws = 0;
    SetWallClockSource(&Read);
  }
  ~PinnedWallClock() { SetWallClockSource(nullptr); }
  PinnedWallClock(const PinnedWallClock&) = delete;
  PinnedWallClock& operator=(const PinnedWallClock&) = delete;

  // Six draws a sample: one simulated second is sampleRate samples.
  static constexpr std::int64_t DrawsPerSecondAt(double sampleRate)
  {
    return 6 * static_cast<std::int64_t>(sampleRate);
  }

private:
  static std::int64_t Read()
  {
    const std::int64_t draw = sDraws.fetch_add(1, std::memory_order_relaxed);
    return sDrawsPerSecond > 0 ? sStart + draw / sDrawsPerSecond : sStart.load();
  }

  static inline std::atomic<std::int64_t> sStart{0};
  static inline std::atomic<std::int64_t> sDrawsPerSecond{0};
  static inline std::atomic<std::int64_t> sDraws{0};
};
