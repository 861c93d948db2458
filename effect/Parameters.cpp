/*
 * Gives each of the seven parameters its name, default, range, step and unit on the delegate.
 */
#include "effect/Parameters.h"

void DefineParameters(iplug::IEditorDelegate& delegate)
{
  delegate.ParamAt(kGainIntensity)->DefineDouble("Gain Intensity", 0.0, 0.0, 100.0, 1.0, "%");
  delegate.ParamAt(kTransientIntensity)->DefineDouble("Transient Intensity", 0.0, 0.0, 100.0, 1.0, "%");
  delegate.ParamAt(kPitchIntensity)->DefineDouble("Pitch Intensity", 0.0, 0.0, 100.0, 1.0, "%");
  delegate.ParamAt(kHighPassIntensity)->DefineDouble("HPF Intensity", 0.0, 0.0, 100.0, 1.0, "%");
  delegate.ParamAt(kLowPassIntensity)->DefineDouble("LPF Intensity", 0.0, 0.0, 100.0, 1.0, "%");
  // ApplyParamChange turns these decibels into gain 10^(dB/20): −24 dB gives about 0.063, +24
  // about 15.85.
  delegate.ParamAt(kVolume)->DefineDouble("Volume", 0.0, -24.0, 24.0, 0.1, "dB");
  delegate.ParamAt(kBypass)->DefineInteger("Bypass", 1, 0, 1);
}
