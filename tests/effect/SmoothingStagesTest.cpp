/*
 * Exercises the small numeric stages the shaper is built from, each test making its own objects,
 * so no state is shared and order does not matter. The NaN-ignoring maximum is pinned down case by
 * case, including signed zeros, and then matched bit for bit against the shaper's ratio floor. The
 * one-pole smoother is checked against its recurrence and its flushing of zero and subnormal
 * results. The range mapper is checked for an unclamped linear map that keeps its arguments. The
 * transient shaper is driven through silence, sample-rate-dependent coefficients, onsets, drops
 * and a NaN channel.
 */
#include "effect/MaxIgnoringNaN.h"
#include "effect/OnePoleSmoother.h"
#include "effect/RangeMapper.h"
#include "effect/TransientShaper.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares the whole bit pattern with 0, so -0.0 fails even though -0.0 == 0.0 holds.
bool IsPositiveZero(double x) { return std::bit_cast<std::uint64_t>(x) == 0; }
} // namespace

TEST(MaxIgnoringNaN, Cases)
{
  struct Case
  {
    double a, b, expected;
  };
  // The non-NaN operand wins whichever side it is on, and negatives compare normally: max(-5, -7)
  // is -5.
  const Case cases[] = {
    {1.0, 2.0, 2.0}, {2.0, 1.0, 2.0}, {kNaN, 3.0, 3.0}, {3.0, kNaN, 3.0}, {-1.0, kNaN, -1.0}, {-5.0, -7.0, -5.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MaxIgnoringNaN(c.a, c.b), c.expected) << c.a << ", " << c.b;

  // For zeros of opposite sign the result is +0.0 in either argument order, which a plain
  // comparison could not decide because -0.0 < 0.0 is false.
  EXPECT_TRUE(IsPositiveZero(MaxIgnoringNaN(-0.0, 0.0)));
  EXPECT_TRUE(IsPositiveZero(MaxIgnoringNaN(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(MaxIgnoringNaN(-0.0, -0.0)));
  // Only when both operands are NaN does NaN come out.
  EXPECT_TRUE(std::isnan(MaxIgnoringNaN(kNaN, kNaN)));
}

// The shaper's branch-free floor of a level ratio at 1 is the NaN-ignoring maximum
// with 1, bit for bit.
TEST(TransientShaper, RatioFloorAtOneIsTheMaximumWithOne)
{
  // Covers both NaN signs, the neighbours of 1 on each side, signed zeros, infinities and the
  // smallest subnormal; bit comparison makes the sign of a zero and the NaN pattern count.
  const double ratios[] = {kNaN,
                           -kNaN,
                           1.0,
                           std::nextafter(1.0, 0.0),
                           std::nextafter(1.0, 2.0),
                           0.0,
                           -0.0,
                           -3.0,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min()};
  for (double ratio : ratios)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(TransientShaper::AtLeastOne(ratio)),
              std::bit_cast<std::uint64_t>(MaxIgnoringNaN(ratio, 1.0)))
      << ratio;
}

TEST(OnePoleSmoother, FollowsTheRecurrence)
{
  OnePoleSmoother smoother{0.75, 0.25, 2.0};
  // The first coefficient weights the stored state and the second the input: 2·0.75 + 1·0.25 =
  // 1.75, which also becomes the new state.
  EXPECT_EQ(smoother.Process(1.0), 2.0 * 0.75 + 1.0 * 0.25);
  EXPECT_EQ(smoother.mValue, 1.75);
}

TEST(OnePoleSmoother, ZeroAndSubnormalResultsBecomePositiveZero)
{
  const double smallestNormal = std::numeric_limits<double>::min(); // 2^-1022
  struct Case
  {
    double state, input;
    bool flushed;
  };
  // With both weights 0.5 the result is half the state plus half the input, so 4·min gives 2·min
  // and stays normal while min alone gives a subnormal.
  const Case cases[] = {
    {smallestNormal, 0.0, true},  // 0.5 · 2^-1022 is subnormal
    {-smallestNormal, 0.0, true}, // a negative subnormal too
    {-0.0, -0.0, true},           // negative zero
    {4.0 * smallestNormal, 0.0, false},
    {0.0, smallestNormal, true}, // 0.5 · 2^-1022 from the input side
    {0.0, 2.0 * smallestNormal, false},
  };
  for (const Case& c : cases)
  {
    OnePoleSmoother smoother{0.5, 0.5, c.state};
    const double result = smoother.Process(c.input);
    EXPECT_EQ(IsPositiveZero(result), c.flushed) << c.state << ", " << c.input;
    // The flushed value is also what is stored, bit for bit.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(result), std::bit_cast<std::uint64_t>(smoother.mValue));
  }
}

TEST(RangeMapper, MapsLinearlyWithoutClampingAndKeepsItsArguments)
{
  RangeMapper mapper{};
  // (0.25 − 0)/(1 − 0) · (101 − 1) + 1 = 26.
  EXPECT_EQ(mapper.Map(0.25, 0.0, 1.0, 1.0, 101.0), 26.0);
  // 1.5 lies outside 0..1 and maps to −3 + 1.5·6 = 6, beyond the output maximum, so nothing is
  // clamped.
  EXPECT_EQ(mapper.Map(1.5, 0.0, 1.0, -3.0, 3.0), 6.0);
  EXPECT_EQ(mapper.mInput, 1.5);
  EXPECT_EQ(mapper.mOutMin, -3.0);
  EXPECT_EQ(mapper.mOutMax, 3.0);
  EXPECT_EQ(mapper.mOutput, 6.0);
}

TEST(TransientShaper, SilenceGivesUnitGain)
{
  TransientShaper shaper{};
  // Arguments are the two channel samples, attack, sustain and sample rate; silence still yields
  // exactly 1 although the slow/medium ratio is 0/0.
  EXPECT_EQ(shaper.Process(0.0, 0.0, 100.0, -100.0, 48000.0), 1.0);
  EXPECT_TRUE(std::isnan(shaper.mSlowLevel / shaper.mMediumLevel));
}

TEST(TransientShaper, CoefficientsFollowTheSampleRate)
{
  TransientShaper shaper{};
  // One sample of 0.5 and −0.25 at 44.1 kHz from rest fills every derived field.
  shaper.Process(0.5, -0.25, 0.0, 0.0, 44100.0);
  // The medium and slow coefficients are stored negated, each exp(−k / sampleRate) with its own
  // constant.
  EXPECT_EQ(shaper.mMediumCoef, -std::exp(-30.0 / 44100.0));
  EXPECT_EQ(shaper.mFastWeight, 1.0 - std::exp(-1250.0 / 44100.0));
  EXPECT_EQ(shaper.mSlowCoef, -std::exp(-3.0 / 44100.0));
  // The detector takes the larger magnitude of the two channels: 0.5 against 0.25.
  EXPECT_EQ(shaper.mDetector, 0.5);
  // From a zero envelope one step leaves detector times fast weight, and the level is its square
  // root.
  EXPECT_EQ(shaper.mFastEnvelope, 0.5 * (1.0 - std::exp(-1250.0 / 44100.0)));
  EXPECT_EQ(shaper.mFastLevel, std::sqrt(shaper.mFastEnvelope));
}

TEST(TransientShaper, AttackEmphasisesOnsetsAndSustainTails)
{
  // On an onset the fast follower leads the medium one: positive attack raises the
  // gain, negative attack lowers it. Long after the onset the slow follower trails,
  // so the sustain term stays at 1 while the fast/medium ratio stays above 1.
  const double sampleRate = 48000.0;
  auto gainAfterOnset = [&](double attack, double sustain)
  {
    TransientShaper shaper{};
    double gain = 0.0;
    for (int i = 0; i < 48; ++i) // 1 ms after a step from silence
      gain = shaper.Process(1.0, 1.0, attack, sustain, sampleRate);
    return gain;
  };
  EXPECT_EQ(gainAfterOnset(0.0, 0.0), 1.0);
  EXPECT_GT(gainAfterOnset(100.0, 0.0), 1.5);
  EXPECT_LT(gainAfterOnset(-100.0, 0.0), 0.7);
  EXPECT_EQ(gainAfterOnset(0.0, 100.0), 1.0);

  // After a drop the slow follower leads: the sustain term acts.
  TransientShaper shaper{};
  // One second at full level lets every follower settle before a 0.1 s stretch at 0.01, a 40 dB
  // drop.
  for (int i = 0; i < 48000; ++i)
    shaper.Process(1.0, 1.0, 0.0, 0.0, sampleRate);
  double gain = 0.0;
  for (int i = 0; i < 4800; ++i)
    gain = shaper.Process(0.01, 0.01, 0.0, 100.0, sampleRate);
  EXPECT_GT(gain, 2.0);
}

TEST(TransientShaper, DetectorIgnoresANaNChannel)
{
  TransientShaper shaper{};
  shaper.Process(kNaN, -0.5, 0.0, 0.0, 48000.0);
  // The NaN left channel is skipped and |−0.5| gives the detector 0.5.
  EXPECT_EQ(shaper.mDetector, 0.5);
}
