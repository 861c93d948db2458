#pragma once

#include <cmath>
#include <cstdint>

enum BiquadType : std::int32_t
{
  LowPass = 0,
  HighPass = 1,
  BandPass = 2,
  Notch = 3,
  Peak = 4,
  LowShelf = 5,
  HighShelf = 6,
};

// Second-order section, bilinear transform with the frequency pre-warped through
// the tangent, run in transposed direct form II:
//   H(z) = (a0 + a1·z⁻¹ + a2·z⁻²) / (1 + b1·z⁻¹ + b2·z⁻²)
// The frequency is a fraction of the sample rate. Samples pass in single precision;
// the state stays in double. Stable for any Q > 0 exactly when 0 < frequency < 0.5.
// Used by one thread only.
struct BiquadFilter
{
  std::int32_t mType = LowPass;
  double mA0 = 1.0;
  double mA1 = 0.0;
  double mA2 = 0.0;
  double mB1 = 0.0;
  double mB2 = 0.0;
  double mFrequency = 0.5;
  double mQ = 0.707;
  double mGainDb = 0.0;
  double mZ1 = 0.0;
  double mZ2 = 0.0;

  // A default filter is the identity until its first recalculation.
  BiquadFilter() = default;

  // A type outside 0..6 selects no formula and keeps the identity coefficients.
  BiquadFilter(std::int32_t type, double frequency, double q, double gainDb)
    : mType(type)
    , mFrequency(frequency)
    , mQ(q)
    , mGainDb(gainDb)
  {
    CalculateCoefficients();
    mZ1 = 0.0;
    mZ2 = 0.0;
  }

  // Setters recalculate the coefficients and keep the state, so a moving cutoff
  // continues from the current state.
  void Set(std::int32_t type, double frequency, double q, double gainDb)
  {
    mType = type;
    mFrequency = frequency;
    mQ = q;
    mGainDb = gainDb;
    CalculateCoefficients();
  }

  void SetType(std::int32_t type)
  {
    mType = type;
    CalculateCoefficients();
  }

  void SetFrequency(double frequency)
  {
    mFrequency = frequency;
    CalculateCoefficients();
  }

  void SetQ(double q)
  {
    mQ = q;
    CalculateCoefficients();
  }

  void SetGainDb(double gainDb)
  {
    mGainDb = gainDb;
    CalculateCoefficients();
  }

  float Process(float input)
  {
    const double x = input;
    const double out = x * mA0 + mZ1;
    mZ1 = (x * mA1 + mZ2) - out * mB1;
    mZ2 = x * mA2 - out * mB2;
    return static_cast<float>(out);
  }

  // Cut branches swap the boost branch's numerator and denominator, so a cut of
  // g dB is the exact reciprocal of a boost of g dB. Twice x is formed as x + x.
  // Always inlined: with the type and gain known at the call, only the chosen
  // formula remains, and filters set alike share one tangent.
  [[gnu::always_inline]] void CalculateCoefficients()
  {
    const double v = std::pow(10.0, std::fabs(mGainDb) / 20.0);
    const double k = std::tan(mFrequency * kPi);
    const double kk = k * k;

    if (static_cast<std::uint32_t>(mType) > HighShelf)
      return;

    if (mType <= Notch)
    {
      const double r = k / mQ;
      const double norm = 1.0 / ((r + 1.0) + kk);
      const double kkMinusOne = kk - 1.0;
      switch (mType)
      {
      case LowPass:
        mA0 = kk * norm;
        mA1 = mA0 + mA0;
        mA2 = mA0;
        break;
      case HighPass:
        mA0 = norm;
        mA1 = -(norm + norm);
        mA2 = norm;
        break;
      case BandPass:
        mA0 = r * norm;
        mA1 = 0.0;
        mA2 = -(r * norm);
        break;
      default: // Notch
        mA0 = (kk + 1.0) * norm;
        mA1 = (kkMinusOne + kkMinusOne) * norm;
        mA2 = mA0;
        break;
      }
      mB1 = (kkMinusOne + kkMinusOne) * norm;
      mB2 = ((1.0 - r) + kk) * norm;
      return;
    }

    const double r = (1.0 / mQ) * k;
    const double rv = (v / mQ) * k;
    const bool boost = mGainDb >= 0.0;
    switch (mType)
    {
    case Peak:
    {
      const double kkMinusOne = kk - 1.0;
      const double numeratorTerm = boost ? rv : r;
      const double denominatorTerm = boost ? r : rv;
      const double norm = 1.0 / ((denominatorTerm + 1.0) + kk);
      mA0 = ((numeratorTerm + 1.0) + kk) * norm;
      mA1 = (kkMinusOne + kkMinusOne) * norm;
      mA2 = ((1.0 - numeratorTerm) + kk) * norm;
      mB1 = mA1;
      mB2 = ((1.0 - denominatorTerm) + kk) * norm;
      break;
    }
    case LowShelf:
    {
      const double vkk = (k * v) * k;
      const double flatOne = (r + 1.0) + kk;
      const double flatTwo = 2.0 * (kk - 1.0);
      const double flatThree = (1.0 - r) + kk;
      const double shelfOne = (rv + 1.0) + vkk;
      const double shelfTwo = 2.0 * (vkk - 1.0);
      const double shelfThree = (1.0 - rv) + vkk;
      SetShelf(boost, flatOne, flatTwo, flatThree, shelfOne, shelfTwo, shelfThree);
      break;
    }
    default: // HighShelf
    {
      const double flatOne = (r + 1.0) + kk;
      const double flatTwo = 2.0 * (kk - 1.0);
      const double flatThree = (1.0 - r) + kk;
      const double shelfOne = (rv + v) + kk;
      const double shelfTwo = 2.0 * (kk - v);
      const double shelfThree = (v - rv) + kk;
      SetShelf(boost, flatOne, flatTwo, flatThree, shelfOne, shelfTwo, shelfThree);
      break;
    }
    }
  }

  static constexpr double kPi = 3.141592653589793;

private:
  // A boost puts the shelf polynomial in the numerator over the flat one; a cut
  // swaps them.
  void SetShelf(bool boost, double flatOne, double flatTwo, double flatThree, double shelfOne, double shelfTwo,
                double shelfThree)
  {
    const double n0 = boost ? shelfOne : flatOne;
    const double n1 = boost ? shelfTwo : flatTwo;
    const double n2 = boost ? shelfThree : flatThree;
    const double d0 = boost ? flatOne : shelfOne;
    const double d1 = boost ? flatTwo : shelfTwo;
    const double d2 = boost ? flatThree : shelfThree;
    const double norm = 1.0 / d0;
    mA0 = n0 * norm;
    mA1 = n1 * norm;
    mA2 = n2 * norm;
    mB1 = d1 * norm;
    mB2 = d2 * norm;
  }
};
