/*
 * Plays the host's part through direct calls, each forwarding to the plug-in's own hooks.
 */
#include "iplug/IPlugHostless.h"

namespace iplug
{
IPlugHostless::IPlugHostless(const InstanceContext&, const PluginConfig& config)
  : IPlugAPIBase(config)
  , IPlugProcessor(config)
{
}

void IPlugHostless::Initialize() { NotifyAllParamsChanged(kReset); }

void IPlugHostless::SetupProcessing(double sampleRate, std::int32_t maxBlockSize)
{
  SetSampleRate(sampleRate);
  SetBlockSize(maxBlockSize);
  // Rate and block size are stored first so the reset hook reads the new ones.
  ResetProcessing();
}

void IPlugHostless::SetParameterValue(std::int32_t paramIdx, double value)
{
  if (IParam* param = ParamAt(paramIdx))
  {
    // Set does no range check, so the value is clamped here; an unknown index is ignored.
    param->Set(param->ClampToRange(value));
    OnParamChange(paramIdx, kHost, -1);
  }
}

void IPlugHostless::ProcessBlock(double** inputs, double** outputs, std::int32_t nFrames)
{
  ProcessAudioBlock(inputs, outputs, nFrames);
}
} // namespace iplug
