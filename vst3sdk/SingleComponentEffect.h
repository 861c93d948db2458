#pragma once

#include "vst3sdk/BusList.h"
#include "vst3sdk/EditControllerEx1.h"
#include "vst3sdk/pluginterfaces/AudioProcessor.h"

namespace Steinberg::Vst
{
// Component, audio processor and edit controller in one object, so hosts need no
// separate controller class and no connection between the two. Audio buses only:
// there are no event buses. The defaults take 32-bit samples only, any
// arrangement for existing buses, and process nothing; a plug-in overrides what
// it does differently.
// The component's own getState and setState, apart from the controller's ones of
// the same signatures.
class ComponentStateBridge : public IComponent
{
public:
  tresult PLUGIN_API setState(IBStream* state) final { return restoreComponentState(state); }
  tresult PLUGIN_API getState(IBStream* state) final { return saveComponentState(state); }

protected:
  virtual tresult restoreComponentState(IBStream* state) = 0;
  virtual tresult saveComponentState(IBStream* state) = 0;
};

class SingleComponentEffect : public EditControllerEx1,
                              public ComponentStateBridge,
                              public IAudioProcessor,
                              public IProcessContextRequirements
{
public:
  // IPluginBase (for the component and the controller alike). Terminate also
  // removes the buses.
  tresult PLUGIN_API initialize(FUnknown* context) override;
  tresult PLUGIN_API terminate() override;

  // IComponent
  // There is no separate controller class.
  tresult PLUGIN_API getControllerClassId(TUID classId) override;
  tresult PLUGIN_API setIoMode(IoMode mode) override;
  int32 PLUGIN_API getBusCount(MediaType type, BusDirection dir) override;
  tresult PLUGIN_API getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo* bus) override;
  tresult PLUGIN_API getRoutingInfo(RoutingInfo* inInfo, RoutingInfo* outInfo) override;
  tresult PLUGIN_API activateBus(MediaType type, BusDirection dir, int32 index, TBool state) override;
  tresult PLUGIN_API setActive(TBool state) override;

  // IAudioProcessor
  // Sets the arrangements of the first numIns input and numOuts output buses;
  // more buses than exist are refused with kResultFalse.
  tresult PLUGIN_API setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                        int32 numOuts) override;
  tresult PLUGIN_API getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement* arr) override;
  tresult PLUGIN_API canProcessSampleSize(int32 symbolicSampleSize) override;
  uint32 PLUGIN_API getLatencySamples() override;
  // Stores the set-up when canProcessSampleSize accepts its sample size, else
  // answers kResultFalse and keeps the one before.
  tresult PLUGIN_API setupProcessing(ProcessSetup* setup) override;
  tresult PLUGIN_API setProcessing(TBool state) override;
  tresult PLUGIN_API process(ProcessData* data) override;
  uint32 PLUGIN_API getTailSamples() override;

  // IProcessContextRequirements: no transport information is needed.
  uint32 PLUGIN_API getProcessContextRequirements() override;

  // Every interface of the object except IConnectionPoint, which only links a
  // separate component and controller.
  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
  uint32 PLUGIN_API addRef() override { return EditControllerEx1::addRef(); }
  uint32 PLUGIN_API release() override { return EditControllerEx1::release(); }

  // The new bus stays valid until its list next changes.
  AudioBus* addAudioInput(const TChar* name, SpeakerArrangement arrangement, BusType busType = kMain,
                          uint32 flags = BusInfo::kDefaultActive);
  AudioBus* addAudioOutput(const TChar* name, SpeakerArrangement arrangement, BusType busType = kMain,
                           uint32 flags = BusInfo::kDefaultActive);
  void removeAudioBusses();

protected:
  // No component state by default.
  tresult restoreComponentState(IBStream* state) override;
  tresult saveComponentState(IBStream* state) override;

  // Null for event buses and unknown media types or directions.
  BusList* getBusList(MediaType type, BusDirection dir);
  const ProcessSetup& getProcessSetup() const { return mProcessSetup; }

private:
  BusList mAudioInputs;
  BusList mAudioOutputs;
  ProcessSetup mProcessSetup{kRealtime, kSample32, 1024, 44100.0};
};
} // namespace Steinberg::Vst
