/*
 * Implements the combined component, processor and controller. Bus queries from the host reach the
 * two audio bus lists through getBusList, which answers null for non-audio types and unknown
 * directions, so those requests end as zero counts or kInvalidArgument. Interface requests for the
 * component and processor interfaces are answered here, and all others are passed to the
 * controller. Terminate drops the buses before the controller's terminate runs. Several processing
 * and state entry points answer kNotImplemented and are left for a derived plug-in to override.
 */
#include "vst3sdk/SingleComponentEffect.h"

namespace Steinberg::Vst
{
tresult PLUGIN_API SingleComponentEffect::initialize(FUnknown* context)
{
  return EditControllerEx1::initialize(context);
}

tresult PLUGIN_API SingleComponentEffect::terminate()
{
  // The buses go first, so a later initialize starts with both lists empty.
  removeAudioBusses();
  return EditControllerEx1::terminate();
}

tresult PLUGIN_API SingleComponentEffect::getControllerClassId(TUID) { return kNotImplemented; }

tresult PLUGIN_API SingleComponentEffect::setIoMode(IoMode) { return kNotImplemented; }

int32 PLUGIN_API SingleComponentEffect::getBusCount(MediaType type, BusDirection dir)
{
  const BusList* buses = getBusList(type, dir);
  // Zero for event buses, since getBusList gives null for them.
  return buses != nullptr ? buses->size() : 0;
}

tresult PLUGIN_API SingleComponentEffect::getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo* bus)
{
  BusList* buses = getBusList(type, dir);
  // A null from at, like a null list, answers kInvalidArgument.
  const AudioBus* found = buses != nullptr ? buses->at(index) : nullptr;
  if (found == nullptr || bus == nullptr)
    return kInvalidArgument;
  // The request's type and direction are written first, then the bus fills in its own fields.
  bus->mediaType = type;
  bus->direction = dir;
  found->getInfo(*bus);
  return kResultTrue;
}

tresult PLUGIN_API SingleComponentEffect::getRoutingInfo(RoutingInfo*, RoutingInfo*) { return kNotImplemented; }

tresult PLUGIN_API SingleComponentEffect::activateBus(MediaType type, BusDirection dir, int32 index, TBool state)
{
  BusList* buses = getBusList(type, dir);
  AudioBus* found = buses != nullptr ? buses->at(index) : nullptr;
  if (found == nullptr)
    return kInvalidArgument;
  // Any non-zero TBool counts as active.
  found->setActive(state != 0);
  return kResultTrue;
}

// Activation is accepted without any change of state.
tresult PLUGIN_API SingleComponentEffect::setActive(TBool) { return kResultOk; }

tresult SingleComponentEffect::restoreComponentState(IBStream*) { return kNotImplemented; }

tresult SingleComponentEffect::saveComponentState(IBStream*) { return kNotImplemented; }

tresult PLUGIN_API SingleComponentEffect::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                             SpeakerArrangement* outputs, int32 numOuts)
{
  // Null arrays are accepted only with zero counts.
  if (numIns < 0 || numOuts < 0 || (numIns > 0 && inputs == nullptr) || (numOuts > 0 && outputs == nullptr))
    return kInvalidArgument;
  // Checked before any write, so a refused call changes no arrangement; passing fewer arrangements
  // than there are buses leaves the remaining buses as they were.
  if (numIns > mAudioInputs.size() || numOuts > mAudioOutputs.size())
    return kResultFalse;
  for (int32 index = 0; index < numIns; ++index)
    mAudioInputs.at(index)->setArrangement(inputs[index]);
  for (int32 index = 0; index < numOuts; ++index)
    mAudioOutputs.at(index)->setArrangement(outputs[index]);
  return kResultTrue;
}

tresult PLUGIN_API SingleComponentEffect::getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement* arr)
{
  BusList* buses = getBusList(kAudio, dir);
  const AudioBus* found = buses != nullptr ? buses->at(index) : nullptr;
  if (found == nullptr || arr == nullptr)
    return kInvalidArgument;
  *arr = found->getArrangement();
  return kResultTrue;
}

tresult PLUGIN_API SingleComponentEffect::canProcessSampleSize(int32 symbolicSampleSize)
{
  // Only kSample32 is accepted; a 64-bit request gets kResultFalse, and setupProcessing then
  // refuses it as well.
  return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

uint32 PLUGIN_API SingleComponentEffect::getLatencySamples() { return 0; }

tresult PLUGIN_API SingleComponentEffect::setupProcessing(ProcessSetup* setup)
{
  if (setup == nullptr)
    return kInvalidArgument;
  // The check goes through the virtual call, so a derived class that accepts 64-bit samples also
  // gets those setups stored.
  if (canProcessSampleSize(setup->symbolicSampleSize) != kResultTrue)
    return kResultFalse;
  mProcessSetup = *setup;
  return kResultOk;
}

tresult PLUGIN_API SingleComponentEffect::setProcessing(TBool) { return kNotImplemented; }

tresult PLUGIN_API SingleComponentEffect::process(ProcessData*) { return kNotImplemented; }

uint32 PLUGIN_API SingleComponentEffect::getTailSamples() { return kNoTail; }

uint32 PLUGIN_API SingleComponentEffect::getProcessContextRequirements() { return 0; }

tresult PLUGIN_API SingleComponentEffect::queryInterface(const TUID iid, void** obj)
{
  if (obj == nullptr)
    return kInvalidArgument;
  // Checked before the controller's interfaces are consulted, so the request fails even if a base
  // offers it.
  if (iidEqual(iid, IConnectionPoint::iid.toTUID()))
    return noInterface(obj);
  if (answerInterface<IComponent>(iid, obj, this) || answerInterface<IAudioProcessor>(iid, obj, this) ||
      answerInterface<IProcessContextRequirements>(iid, obj, this))
    return kResultOk;
  // Anything else is left to the controller's queryInterface.
  return EditControllerEx1::queryInterface(iid, obj);
}

AudioBus* SingleComponentEffect::addAudioInput(const TChar* name, SpeakerArrangement arrangement, BusType busType,
                                               uint32 flags)
{
  return &mAudioInputs.append(AudioBus(name, busType, flags, arrangement));
}

AudioBus* SingleComponentEffect::addAudioOutput(const TChar* name, SpeakerArrangement arrangement, BusType busType,
                                                uint32 flags)
{
  return &mAudioOutputs.append(AudioBus(name, busType, flags, arrangement));
}

void SingleComponentEffect::removeAudioBusses()
{
  mAudioInputs.clear();
  mAudioOutputs.clear();
}

BusList* SingleComponentEffect::getBusList(MediaType type, BusDirection dir)
{
  if (type != kAudio)
    return nullptr;
  if (dir == kInput)
    return &mAudioInputs;
  return dir == kOutput ? &mAudioOutputs : nullptr;
}
} // namespace Steinberg::Vst
