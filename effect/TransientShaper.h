#pragma once

#include "effect/MaxIgnoringNaN.h"

#include <cmath>

// Transient emphasis from three squared-envelope followers of the louder channel:
// the fast/medium level ratio scales the attack, the slow/medium ratio the sustain.
// The feedback coefficients are stored negated.
struct TransientShaper
{
  double mMediumCoef;
  double mMediumWeight;
  double mFastCoef;
  double mFastWeight;
  double mSlowCoef;
  double mSlowWeight;
  double mDetector;
  double mMediumLevel;
  double mFastLevel;
  double mSlowLevel;
  double mMediumEnvelope;
  double mFastEnvelope;
  double mSlowEnvelope;
  double mGain;

  // attack and sustain run from −100 to +100; returns the gain factor.
  double Process(double left, double right, double attack, double sustain, double sampleRate)
  {
    SetCoefficients(sampleRate);
    return Follow(left, right, attack, sustain);
  }

  // The followers' coefficients, which depend on the sample rate alone: a caller
  // may set them early in the sample, so that their exponentials are under way
  // while other work runs, and then follow the sample.
  void SetCoefficients(double sampleRate)
  {
    const double mediumPole = std::exp(-kMediumRate / sampleRate);
    mMediumCoef = -mediumPole;
    mMediumWeight = 1.0 - mediumPole;
    const double fastPole = std::exp(-kFastRate / sampleRate);
    mFastCoef = -fastPole;
    mFastWeight = 1.0 - fastPole;
    const double slowPole = std::exp(-kSlowRate / sampleRate);
    mSlowCoef = -slowPole;
    mSlowWeight = 1.0 - slowPole;
  }

  // One sample with the coefficients set; returns the gain factor.
  double Follow(double left, double right, double attack, double sustain)
  {
    mDetector = MaxIgnoringNaN(std::fabs(left), std::fabs(right));

    mMediumEnvelope = mDetector * mMediumWeight - mMediumCoef * mMediumEnvelope;
    mMediumLevel = std::sqrt(mMediumEnvelope);
    mFastEnvelope = mDetector * mFastWeight - mFastCoef * mFastEnvelope;
    mFastLevel = std::sqrt(mFastEnvelope);
    mSlowEnvelope = mDetector * mSlowWeight - mSlowCoef * mSlowEnvelope;
    mSlowLevel = std::sqrt(mSlowEnvelope);

    // Silence makes both ratios 0/0; the NaN-ignoring maximum turns them into 1.
    const double sustainRatio = AtLeastOne(mSlowLevel / mMediumLevel);
    const double attackRatio = AtLeastOne(mFastLevel / mMediumLevel);
    mGain = std::exp(std::log(sustainRatio) * (sustain / 50.0)) * std::exp(std::log(attackRatio) * (attack / 100.0));
    return mGain;
  }

  // MaxIgnoringNaN(x, 1), bit for bit, in one comparison: NaN compares false and
  // gives 1, and an x equal to 1 is 1 itself (1 has one bit pattern), so neither
  // the general maximum's NaN tests nor its signed-zero case are needed.
  static double AtLeastOne(double x) { return x > 1.0 ? x : 1.0; }

  static constexpr double kMediumRate = 30.0;
  static constexpr double kFastRate = 1250.0;
  static constexpr double kSlowRate = 3.0;
};
