#pragma once

#include "vst3sdk/FObject.h"
#include "vst3sdk/IPtr.h"
#include "vst3sdk/ParameterContainer.h"
#include "vst3sdk/pluginterfaces/IEditController.h"
#include "vst3sdk/pluginterfaces/Message.h"

namespace Steinberg::Vst
{
// The controller side of a plug-in: keeps the host context and the host's
// component handler (one reference each), answers the host's parameter calls from
// the parameter container and forwards edit gestures to the handler. Called on
// the host's main thread; the host sets the handler before processing starts, so
// the audio thread may read it afterwards.
class EditController : public FObject, public IEditController, public IEditController2, public IConnectionPoint
{
public:
  // IPluginBase. The first initialise keeps the context; any further one before
  // terminate is refused with kResultFalse. Terminate releases everything the host
  // handed over and empties the parameter container.
  tresult PLUGIN_API initialize(FUnknown* context) override;
  tresult PLUGIN_API terminate() override;

  // IEditController. The controller keeps no state of its own.
  tresult PLUGIN_API setComponentState(IBStream* state) override;
  // IComponent declares getState and setState with the same signatures; final here,
  // so that an object that is both keeps the controller's state apart.
  tresult PLUGIN_API setState(IBStream* state) final { return restoreControllerState(state); }
  tresult PLUGIN_API getState(IBStream* state) final { return saveControllerState(state); }
  int32 PLUGIN_API getParameterCount() override;
  tresult PLUGIN_API getParameterInfo(int32 paramIndex, ParameterInfo* info) override;
  tresult PLUGIN_API getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string) override;
  tresult PLUGIN_API getParamValueByString(ParamID id, TChar* string, ParamValue* valueNormalized) override;
  // For an unknown identifier the value passes unchanged.
  ParamValue PLUGIN_API normalizedParamToPlain(ParamID id, ParamValue valueNormalized) override;
  ParamValue PLUGIN_API plainParamToNormalized(ParamID id, ParamValue plainValue) override;
  // 0 for an unknown identifier.
  ParamValue PLUGIN_API getParamNormalized(ParamID id) override;
  tresult PLUGIN_API setParamNormalized(ParamID id, ParamValue value) override;
  tresult PLUGIN_API setComponentHandler(IComponentHandler* handler) override;
  IPlugView* PLUGIN_API createView(FIDString name) override;

  // IEditController2: every knob mode is accepted; there is no help or about box.
  tresult PLUGIN_API setKnobMode(KnobMode mode) override;
  tresult PLUGIN_API openHelp(TBool onlyCheck) override;
  tresult PLUGIN_API openAboutBox(TBool onlyCheck) override;

  // IConnectionPoint: one peer at a time, held with a reference; no messages are
  // understood.
  tresult PLUGIN_API connect(IConnectionPoint* other) override;
  tresult PLUGIN_API disconnect(IConnectionPoint* other) override;
  tresult PLUGIN_API notify(IMessage* message) override;

  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }

  // Edit gestures for the host; kResultFalse while no handler is set.
  tresult beginEdit(ParamID id);
  tresult performEdit(ParamID id, ParamValue valueNormalized);
  tresult endEdit(ParamID id);

  Parameter* getParameterObject(ParamID id) const { return mParameters.getParameter(id); }

protected:
  virtual tresult restoreControllerState(IBStream* state);
  virtual tresult saveControllerState(IBStream* state);

  FUnknown* getHostContext() const { return mHostContext.get(); }
  IComponentHandler* getComponentHandler() const { return mComponentHandler.get(); }

  ParameterContainer mParameters;

private:
  bool mInitialized = false;
  IPtr<FUnknown> mHostContext;
  IPtr<IComponentHandler> mComponentHandler;
  IPtr<IConnectionPoint> mPeer;
};
} // namespace Steinberg::Vst
