/*
 * Checks how the binary and linear taper delegates map between normalised and real values:
 * rounding to the allowed precision, clamping to the range, and what NaN and an empty range give.
 */
#include "aaxsdk/AAX_CBinaryTaperDelegate.h"
#include "aaxsdk/AAX_CLinearTaperDelegate.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The switch is on from 0.5 inclusive, and NaN reads as false.
TEST(BinaryTaperDelegate, OnFromOneHalfUp)
{
  const AAX_CBinaryTaperDelegate<bool> taper;
  EXPECT_FALSE(taper.NormalizedToReal(0.0));
  EXPECT_FALSE(taper.NormalizedToReal(0.49));
  EXPECT_TRUE(taper.NormalizedToReal(0.5));
  EXPECT_TRUE(taper.NormalizedToReal(1.0));
  EXPECT_FALSE(taper.NormalizedToReal(kNaN));
  EXPECT_EQ(taper.RealToNormalized(false), 0.0);
  EXPECT_EQ(taper.RealToNormalized(true), 1.0);
  EXPECT_FALSE(taper.GetMinimumValue());
  EXPECT_TRUE(taper.GetMaximumValue());
}

TEST(LinearTaperDelegate, WholeNumberTaperRoundsToTheNearestWholeValueInRange)
{
  // With precision 1 the result is a whole number: 0.49 gives 0 and 0.5 gives 1. Inputs outside
  // 0..1 clamp to 0 or 1, and NaN gives 0.
  const AAX_CLinearTaperDelegate<int, 1> taper(0, 1);
  const std::pair<double, int> cases[] = {{0.0, 0}, {0.49, 0}, {0.5, 1}, {1.0, 1}, {-3.0, 0}, {7.0, 1}, {kNaN, 0}};
  for (const auto& [normalized, expected] : cases)
    EXPECT_EQ(taper.NormalizedToReal(normalized), expected) << "normalised " << normalized;
}

TEST(LinearTaperDelegate, MapsBothWaysOverItsRange)
{
  const AAX_CLinearTaperDelegate<int, 1> switchTaper(0, 1);
  EXPECT_EQ(switchTaper.RealToNormalized(0), 0.0);
  EXPECT_EQ(switchTaper.RealToNormalized(1), 1.0);
  EXPECT_EQ(switchTaper.RealToNormalized(5), 1.0);
  EXPECT_EQ(switchTaper.ConstrainRealValue(-2), 0);

  const AAX_CLinearTaperDelegate<int, 1> steps(-10, 10);
  EXPECT_EQ(steps.NormalizedToReal(0.5), 0);
  // The range -10..10 spans 20, so 0.76 maps to -10 + 15.2 = 5.2, which rounds to 5. Going back, 5
  // maps to 15 / 20 = 0.75.
  EXPECT_EQ(steps.NormalizedToReal(0.76), 5);
  EXPECT_DOUBLE_EQ(steps.RealToNormalized(5), 0.75);
}

TEST(LinearTaperDelegate, RoundsRealValuesToItsPrecision)
{
  const AAX_CLinearTaperDelegate<double, 100> taper(-24.0, 24.0);
  EXPECT_DOUBLE_EQ(taper.NormalizedToReal(0.5), 0.0);
  // 0.123456 × 48 − 24 = −18.074112, which rounds to hundredths as −18.07.
  EXPECT_DOUBLE_EQ(taper.NormalizedToReal(0.123456), -18.07);
  EXPECT_DOUBLE_EQ(taper.ConstrainRealValue(30.0), 24.0);
  // Above the range clamps to 24, and NaN is constrained to the minimum, −24.
  EXPECT_DOUBLE_EQ(taper.ConstrainRealValue(kNaN), -24.0);
  EXPECT_DOUBLE_EQ(taper.RealToNormalized(12.0), 0.75);
}

TEST(LinearTaperDelegate, AnEmptyRangeNormalisesToZero)
{
  // With minimum equal to maximum the span is zero: normalising gives 0, and any normalised value
  // gives 3.
  const AAX_CLinearTaperDelegate<double, 1000> taper(3.0, 3.0);
  EXPECT_EQ(taper.RealToNormalized(3.0), 0.0);
  EXPECT_EQ(taper.NormalizedToReal(0.7), 3.0);
}
} // namespace
