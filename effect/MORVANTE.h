#pragma once

#include "effect/SignalPath.h"
#include "iplug/InstanceContext.h"
// The deliverable being built names its binding's header, which defines EffectBinding.
#include MORVANTE_EFFECT_BINDING_HEADER

#include <cstdint>

// The effect. Derives from the host binding of the deliverable being built (VST3,
// AAX, or none for offline use and tests) and replaces its hooks: the change hook,
// the block and reset hooks and the two state hooks.
class MORVANTE final : public EffectBinding
{
public:
  explicit MORVANTE(const iplug::InstanceContext& context);
  ~MORVANTE() override;

  static iplug::PluginConfig Config();

  // Any thread; the derived values are stored whole, so the block sees old or new.
  void ApplyParamChange(std::int32_t paramIdx) override;

  // Editor width, height and scale, then the seven values: 68 bytes.
  bool SaveState(iplug::IStateBuffer& buffer) const override;
  // Answers start + 68 for a complete block, -1 when it ended early; loads what is
  // there and runs the change hook for every parameter either way.
  int LoadState(const iplug::IStateBuffer& buffer, int startPosition) override;

  // Audio thread.
  void ProcessAudioBlock(double** inputs, double** outputs, std::int32_t nFrames) override;
  void ResetProcessing() override;

  const SignalPath& GetSignalPath() const { return mSignalPath; }

  static constexpr int kStateSize = 68;

private:
  SignalPath mSignalPath;
};
