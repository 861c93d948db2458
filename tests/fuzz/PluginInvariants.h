#pragma once

#include "effect/MORVANTE.h"
#include "effect/Parameters.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cmath>

// What every path into the plug-in must leave behind: each parameter finite and in
// its range, "Bypass" 0 or 1, and the signal path's inputs exactly what the change
// hook derives from the current values.
inline void CheckParameters(const MORVANTE& plugin)
{
  double values[kNumParams];
  for (int i = 0; i < kNumParams; ++i)
  {
    const iplug::IParam& param = *plugin.ParamAt(i);
    values[i] = param.CurrentValue();
    FUZZ_CHECK(std::isfinite(values[i]));
    FUZZ_CHECK(values[i] >= param.Min() && values[i] <= param.Max());
  }
  FUZZ_CHECK(values[kBypass] == 0.0 || values[kBypass] == 1.0);

  const SignalPath& path = plugin.GetSignalPath();
  const std::atomic<double>* const intensities[] = {&path.mGainIntensity, &path.mTransientIntensity,
                                                    &path.mPitchIntensity, &path.mHighPassIntensity,
                                                    &path.mLowPassIntensity};
  for (int i = 0; i <= kLowPassIntensity; ++i)
    FUZZ_CHECK(SameBits(intensities[i]->load(), values[i] / 100.0));
  FUZZ_CHECK(SameBits(path.mOutputGain.load(), std::pow(10.0, values[kVolume] / 20.0)));
  const std::int32_t processing = path.mProcessingEnabled.load();
  FUZZ_CHECK(processing == 0 || processing == 1);
  FUZZ_CHECK(processing == static_cast<std::int32_t>(values[kBypass]));
}
