/*
 * Answers the host's controller calls from the parameter container, looking each parameter up by
 * id or index; when none matches it answers kResultFalse, the value unchanged or 0. terminate
 * undoes what initialize, connect and setComponentHandler stored, so the controller can be
 * initialised again. State, views, help and messages are refused.
 */
#include "vst3sdk/EditController.h"

namespace Steinberg::Vst
{
tresult PLUGIN_API EditController::initialize(FUnknown* context)
{
  // A second call without terminate in between is refused and keeps the first context.
  if (mInitialized)
    return kResultFalse;
  mInitialized = true;
  mHostContext = context;
  return kResultOk;
}

tresult PLUGIN_API EditController::terminate()
{
  // Empties the parameters and releases the handler, peer and context; clearing the flag lets the
  // next initialize be accepted.
  mParameters.removeAll();
  mComponentHandler.reset();
  mPeer.reset();
  mHostContext.reset();
  mInitialized = false;
  return kResultOk;
}

tresult PLUGIN_API EditController::setComponentState(IBStream*) { return kNotImplemented; }

tresult EditController::restoreControllerState(IBStream*) { return kNotImplemented; }

tresult EditController::saveControllerState(IBStream*) { return kNotImplemented; }

int32 PLUGIN_API EditController::getParameterCount() { return mParameters.getParameterCount(); }

tresult PLUGIN_API EditController::getParameterInfo(int32 paramIndex, ParameterInfo* info)
{
  if (info == nullptr)
    return kInvalidArgument;
  const Parameter* parameter = mParameters.getParameterByIndex(paramIndex);
  // kInvalidArgument is kept for a null out pointer; an index the container has no parameter for
  // answers kResultFalse.
  if (parameter == nullptr)
    return kResultFalse;
  *info = parameter->getInfo();
  return kResultTrue;
}

tresult PLUGIN_API EditController::getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string)
{
  if (string == nullptr)
    return kInvalidArgument;
  const Parameter* parameter = getParameterObject(id);
  if (parameter == nullptr)
    return kResultFalse;
  parameter->toString(valueNormalized, string);
  return kResultTrue;
}

tresult PLUGIN_API EditController::getParamValueByString(ParamID id, TChar* string, ParamValue* valueNormalized)
{
  if (string == nullptr || valueNormalized == nullptr)
    return kInvalidArgument;
  const Parameter* parameter = getParameterObject(id);
  if (parameter == nullptr)
    return kResultFalse;
  // The parameter parses the text into *valueNormalized; its success decides between kResultTrue
  // and kResultFalse.
  return parameter->fromString(string, *valueNormalized) ? kResultTrue : kResultFalse;
}

ParamValue PLUGIN_API EditController::normalizedParamToPlain(ParamID id, ParamValue valueNormalized)
{
  const Parameter* parameter = getParameterObject(id);
  return parameter != nullptr ? parameter->toPlain(valueNormalized) : valueNormalized;
}

ParamValue PLUGIN_API EditController::plainParamToNormalized(ParamID id, ParamValue plainValue)
{
  const Parameter* parameter = getParameterObject(id);
  return parameter != nullptr ? parameter->toNormalized(plainValue) : plainValue;
}

ParamValue PLUGIN_API EditController::getParamNormalized(ParamID id)
{
  const Parameter* parameter = getParameterObject(id);
  return parameter != nullptr ? parameter->getNormalized() : 0.0;
}

tresult PLUGIN_API EditController::setParamNormalized(ParamID id, ParamValue value)
{
  Parameter* parameter = getParameterObject(id);
  if (parameter == nullptr)
    return kResultFalse;
  parameter->setNormalized(value);
  return kResultTrue;
}

tresult PLUGIN_API EditController::setComponentHandler(IComponentHandler* handler)
{
  // Setting the same handler again keeps the held reference untouched; a different one, or null,
  // replaces it.
  if (handler != mComponentHandler.get())
    mComponentHandler = handler;
  return kResultTrue;
}

IPlugView* PLUGIN_API EditController::createView(FIDString) { return nullptr; }

tresult PLUGIN_API EditController::setKnobMode(KnobMode) { return kResultTrue; }

tresult PLUGIN_API EditController::openHelp(TBool) { return kResultFalse; }

tresult PLUGIN_API EditController::openAboutBox(TBool) { return kResultFalse; }

tresult PLUGIN_API EditController::connect(IConnectionPoint* other)
{
  if (other == nullptr)
    return kInvalidArgument;
  // A second connect is refused until disconnect with the same peer clears the first.
  if (mPeer)
    return kResultFalse;
  mPeer = other;
  return kResultOk;
}

tresult PLUGIN_API EditController::disconnect(IConnectionPoint* other)
{
  // Only the connected peer itself disconnects; any other pointer, or none held, answers
  // kResultFalse and keeps the link.
  if (!mPeer || other != mPeer.get())
    return kResultFalse;
  mPeer.reset();
  return kResultOk;
}

tresult PLUGIN_API EditController::notify(IMessage* message)
{
  // No message is handled; only a null one is told apart, as kInvalidArgument.
  return message == nullptr ? kInvalidArgument : kResultFalse;
}

tresult PLUGIN_API EditController::queryInterface(const TUID iid, void** obj)
{
  if (obj == nullptr)
    return kInvalidArgument;
  // IPluginBase is handed out through IEditController, so the pointer is the controller's even in
  // a subclass that also reaches IPluginBase through another base.
  if (answerInterface<IEditController>(iid, obj, this) || answerInterface<IEditController2>(iid, obj, this) ||
      answerInterface<IConnectionPoint>(iid, obj, this) ||
      answerInterface<IPluginBase, IEditController>(iid, obj, this))
    return kResultOk;
  return FObject::queryInterface(iid, obj);
}

tresult EditController::beginEdit(ParamID id)
{
  // The handler is the one setComponentHandler kept; after terminate it is gone, so every edit
  // answers kResultFalse.
  return mComponentHandler ? mComponentHandler->beginEdit(id) : kResultFalse;
}

tresult EditController::performEdit(ParamID id, ParamValue valueNormalized)
{
  return mComponentHandler ? mComponentHandler->performEdit(id, valueNormalized) : kResultFalse;
}

tresult EditController::endEdit(ParamID id)
{
  return mComponentHandler ? mComponentHandler->endEdit(id) : kResultFalse;
}
} // namespace Steinberg::Vst
