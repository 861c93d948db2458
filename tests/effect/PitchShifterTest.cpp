#include "effect/PitchShifter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

namespace
{
// Deterministic test signal in [-1, 1].
double Signal(int n) { return std::sin(0.01 * n) * 0.7 + std::sin(0.173 * n) * 0.3; }

// Samples between successive wraps of the read delay at a fixed pitch.
std::vector<int> WrapIntervals(double semitones, int samples)
{
  auto shifter = std::make_unique<PitchShifter>();
  std::vector<int> intervals;
  int lastWrap = -1;
  float previous = 0.0f;
  for (int n = 0; n < samples; ++n)
  {
    shifter->Process(Signal(n), semitones);
    if (std::fabs(shifter->mDelay - previous) > 500.0f)
    {
      if (lastWrap >= 0)
        intervals.push_back(n - lastWrap);
      lastWrap = n;
    }
    previous = shifter->mDelay;
  }
  return intervals;
}
} // namespace

TEST(PitchShifter, ConstructedIsSilentAtDelayZero)
{
  const auto shifter = std::make_unique<PitchShifter>();
  EXPECT_EQ(shifter->mWriteIndex, 0u);
  EXPECT_EQ(shifter->mDelay, 0.0f);
  for (float sample : shifter->mBuffer)
    ASSERT_EQ(sample, 0.0f);
}

TEST(PitchShifter, ZeroSemitonesIsAThousandSampleDelay)
{
  auto shifter = std::make_unique<PitchShifter>();
  for (int n = 0; n < 5000; ++n)
  {
    const double out = shifter->Process(Signal(n), 0.0);
    const double expected = n < 1000 ? 0.0 : static_cast<float>(Signal(n - 1000));
    ASSERT_EQ(out, expected) << "sample " << n;
    ASSERT_EQ(shifter->mDelay, 0.0f);
  }
}

TEST(PitchShifter, WrapPeriodsAtThreeSemitones)
{
  // +3 semitones: the delay falls by 1 − 2^(3/12) ≈ 0.1892 per sample, so 1000
  // samples of delay last about 5285 samples; −3: it rises by 0.1591, about 6285
  // (single-precision steps drift by a sample or two).
  for (int interval : WrapIntervals(3.0, 40000))
    EXPECT_NEAR(interval, 5285, 3);
  for (int interval : WrapIntervals(-3.0, 40000))
    EXPECT_NEAR(interval, 6285, 3);
  EXPECT_GE(WrapIntervals(3.0, 40000).size(), 5u);
}

TEST(PitchShifter, ShiftsTheFrequency)
{
  // A sine through the shifter at +3 semitones comes out 2^(3/12) higher while the
  // near tap alone is heard (read delay of 100 or more).
  auto shifter = std::make_unique<PitchShifter>();
  const double inFrequency = 0.01; // cycles per sample
  int crossings = 0;
  int counted = 0;
  double previous = 0.0;
  for (int n = 0; n < 6000; ++n)
  {
    const double out = shifter->Process(std::sin(2.0 * std::numbers::pi * inFrequency * n), 3.0);
    if (n > 1000 && shifter->mDelay > 110.0f && shifter->mDelay < 990.0f)
    {
      crossings += (previous < 0.0) != (out < 0.0);
      ++counted;
    }
    previous = out;
  }
  const double outFrequency = crossings / 2.0 / counted;
  EXPECT_NEAR(outFrequency / inFrequency, std::pow(2.0, 3.0 / 12.0), 0.02);
}

TEST(PitchShifter, ReturnToZeroHoldsTheDelay)
{
  auto shifter = std::make_unique<PitchShifter>();
  for (int n = 0; n < 1234; ++n)
    shifter->Process(Signal(n), 2.0);
  const float held = shifter->mDelay;
  ASSERT_GT(held, 1.0f);
  for (int n = 0; n < 10000; ++n)
  {
    shifter->Process(Signal(n), 0.0);
    ASSERT_NEAR(shifter->mDelay, held, 2e-4f);
  }
}

TEST(PitchShifter, CounterWrapContinuesTheRing)
{
  // A shifter whose counter starts 500 samples before 2^32 gives the same output as
  // one starting at 0: ring positions differ only by a whole number of rings.
  auto reference = std::make_unique<PitchShifter>();
  auto wrapping = std::make_unique<PitchShifter>();
  wrapping->mWriteIndex = 0xFFFFFFFFu - 499u;
  for (int n = 0; n < 3000; ++n)
  {
    const double semitones = 2.5 * std::sin(0.001 * n);
    ASSERT_EQ(wrapping->Process(Signal(n), semitones), reference->Process(Signal(n), semitones)) << n;
  }
  EXPECT_EQ(wrapping->mWriteIndex, 3000u - 500u);
}

TEST(PitchShifter, LastCounterValueWritesTheLastRingSlot)
{
  auto shifter = std::make_unique<PitchShifter>();
  shifter->mWriteIndex = 0xFFFFFFFFu;
  shifter->Process(0.25, 0.0);
  EXPECT_EQ(shifter->mBuffer[131071], 0.25f);
  EXPECT_EQ(shifter->mWriteIndex, 0u);
  shifter->Process(0.5, 0.0);
  EXPECT_EQ(shifter->mBuffer[0], 0.5f);
}

namespace
{
// `ours` gives the bits of `library` (a NaN for a NaN): for every float from 999 to
// 2001, where the effect's delays lie, for the edges, and for a million floats
// drawn from [low, high].
template <typename Ours, typename Library>
void ExpectBitsOfTheLibrary(Ours ours, Library library, std::initializer_list<float> edges, float low, float high)
{
  auto same = [&](float x)
  {
    const float a = ours(x), b = library(x);
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (std::isnan(a) && std::isnan(b));
  };
  for (float x = 999.0f; x <= 2001.0f; x = std::nextafter(x, 3000.0f))
    ASSERT_TRUE(same(x)) << x;
  for (float x : edges)
    EXPECT_TRUE(same(x)) << x;
  std::mt19937 generator(5);
  std::uniform_real_distribution<float> draws(low, high);
  for (int i = 0; i < 1000000; ++i)
  {
    const float x = draws(generator);
    ASSERT_TRUE(same(x)) << x;
  }
}
} // namespace

TEST(PitchShifter, DelayRemainderMatchesTheLibraryBitForBit)
{
  ExpectBitsOfTheLibrary(
    [](float x) { return PitchShifter::RemainderOfMaxDelay(x); }, [](float x) { return std::fmod(x, 1000.0f); },
    {0.0f, -0.0f, -1000.0f, 1000.0f, 2000.0f, -2000.0f, 1e-40f, -1e-40f, 999.9999f, 16777215.0f, 16777216.0f, -3e7f,
     3.4e38f, -1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()},
    -2e7f, 2e7f);
}

// The taps' floors come from their truncated delays, where that is exact.
TEST(PitchShifter, TapFloorMatchesTheLibraryBitForBit)
{
  ExpectBitsOfTheLibrary(
    [](float x) { return PitchShifter::Floor(x, static_cast<std::int32_t>(x)); }, [](float x) { return std::floor(x); },
    {0.0f, -0.0f, 1e-40f, -1e-40f, 0.5f, -0.5f, -1.0f, -999.5f, 2147483520.0f, -2147483520.0f}, -1001.0f, 1001.0f);
}

// Two channels stepped as a pair give, bit for bit, what each gives alone: with
// equal delays sharing the taps, and with delays that differ.
TEST(PitchShifter, PairStepsEachChannelAsAlone)
{
  struct Case
  {
    const char* name;
    int rightHeadStart; // samples the right channel runs alone first
    double depth;       // semitones
  };
  const Case cases[] = {{"equal delays", 0, 3.0}, {"unequal delays", 777, 3.0}, {"beyond the range", 0, 125.0}};
  for (const Case& c : cases)
  {
    auto left = std::make_unique<PitchShifter>(), right = std::make_unique<PitchShifter>();
    auto leftAlone = std::make_unique<PitchShifter>(), rightAlone = std::make_unique<PitchShifter>();
    for (int n = 0; n < c.rightHeadStart; ++n)
    {
      right->Process(Signal(n), 1.5);
      rightAlone->Process(Signal(n), 1.5);
    }
    for (int n = 0; n < 20000; ++n)
    {
      const double semitones = c.depth * std::sin(0.0013 * n);
      const auto [l, r] = PitchShifter::ProcessPair(*left, *right, Signal(n), -Signal(n + 5), semitones);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(l), std::bit_cast<std::uint64_t>(leftAlone->Process(Signal(n), semitones)))
        << c.name << ", sample " << n;
      ASSERT_EQ(std::bit_cast<std::uint64_t>(r),
                std::bit_cast<std::uint64_t>(rightAlone->Process(-Signal(n + 5), semitones)))
        << c.name << ", sample " << n;
    }
    EXPECT_EQ(right->mDelay, rightAlone->mDelay) << c.name;
    EXPECT_EQ(right->mWriteIndex, rightAlone->mWriteIndex) << c.name;
  }
}

TEST(PitchShifter, ExtremeUpwardShiftStaysInsideTheRing)
{
  // Far above the effect's range the delay comes out negative; the integer delays
  // are limited to the newest sample and the output stays finite.
  auto shifter = std::make_unique<PitchShifter>();
  for (int n = 0; n < 2000; ++n)
  {
    const double out = shifter->Process(Signal(n), 125.0);
    ASSERT_TRUE(std::isfinite(out));
    ASSERT_LE(shifter->mDelay, 0.0f);
    ASSERT_GT(shifter->mDelay, -1000.0f);
  }
}
