#include "effect/MORVANTE.h"

#include "effect/Editor.h"
#include "effect/EffectIdentity.h"
#include "effect/Parameters.h"
#include "iplug/graphics/IGraphics.h"

#include <cmath>

iplug::PluginConfig MORVANTE::Config()
{
  return {
    kNumParams,                          // parameters
    1,                                   // presets
    effect_identity::kChannelIoText,     // I/O configurations
    effect_identity::kName,              // effect name
    effect_identity::kName,              // product title
    effect_identity::kMakerName,         // maker
    effect_identity::kVersionCode,       // version
    effect_identity::kPackedProductCode, // product code
    effect_identity::kPackedMakerCode,   // maker code
    0,                                   // latency at construction
    false,                               // accepts MIDI
    false,                               // produces MIDI
    false,                               // spare MIDI flag
    true,                                // state is one opaque block
    0,                                   // an effect
    true,                                // has an editor
    800,                                 // editor start width
    303,                                 // editor start height
    400,                                 // editor min width
    1600,                                // editor max width
    151,                                 // editor min height: 303 / 2 rounded down
    606,                                 // editor max height
    false,                               // the host may not resize the editor
    "",                                  // bundle identifier
  };
}

MORVANTE::MORVANTE(const iplug::InstanceContext& context)
  : EffectBinding(context, Config())
{
  DefineParameters(*this);
  mEditorViewFactory = [this]
  {
    iplug::IGraphics* graphics = CreateEditorGraphics(*this);
    graphics->SetLayout(LayoutEditor);
    return graphics;
  };
}

MORVANTE::~MORVANTE() = default;

void MORVANTE::ApplyParamChange(std::int32_t paramIdx)
{
  if (static_cast<std::uint32_t>(paramIdx) >= kNumParams)
    return;
  const double value = ParamAt(paramIdx)->CurrentValue();
  SignalPath& p = mSignalPath;
  if (paramIdx <= kLowPassIntensity)
  {
    std::atomic<double>* const intensities[] = {&p.mGainIntensity, &p.mTransientIntensity, &p.mPitchIntensity,
                                                &p.mHighPassIntensity, &p.mLowPassIntensity};
    intensities[paramIdx]->store(value / 100.0, std::memory_order_relaxed);
  }
  else if (paramIdx == kVolume)
    p.mOutputGain.store(std::pow(10.0, value / 20.0), std::memory_order_relaxed);
  else
  {
    // "Bypass": truncated toward zero; only 0 and 1 are states of the flag.
    const double whole = std::trunc(value);
    if (whole == 0.0 || whole == 1.0)
      p.mProcessingEnabled.store(static_cast<std::int32_t>(whole), std::memory_order_relaxed);
  }
}

bool MORVANTE::SaveState(iplug::IStateBuffer& buffer) const
{
  WriteEditorState(buffer);
  SerializeParams(buffer);
  return true;
}

int MORVANTE::LoadState(const iplug::IStateBuffer& buffer, int startPosition)
{
  const int position = ReadEditorState(buffer, startPosition);
  return UnserializeParams(buffer, position);
}

void MORVANTE::ProcessAudioBlock(double** inputs, double** outputs, std::int32_t nFrames)
{
  mSignalPath.ProcessAudioBlock(*this, inputs, outputs, nFrames);
}

void MORVANTE::ResetProcessing() { mSignalPath.ResetProcessing(); }
