#pragma once

#include "MaxIgnoringNaN.h"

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
    const double mediumPole = std::exp(-kMediumRate / sampleRate);
    mMediumCoef = -mediumPole;
    mMediumWeight = 1.0 - mediumPole;
    const double fastPole = std::exp(-kFastRate / sampleRate);
    mFastCoef = -fastPole;
    mFastWeight = 1.0 - fastPole;
    const double slowPole = std::exp(-kSlowRate / sampleRate);
    mSlowCoef = -slowPole;
    mSlowWeight = 1.0 - slowPole;

    mDetector = MaxIgnoringNaN(std::fabs(left), std::fabs(right));

    mMediumEnvelope = mDetector * mMediumWeight - mMediumCoef * mMediumEnvelope;
    mMediumLevel = std::sqrt(mMediumEnvelope);
    mFastEnvelope = mDetector * mFastWeight - mFastCoef * mFastEnvelope;
    mFastLevel = std::sqrt(mFastEnvelope);
    mSlowEnvelope = mDetector * mSlowWeight - mSlowCoef * mSlowEnvelope;
    mSlowLevel = std::sqrt(mSlowEnvelope);

    // Silence makes both ratios 0/0; the NaN-ignoring maximum turns them into 1.
    const double sustainRatio = MaxIgnoringNaN(mSlowLevel / mMediumLevel, 1.0);
    const double attackRatio = MaxIgnoringNaN(mFastLevel / mMediumLevel, 1.0);
    mGain = std::exp(std::log(sustainRatio) * (sustain / 50.0)) * std::exp(std::log(attackRatio) * (attack / 100.0));
    return mGain;
  }

  static constexpr double kMediumRate = 30.0;
  static constexpr double kFastRate = 1250.0;
  static constexpr double kSlowRate = 3.0;
};
