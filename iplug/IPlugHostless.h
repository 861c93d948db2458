#pragma once

#include "iplug/IPlugAPIBase.h"
#include "iplug/IPlugProcessor.h"
#include "iplug/InstanceContext.h"

namespace iplug
{
// A binding with no host: the caller plays the host's part directly (initialise,
// set up, process, set parameters, save and load state). Used for offline
// rendering and to drive the plug-in class in tests.
class IPlugHostless : public IPlugAPIBase, public IPlugProcessor
{
public:
  IPlugHostless(const InstanceContext& context, const PluginConfig& config);

  // The host's initialisation: every parameter through the change hook ("Reset").
  void Initialize();
  // Processing set-up: takes the sample rate and block size, then resets.
  void SetupProcessing(double sampleRate, std::int32_t maxBlockSize);
  // A host parameter change in real units, through the change hook ("Host").
  void SetParameterValue(std::int32_t paramIdx, double value);
  // Runs the block hook; the caller provides two input and two output channels.
  void ProcessBlock(double** inputs, double** outputs, std::int32_t nFrames);
};
} // namespace iplug
