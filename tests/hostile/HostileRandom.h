#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>

// How much a hostile run does. Under wine each of the plug-in's wall-clock reads
// (six a sample) is a system call, which makes the Windows build's frames about a
// hundred times dearer; it runs fewer calls with smaller blocks.
#if defined(_WIN32)
inline constexpr int kHostileCallsPerRun = 300;
inline constexpr std::uint32_t kHostileMaxFrames = 2048;
#else
inline constexpr int kHostileCallsPerRun = 2000;
inline constexpr std::uint32_t kHostileMaxFrames = 9000; // beyond the VST3 binding's largest piece of 8192
#endif

// The random choices of a hostile host, from a seeded generator whose sequence is
// the same on every platform (no standard distributions), so a failure replays.
class HostileRandom
{
public:
  explicit HostileRandom(std::uint32_t seed)
    : mGenerator(seed)
  {
  }

  std::uint32_t Bits() { return static_cast<std::uint32_t>(mGenerator()); }
  // 0 to count - 1.
  std::uint32_t Below(std::size_t count) { return Bits() % static_cast<std::uint32_t>(count); }
  double Unit() { return Bits() / 4294967295.0; }

  // A normalised value as a host may send it: mostly 0..1, sometimes the edges, out
  // of range, infinite or not a number.
  double Value()
  {
    switch (Below(10))
    {
    case 0:
      return std::numeric_limits<double>::quiet_NaN();
    case 1:
      return Below(2) == 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    case 2:
      return (Unit() - 0.5) * 1e6;
    case 3:
      return Below(2) == 0 ? 0.0 : 1.0;
    case 4:
      return 0.5;
    default:
      return Unit();
    }
  }

  // An input sample: mostly within full scale, sometimes silence or well above it.
  double Signal()
  {
    switch (Below(16))
    {
    case 0:
      return 0.0;
    case 1:
      return (Unit() - 0.5) * 8.0;
    default:
      return Unit() * 2.0 - 1.0;
    }
  }

private:
  std::mt19937 mGenerator;
};
