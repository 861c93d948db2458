#pragma once

// Linear map from [inMin, inMax] onto [outMin, outMax], unclamped. Keeps its last
// arguments and result.
struct RangeMapper
{
  double mInput;
  double mInMin;
  double mInMax;
  double mOutMin;
  double mOutMax;
  double mOutput;

  double Map(double input, double inMin, double inMax, double outMin, double outMax)
  {
    mInput = input;
    mInMin = inMin;
    mInMax = inMax;
    mOutMin = outMin;
    mOutMax = outMax;
    mOutput = (mInput - mInMin) / (mInMax - mInMin) * (mOutMax - mOutMin) + mOutMin;
    return mOutput;
  }
};
