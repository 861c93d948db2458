/*
 * Checks the biquad filter's coefficients, its frequency response and its per-sample step against
 * each other. Response evaluates the transfer function from the five coefficients at a point z.
 * GainAt takes its magnitude on the unit circle at a fraction of the sample rate, and MeasuredGain
 * plays a cosine through a copy of the filter to compare that gain with real output. Other tests
 * pin the coefficients for given settings, the zero and half-rate limits, the effect of an unknown
 * type, and that changing settings keeps the filter's state.
 */
#include "effect/BiquadFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace
{
using Complex = std::complex<double>;

// Computes H(z) = (a0 + a1·z^-1 + a2·z^-2) / (1 + b1·z^-1 + b2·z^-2), with both b terms added in
// the denominator.
Complex Response(const BiquadFilter& f, Complex z)
{
  const Complex zi = 1.0 / z;
  return (f.mA0 + f.mA1 * zi + f.mA2 * zi * zi) / (1.0 + f.mB1 * zi + f.mB2 * zi * zi);
}

double GainAt(const BiquadFilter& f, double fraction)
{
  // The fraction is frequency over sample rate, so 0 lands on z = 1 (DC) and 0.5 on z = −1
  // (Nyquist).
  return std::abs(Response(f, std::polar(1.0, 2.0 * BiquadFilter::kPi * fraction)));
}

// Amplitude of a unit sine after the filter, from its RMS over whole periods once
// the filter has settled.
double MeasuredGain(BiquadFilter filter, double fraction)
{
  double sumOfSquares = 0.0;
  constexpr int kSettle = 10000;
  constexpr int kMeasure = 10000;
  for (int n = 0; n < kSettle + kMeasure; ++n)
  {
    const double y = filter.Process(static_cast<float>(std::cos(2.0 * BiquadFilter::kPi * fraction * n)));
    if (n >= kSettle)
      sumOfSquares += y * y;
  }
  // A sine of amplitude A has mean square A²/2, so sqrt(2 × mean square) over the last 10000
  // samples gives back A. The first 10000 samples are skipped so the start-up transient does not
  // count.
  return std::sqrt(2.0 * sumOfSquares / kMeasure);
}

struct Coefficients
{
  double a0, a1, a2, b1, b2;
};

Coefficients Of(const BiquadFilter& f) { return {f.mA0, f.mA1, f.mA2, f.mB1, f.mB2}; }

void ExpectCoefficientsNear(const BiquadFilter& f, const Coefficients& c, double tolerance)
{
  EXPECT_NEAR(f.mA0, c.a0, tolerance);
  EXPECT_NEAR(f.mA1, c.a1, tolerance);
  EXPECT_NEAR(f.mA2, c.a2, tolerance);
  EXPECT_NEAR(f.mB1, c.b1, tolerance);
  EXPECT_NEAR(f.mB2, c.b2, tolerance);
}

void ExpectSameCoefficients(const Coefficients& a, const Coefficients& b)
{
  EXPECT_EQ(a.a0, b.a0);
  EXPECT_EQ(a.a1, b.a1);
  EXPECT_EQ(a.a2, b.a2);
  EXPECT_EQ(a.b1, b.b1);
  EXPECT_EQ(a.b2, b.b2);
}
} // namespace

TEST(BiquadFilter, DefaultIsIdentityUntilRecalculated)
{
  BiquadFilter filter;
  // The defaults are low-pass at 0.5 with Q 0.707, yet the coefficients stay a pass-through until
  // a setter recalculates them. Process therefore returns tiny and large inputs unchanged and
  // leaves the state at zero.
  EXPECT_EQ(filter.mType, LowPass);
  EXPECT_EQ(filter.mFrequency, 0.5);
  EXPECT_EQ(filter.mQ, 0.707);
  for (float x : {0.3f, -1.0f, 1e-30f, 12345.678f})
    EXPECT_EQ(filter.Process(x), x);
  EXPECT_EQ(filter.mZ1, 0.0);
  EXPECT_EQ(filter.mZ2, 0.0);
}

TEST(BiquadFilter, EffectSettingsAt48kHz)
{
  BiquadFilter highPass;
  // A high-pass at 1 Hz and a low-pass at 20 kHz for a 48 kHz rate, each checked against fixed
  // coefficients to within 5e-9.
  highPass.Set(HighPass, 1.0 / 48000.0, 0.3, 0.0);
  ExpectCoefficientsNear(highPass, {0.99978188, -1.99956375, 0.99978188, -1.99956375, 0.99956376}, 5e-9);

  BiquadFilter lowPass;
  lowPass.Set(LowPass, 20000.0 / 48000.0, 0.7, 0.0);
  ExpectCoefficientsNear(lowPass, {0.68748304, 1.37496609, 0.68748304, 1.27624796, 0.47368421}, 5e-9);
}

TEST(BiquadFilter, GainsAtDcAndNyquist)
{
  // v is the linear gain of 6 dB, about 1.995. Shelves reach v or 1/v on their shelf side and 1 on
  // the other, while peaks return to 1 at both DC and Nyquist.
  const double v = std::pow(10.0, 6.0 / 20.0);
  struct Case
  {
    BiquadType type;
    double gainDb, dc, nyquist;
  };
  const Case cases[] = {
    {LowPass, 0.0, 1.0, 0.0},        {HighPass, 0.0, 0.0, 1.0},      {BandPass, 0.0, 0.0, 0.0},
    {Notch, 0.0, 1.0, 1.0},          {Peak, 6.0, 1.0, 1.0},          {Peak, -6.0, 1.0, 1.0},
    {LowShelf, 6.0, v, 1.0},         {LowShelf, -6.0, 1.0 / v, 1.0}, {HighShelf, 6.0, 1.0, v},
    {HighShelf, -6.0, 1.0, 1.0 / v},
  };
  for (const Case& c : cases)
  {
    const BiquadFilter filter(c.type, 0.1, 0.707, c.gainDb);
    const std::string name = "type " + std::to_string(c.type) + " at " + std::to_string(c.gainDb) + " dB";
    EXPECT_NEAR(std::abs(Response(filter, 1.0)), c.dc, 1e-12) << name;
    EXPECT_NEAR(std::abs(Response(filter, -1.0)), c.nyquist, 1e-12) << name;
  }
}

TEST(BiquadFilter, PlayedSinesMatchTheResponse)
{
  struct Case
  {
    BiquadType type;
    double fraction, gain;
  };
  const Case cases[] = {
    {LowPass, 0.01, 1.0},   {LowPass, 0.45, 0.0}, {HighPass, 0.45, 1.0},
    {HighPass, 0.001, 0.0}, {BandPass, 0.1, 1.0}, {Notch, 0.1, 0.0},
  };
  for (const Case& c : cases)
  {
    // Each case checks twice: the played cosine against the computed response within 2e-3, and the
    // computed response against the expected pass or stop gain within 0.02.
    const BiquadFilter filter(c.type, 0.1, 0.707, 0.0);
    EXPECT_NEAR(MeasuredGain(filter, c.fraction), GainAt(filter, c.fraction), 2e-3)
      << "type " << c.type << " at " << c.fraction;
    EXPECT_NEAR(GainAt(filter, c.fraction), c.gain, 0.02) << "type " << c.type << " at " << c.fraction;
  }
}

TEST(BiquadFilter, CutIsTheReciprocalOfBoost)
{
  for (BiquadType type : {Peak, LowShelf, HighShelf})
  {
    // Checked from DC up to just below Nyquist, the boost's response times the cut's stays within
    // 1e-12 of 1.
    const BiquadFilter boost(type, 0.05, 0.9, 6.0);
    const BiquadFilter cut(type, 0.05, 0.9, -6.0);
    for (double fraction : {0.0, 0.01, 0.05, 0.2, 0.4999})
    {
      const Complex z = std::polar(1.0, 2.0 * BiquadFilter::kPi * fraction);
      EXPECT_NEAR(std::abs(Response(boost, z) * Response(cut, z) - 1.0), 0.0, 1e-12)
        << "type " << type << " at " << fraction;
    }
  }
}

TEST(BiquadFilter, ZeroDecibelsPassesTheInput)
{
  for (BiquadType type : {Peak, LowShelf, HighShelf})
  {
    // At 0 dB the numerator matches the denominator term for term, so the response is 1 at every
    // frequency.
    const BiquadFilter filter(type, 0.1, 0.707, 0.0);
    EXPECT_EQ(filter.mA1, filter.mB1) << "type " << type;
    EXPECT_EQ(filter.mA2, filter.mB2) << "type " << type;
    EXPECT_NEAR(filter.mA0, 1.0, 1e-15) << "type " << type;
  }
}

TEST(BiquadFilter, TypeOutsideTheTableKeepsTheCoefficients)
{
  // For 7 and −1, Set stores the type and frequency but keeps the old coefficients. The other
  // setters change nothing either, until a known type is set again.
  for (std::int32_t type : {7, -1})
  {
    BiquadFilter filter;
    filter.Set(LowPass, 0.1, 0.7, 0.0);
    const Coefficients lowPass = Of(filter);

    filter.Set(type, 0.3, 2.0, 3.0);
    EXPECT_EQ(filter.mType, type);
    EXPECT_EQ(filter.mFrequency, 0.3);
    ExpectSameCoefficients(Of(filter), lowPass);

    filter.SetFrequency(0.2);
    filter.SetQ(1.0);
    filter.SetGainDb(-3.0);
    ExpectSameCoefficients(Of(filter), lowPass);

    filter.SetType(HighPass);
    EXPECT_NE(filter.mA0, lowPass.a0);
  }

  // Constructed with an unknown type, the filter keeps the pass-through coefficients it starts
  // with.
  const BiquadFilter constructed(9, 0.1, 0.7, 0.0);
  ExpectSameCoefficients(Of(constructed), {1.0, 0.0, 0.0, 0.0, 0.0});
}

TEST(BiquadFilter, SettersKeepTheState)
{
  BiquadFilter filter(LowPass, 0.1, 0.7, 0.0);
  for (int i = 0; i < 10; ++i)
    filter.Process(1.0f);
  const double z1 = filter.mZ1;
  const double z2 = filter.mZ2;
  // Ten samples of input build up the state, and changing settings afterwards recalculates only
  // the coefficients, so the delay values carry over unchanged.
  filter.Set(HighPass, 0.2, 0.3, 0.0);
  filter.SetFrequency(0.05);
  EXPECT_EQ(filter.mZ1, z1);
  EXPECT_EQ(filter.mZ2, z2);
}

TEST(BiquadFilter, StepUsesTheUnroundedOutputForTheState)
{
  BiquadFilter filter;
  filter.mA0 = 1.0 / 3.0;
  filter.mA1 = 0.25;
  filter.mA2 = 0.125;
  filter.mB1 = 0.5;
  filter.mB2 = 0.0625;
  // From zero state, the first output is a0 × 1 = 1/3. Both states use that double, not the float
  // returned: z1 = a1 − out·b1 and z2 = a2 − out·b2.
  const double out = 1.0 / 3.0;
  EXPECT_EQ(filter.Process(1.0f), static_cast<float>(out));
  EXPECT_EQ(filter.mZ1, 0.25 - out * 0.5);
  EXPECT_EQ(filter.mZ2, 0.125 - out * 0.0625);
}

TEST(BiquadFilter, FrequencyAtAndBeyondHalfTheSampleRate)
{
  // At 0.5 the low-pass coefficients become 1, 2, 1 over 2, 1, and the high-pass numerator falls
  // below 1e-30. Past 0.5, at 0.625, b2 grows to about 3.041.
  BiquadFilter lowPass(LowPass, 0.5, 0.7, 0.0);
  ExpectCoefficientsNear(lowPass, {1.0, 2.0, 1.0, 2.0, 1.0}, 1e-15);
  BiquadFilter highPass(HighPass, 0.5, 0.7, 0.0);
  EXPECT_LT(std::fabs(highPass.mA0), 1e-30);
  EXPECT_LT(std::fabs(highPass.mA1), 1e-30);
  EXPECT_NEAR(highPass.mB1, 2.0, 1e-15);
  EXPECT_NEAR(highPass.mB2, 1.0, 1e-15);

  lowPass.SetFrequency(0.625);
  EXPECT_NEAR(lowPass.mB2, 3.041, 5e-4);
}

TEST(BiquadFilter, FrequencyZero)
{
  // At frequency 0 the low-pass numerator is all zeros, and the high-pass numerator equals the
  // denominator's 1, −2, 1.
  const BiquadFilter lowPass(LowPass, 0.0, 0.7, 0.0);
  ExpectSameCoefficients(Of(lowPass), {0.0, 0.0, 0.0, -2.0, 1.0});
  const BiquadFilter highPass(HighPass, 0.0, 0.7, 0.0);
  ExpectSameCoefficients(Of(highPass), {1.0, -2.0, 1.0, -2.0, 1.0});
}
