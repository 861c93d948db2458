// Calls the objects as a C host does: through the raw method tables, by the slot
// numbers of the published C interface, with the object as first argument. A
// method declared out of order would answer another call here.
#include "tests/vst3sdk/HostFakes.h"
#include "tests/vst3sdk/TestEffect.h"
#include "vst3sdk/CPluginFactory.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// Reads the object's first word as its method table and calls entry `slot` as a free function with
// the object first. Result and Arguments must match that slot's signature exactly, so each call
// spells them out.
template <class Result, class... Arguments> Result CallSlot(void* object, int slot, Arguments... arguments)
{
  using Method = Result(PLUGIN_API*)(void*, Arguments...);
  void** table = *static_cast<void***>(object);
  return reinterpret_cast<Method>(table[slot])(object, arguments...);
}

template <class Interface> void* InterfaceOf(FUnknown* object)
{
  void* found = nullptr;
  // A successful query adds a reference, and the test gives each one back by calling release
  // through slot 2.
  EXPECT_EQ(object->queryInterface(Interface::iid.toTUID(), &found), kResultOk);
  return found;
}

TEST(VtableOrder, ComponentProcessorAndControllerSlots)
{
  // Created with new and left with one reference at the end, so the final release destroys it.
  auto* effect = new TestEffect;
  host_fakes::HostApplication host;
  // Going through FObject gives the conversion to FUnknown a single path.
  FUnknown* unknown = static_cast<FObject*>(effect);

  void* component = InterfaceOf<IComponent>(unknown);
  // Slot 2 is release, and each interface's own methods start at slot 3.
  ASSERT_EQ((CallSlot<tresult, FUnknown*>(component, 3, &host)), kResultOk);               // initialize
  // TestEffect added one audio output, and its stereo input reports two channels.
  EXPECT_EQ((CallSlot<int32, MediaType, BusDirection>(component, 7, kAudio, kOutput)), 1); // getBusCount
  BusInfo bus{};
  EXPECT_EQ((CallSlot<tresult, MediaType, BusDirection, int32, BusInfo*>(component, 8, kAudio, kInput, 0, &bus)),
            kResultTrue); // getBusInfo
  EXPECT_EQ(bus.channelCount, 2);
  EXPECT_EQ((CallSlot<tresult, MediaType, BusDirection, int32, TBool>(component, 10, kAudio, kInput, 0, TBool{1})),
            kResultTrue);                                                    // activateBus
  EXPECT_EQ((CallSlot<tresult, TBool>(component, 11, TBool{1})), kResultOk); // setActive

  void* processor = InterfaceOf<IAudioProcessor>(unknown);
  SpeakerArrangement arrangement = 0;
  EXPECT_EQ((CallSlot<tresult, BusDirection, int32, SpeakerArrangement*>(processor, 4, kOutput, 0, &arrangement)),
            kResultTrue); // getBusArrangement
  EXPECT_EQ(arrangement, SpeakerArr::kStereo);
  // 64-bit samples are refused with kResultFalse.
  EXPECT_EQ((CallSlot<tresult, int32>(processor, 5, kSample64)), kResultFalse); // canProcessSampleSize
  // Fields in order: process mode, sample size, maximum block size, sample rate. The block size is
  // read back through the effect.
  ProcessSetup setup{kRealtime, kSample32, 256, 48000.0};
  EXPECT_EQ((CallSlot<tresult, ProcessSetup*>(processor, 7, &setup)), kResultOk); // setupProcessing
  EXPECT_EQ(effect->getProcessSetup().maxSamplesPerBlock, 256);
  EXPECT_EQ((CallSlot<uint32>(processor, 10)), kNoTail); // getTailSamples

  void* controller = InterfaceOf<IEditController>(unknown);
  // Two parameters: bypass at index 0 and Level at index 1.
  EXPECT_EQ((CallSlot<int32>(controller, 8)), 2); // getParameterCount
  ParameterInfo info{};
  EXPECT_EQ((CallSlot<tresult, int32, ParameterInfo*>(controller, 9, 1, &info)), kResultTrue); // getParameterInfo
  EXPECT_EQ(info.id, TestEffect::kLevelId);
  EXPECT_EQ((CallSlot<tresult, ParamID, ParamValue>(controller, 15, TestEffect::kLevelId, 0.125)),
            kResultTrue);                                                                  // setParamNormalized
  // Reading back after the set checks that slots 14 and 15 reach the matching methods.
  EXPECT_EQ((CallSlot<ParamValue, ParamID>(controller, 14, TestEffect::kLevelId)), 0.125); // getParamNormalized
  host_fakes::ComponentHandler handler;
  EXPECT_EQ((CallSlot<tresult, IComponentHandler*>(controller, 16, &handler)), kResultTrue); // setComponentHandler
  // setComponentHandler keeps one reference to the handler.
  EXPECT_EQ(handler.references(), 1);

  void* units = InterfaceOf<IUnitInfo>(unknown);
  EXPECT_EQ((CallSlot<int32>(units, 3)), 1); // getUnitCount

  // terminate drops the handler and host references, so both fakes count 0 afterwards. Releasing
  // the four interface pointers leaves the effect with the one reference from new.
  EXPECT_EQ((CallSlot<tresult>(component, 4)), kResultOk); // terminate
  for (void* held : {component, processor, controller, units})
    CallSlot<uint32>(held, 2); // release
  EXPECT_EQ(handler.references(), 0);
  EXPECT_EQ(host.references(), 0);
  EXPECT_EQ(effect->getRefCount(), 1);
  effect->release();
}

// The factory's create function returns a new effect carrying the reference it was born with.
FUnknown* CreateTestEffect(void*) { return static_cast<FObject*>(new TestEffect); }

TEST(VtableOrder, FactorySlots)
{
  PFactoryInfo factoryInfo{};
  factoryInfo.flags = PFactoryInfo::kUnicode;
  auto* factory = new CPluginFactory(factoryInfo);
  PClassInfo2 classInfo{};
  classInfo.cid[0] = 1;
  ASSERT_TRUE(factory->registerClass(&classInfo, &CreateTestEffect));
  void* object = static_cast<IPluginFactory*>(factory);

  PFactoryInfo info{};
  EXPECT_EQ((CallSlot<tresult, PFactoryInfo*>(object, 3, &info)), kResultOk); // getFactoryInfo
  EXPECT_EQ(info.flags, PFactoryInfo::kUnicode);
  EXPECT_EQ((CallSlot<int32>(object, 4)), 1); // countClasses
  void* instance = nullptr;
  // Asked for IAudioProcessor, createInstance returns that interface with one reference, so one
  // release answers 0.
  EXPECT_EQ((CallSlot<tresult, FIDString, FIDString, void**>(object, 6, classInfo.cid, IAudioProcessor::iid.toTUID(),
                                                             &instance)),
            kResultOk); // createInstance
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ((CallSlot<uint32>(instance, 2)), 0u); // release destroys it
  PClassInfoW wide{};
  EXPECT_EQ((CallSlot<tresult, int32, PClassInfoW*>(object, 8, 0, &wide)), kResultOk); // getClassInfoUnicode
  // setHostContext answers kNotImplemented, even for null.
  EXPECT_EQ((CallSlot<tresult, FUnknown*>(object, 9, nullptr)), kNotImplemented);      // setHostContext
  // Releasing the factory's only reference answers 0 and frees it.
  EXPECT_EQ((CallSlot<uint32>(object, 2)), 0u);
}
} // namespace
