#pragma once

#include "iplug/IPlugAPIBase.h"
#include "iplug/InstanceContext.h"
#include "iplug/vst3/IPlugVST3ControllerBase.h"
#include "iplug/vst3/IPlugVST3ProcessorBase.h"
#include "vst3sdk/SingleComponentEffect.h"
#include "vst3sdk/pluginterfaces/ChannelContext.h"
#include "vst3sdk/pluginterfaces/IEditController.h"

#if defined(__linux__)
#include "iplug/graphics/linux/HostRunLoopProvider.h"
#endif

namespace iplug
{
class IPlugVST3View;

// The framework's VST3 binding: one object that is the host's component, audio
// processor and edit controller, presenting the plug-in's parameters beside the
// host's bypass, carrying its state and running its processing frame.
class IPlugVST3 : public IPlugAPIBase,
                  public IPlugVST3ProcessorBase,
                  public IPlugVST3ControllerBase,
                  public Steinberg::Vst::SingleComponentEffect,
                  public Steinberg::Vst::IMidiMapping,
                  public Steinberg::Vst::ChannelContext::IInfoListener
#if defined(__linux__)
  ,
                  public IHostRunLoopProvider
#endif
{
public:
  IPlugVST3(const InstanceContext& context, const PluginConfig& config);
  ~IPlugVST3() override;

  // IPluginBase
  Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
  // Lets go of the host bypass parameter, which the controller's terminate frees.
  Steinberg::tresult PLUGIN_API terminate() override;

  // IAudioProcessor
  Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns,
                                                   Steinberg::Vst::SpeakerArrangement* outputs,
                                                   Steinberg::int32 numOuts) override;
  Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
  Steinberg::uint32 PLUGIN_API getLatencySamples() override;
  Steinberg::uint32 PLUGIN_API getTailSamples() override;
  Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup* setup) override;
  Steinberg::tresult PLUGIN_API setProcessing(Steinberg::TBool state) override;
  Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData* data) override;

  // IEditController
  Steinberg::tresult PLUGIN_API setComponentState(Steinberg::IBStream* state) override;
  Steinberg::tresult PLUGIN_API setParamNormalized(Steinberg::Vst::ParamID id,
                                                   Steinberg::Vst::ParamValue value) override;
  // A new view for "editor" when the plug-in has an editor and no view exists.
  Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) override;

  // IMidiMapping: the effect takes no MIDI.
  Steinberg::tresult PLUGIN_API getMidiControllerAssignment(Steinberg::int32 busIndex, Steinberg::int16 channel,
                                                            Steinberg::Vst::CtrlNumber midiControllerNumber,
                                                            Steinberg::Vst::ParamID* id) override;
  // IInfoListener: channel names and colours are of no use here.
  Steinberg::tresult PLUGIN_API setChannelContextInfos(Steinberg::Vst::IAttributeList* list) override;

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return SingleComponentEffect::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return SingleComponentEffect::release(); }

  // Stores the latency, empties the delay line and asks the host to restart with
  // "latency changed" (audio thread).
  void ReportLatency(std::int32_t samples) override;

  void BeginParamEdit(std::int32_t paramIdx) override;
  void EndParamEdit(std::int32_t paramIdx) override;

  // The host's context menu for the parameter, through IComponentHandler3, popped up
  // at (x, y) in view pixels; nothing when the host offers none.
  void PopupHostContextMenuForParam(std::int32_t paramIdx, float x, float y) override;
  // The editor asks for a new window size: the view asks the host's frame and
  // answers the size it agreed to.
  WindowSize EditorResizeFromUI(std::int32_t windowWidth, std::int32_t windowHeight) override;

  // Called by the view as it goes.
  void ViewDestroyed(IPlugVST3View* view);

#if defined(__linux__)
  // The run loop of the attached view's frame.
  IHostRunLoop* GetHostRunLoop() const override;
#endif

protected:
  void SendParameterValueFromUI(std::int32_t paramIdx, double normalizedValue) override;

  // The component's state: the plug-in's state block, then the host bypass flag.
  Steinberg::tresult restoreComponentState(Steinberg::IBStream* state) override;
  Steinberg::tresult saveComponentState(Steinberg::IBStream* state) override;
  // The controller keeps no state of its own.
  Steinberg::tresult restoreControllerState(Steinberg::IBStream* state) override;
  Steinberg::tresult saveControllerState(Steinberg::IBStream* state) override;

private:
  void CreateBuses(const IOConfig& inputs, const IOConfig& outputs);
  void CreateParameters();
  void IdentifyHost(Steinberg::FUnknown* context);

  // The host's view while it has one; the host owns it.
  IPlugVST3View* mView = nullptr;
};
} // namespace iplug
