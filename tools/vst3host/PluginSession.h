#pragma once

#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/HostApplication.h"
#include "tools/vst3host/MemoryStream.h"
#include "tools/vst3host/ProcessBuffers.h"
#include "tools/vst3host/Vst3Module.h"
#include "vst3sdk/pluginterfaces/AudioProcessor.h"
#include "vst3sdk/pluginterfaces/IEditController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vst3host
{
// One plug-in instance as a host holds it: made from the factory's first class,
// asked for IComponent and then, on the same object, for IAudioProcessor and
// IEditController; initialised with this session's host context, given this
// session's component handler. Every call goes straight to the plug-in and
// answers its result, so tests see what the plug-in answers.
class PluginSession
{
public:
  // Null, with the reason in error, when the module has no factory or class, the
  // instance cannot be made, lacks an interface or refuses initialisation.
  static std::unique_ptr<PluginSession> Open(std::shared_ptr<Vst3Module> module, const std::string& hostName,
                                             std::string* error);

  PluginSession(const PluginSession&) = delete;
  PluginSession& operator=(const PluginSession&) = delete;
  ~PluginSession();

  Vst::IComponent* component() const { return mComponent.get(); }
  Vst::IAudioProcessor* processor() const { return mProcessor.get(); }
  Vst::IEditController* controller() const { return mController.get(); }
  HostApplication& host() { return mHost; }
  ComponentHandler& handler() { return mHandler; }

  tresult setBusArrangements(std::vector<Vst::SpeakerArrangement> inputs, std::vector<Vst::SpeakerArrangement> outputs);
  tresult setupProcessing(int32 symbolicSampleSize, int32 maxFrames, double sampleRate,
                          int32 processMode = Vst::kRealtime);
  tresult setActive(bool active);
  tresult setProcessing(bool processing);
  // Set-up, activation and processing on, in the order hosts use; answers the
  // first refusal of set-up or activation.
  tresult start(int32 symbolicSampleSize, int32 maxFrames, double sampleRate);
  tresult process(Vst::ProcessData& data);

  // The component state, or nothing when getState does not answer ok.
  std::optional<std::vector<std::uint8_t>> componentState();
  tresult setComponentState(IBStream* stream);

  std::vector<Vst::ParameterInfo> parameterInfos() const;
  // The controller's text for a normalised value, as ASCII; nothing when refused.
  std::optional<std::string> parameterText(Vst::ParamID id, Vst::ParamValue normalized) const;
  std::optional<Vst::ParamValue> parameterValue(Vst::ParamID id, const std::string& text) const;

  uint32 latency() const { return mProcessor->getLatencySamples(); }
  uint32 tail() const { return mProcessor->getTailSamples(); }

  // Processing off, deactivation, handler withdrawn, terminate and release, as a
  // host closes a plug-in; afterwards the plug-in should hold no reference to the
  // host's objects. Runs at destruction when not called before.
  void close();

private:
  PluginSession(std::shared_ptr<Vst3Module> module, const std::string& hostName);

  // Declared first so that it outlives the plug-in's interfaces.
  std::shared_ptr<Vst3Module> mModule;
  HostApplication mHost;
  ComponentHandler mHandler;
  IPtr<Vst::IComponent> mComponent;
  IPtr<Vst::IAudioProcessor> mProcessor;
  IPtr<Vst::IEditController> mController;
  bool mInitialized = false;
  bool mActive = false;
  bool mProcessing = false;
};

// Texts between the plug-in's 16-bit strings and ASCII (other characters become '?').
std::string ToAscii(const char16* text);
std::u16string ToString16(const std::string& text);
} // namespace vst3host
