/*
 * Checks the random target draw: the generator stepped from seed 1, a draw at a pinned second
 * equal to the fifth value over 32767, seeding from the low 32 bits of the seconds, draws that
 * repeat within one second and stay in [0, 1], and the system clock returning once the pinned
 * clock leaves scope.
 */
#include "effect/RandomTarget.h"

#include "tests/support/PinnedWallClock.h"

#include <gtest/gtest.h>

TEST(RandomTarget, GeneratorValuesFromSecondOne)
{
  const std::uint32_t expected[] = {41, 18467, 6334, 26500, 19169};
  for (int step = 1; step <= 5; ++step)
    EXPECT_EQ(random_target::ValueOf(random_target::Advance(1, step)), expected[step - 1]) << "step " << step;
}

TEST(RandomTarget, DrawAtSecondOneIsTheFifthValue)
{
  PinnedWallClock clock(1);
  // With the clock pinned at second 1, the draw is the fifth value above, 19169, divided by 32767.
  EXPECT_EQ(DrawRandomTarget(), 19169.0 / 32767.0);
  EXPECT_NEAR(DrawRandomTarget(), 0.585009308, 1e-9);
}

TEST(RandomTarget, SeedIsTheLow32BitsOfTheSeconds)
{
  // 2^32 + 1 seconds has low 32 bits equal to 1, so the draw must match second 1.
  PinnedWallClock clock((std::int64_t{1} << 32) + 1);
  EXPECT_EQ(DrawRandomTarget(), 19169.0 / 32767.0);
}

TEST(RandomTarget, DrawsStayInUnitRangeAndChangeOnlyWithTheSecond)
{
  double previous = -1.0;
  int changes = 0;
  for (std::int64_t second = 1700000000; second < 1700000100; ++second)
  {
    PinnedWallClock clock(second);
    const double draw = DrawRandomTarget();
    EXPECT_GE(draw, 0.0);
    EXPECT_LE(draw, 1.0);
    // A second draw within the same pinned second must repeat the first.
    EXPECT_EQ(DrawRandomTarget(), draw) << "second " << second;
    changes += draw != previous;
    previous = draw;
  }
  // Over 100 seconds, more than 90 draws differ from the previous second's draw.
  EXPECT_GT(changes, 90);
}

TEST(RandomTarget, SystemClockIsRestored)
{
  {
    PinnedWallClock clock(1);
  }
  // The pinned clock ended with its scope, so this draw and the read below use the system clock.
  const double draw = DrawRandomTarget();
  EXPECT_GE(draw, 0.0);
  EXPECT_LE(draw, 1.0);
  EXPECT_GT(ReadSystemClockSeconds(), 1700000000); // after November 2023
}
