/*
 * Tests TestEffect, one object serving as component, audio processor, edit controller and unit
 * info. The fixture creates it with the creator's reference and initialises it with a host fake on
 * the stack. TearDown terminates it, requires release to return 0 and requires the host to hold no
 * reference, so each test must return every reference it takes. Buses, parameters and units exist
 * only between initialize and terminate.
 */
#include "tests/vst3sdk/HostFakes.h"
#include "tests/vst3sdk/TestEffect.h"
#include "vst3sdk/pluginterfaces/PluginFactory.h"

#include <gtest/gtest.h>

#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
class SingleComponentEffectTest : public ::testing::Test
{
protected:
  // ASSERT so a failed initialize stops the test before any bus or parameter query.
  void SetUp() override { ASSERT_EQ(mEffect->initialize(&mHost), kResultOk); }
  void TearDown() override
  {
    mEffect->terminate();
    EXPECT_EQ(mEffect->release(), 0u);
    EXPECT_EQ(mHost.references(), 0);
  }

  host_fakes::HostApplication mHost;
  // new gives the creator's reference, which TearDown's release must bring to 0.
  TestEffect* mEffect = new TestEffect;
};

// Every interface queryInterface hands out, each with one added reference and all
// resolving to the same object.
TEST_F(SingleComponentEffectTest, AnswersEachOfItsInterfacesOnOneObject)
{
  struct Expected
  {
    const char* name;
    const FUID& iid;
    void* pointer;
  };
  // FUnknown and IPluginBase are inherited through several bases, so each expected pointer is cast
  // along one path (via FObject, via IEditController). This fixes which subobject a query must
  // return.
  const Expected interfaces[] = {
    {"FUnknown", FUnknown::iid, static_cast<FUnknown*>(static_cast<FObject*>(mEffect))},
    {"IPluginBase", IPluginBase::iid, static_cast<IPluginBase*>(static_cast<IEditController*>(mEffect))},
    {"IComponent", IComponent::iid, static_cast<IComponent*>(mEffect)},
    {"IAudioProcessor", IAudioProcessor::iid, static_cast<IAudioProcessor*>(mEffect)},
    {"IProcessContextRequirements", IProcessContextRequirements::iid,
     static_cast<IProcessContextRequirements*>(mEffect)},
    {"IEditController", IEditController::iid, static_cast<IEditController*>(mEffect)},
    {"IEditController2", IEditController2::iid, static_cast<IEditController2*>(mEffect)},
    {"IUnitInfo", IUnitInfo::iid, static_cast<IUnitInfo*>(mEffect)},
  };
  for (const Expected& expected : interfaces)
  {
    void* obj = nullptr;
    ASSERT_EQ(mEffect->queryInterface(expected.iid.toTUID(), &obj), kResultOk) << expected.name;
    EXPECT_EQ(obj, expected.pointer) << expected.name;
    // 2 is the creator's reference plus the one the query added.
    EXPECT_EQ(mEffect->getRefCount(), 2) << expected.name;
    // Queried again through the interface itself, FUnknown is the same object.
    void* identity = nullptr;
    // Asking any returned interface for FUnknown must give the first entry's pointer, so every
    // interface resolves to the same object.
    static_cast<FUnknown*>(obj)->queryInterface(FUnknown::iid.toTUID(), &identity);
    EXPECT_EQ(identity, interfaces[0].pointer) << expected.name;
    static_cast<FUnknown*>(identity)->release();
    static_cast<FUnknown*>(obj)->release();
  }
}

TEST_F(SingleComponentEffectTest, OffersNoConnectionPointAndNothingUnknown)
{
  for (const FUID* iid : {&IConnectionPoint::iid, &IMidiMapping::iid, &IPluginFactory::iid})
  {
    void* obj = this;
    // Each refusal clears obj and adds no reference, as the count of 1 after the loop confirms.
    EXPECT_EQ(mEffect->queryInterface(iid->toTUID(), &obj), kNoInterface);
    EXPECT_EQ(obj, nullptr);
  }
  void* obj = this;
  EXPECT_EQ(mEffect->queryInterface(nullptr, &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(mEffect->queryInterface(IComponent::iid.toTUID(), nullptr), kInvalidArgument);
  EXPECT_EQ(mEffect->getRefCount(), 1);
}

TEST_F(SingleComponentEffectTest, KeepsTheHostContextWithOneReferenceAndRefusesASecondInitialise)
{
  EXPECT_EQ(mHost.references(), 1);
  EXPECT_EQ(mEffect->getHostContext(), static_cast<FUnknown*>(&mHost));

  host_fakes::HostApplication other;
  // A second initialize returns kResultFalse and takes no reference of the other host, while the
  // first setup stays in place.
  EXPECT_EQ(mEffect->initialize(&other), kResultFalse);
  EXPECT_EQ(other.references(), 0);
  EXPECT_EQ(mEffect->getBusCount(kAudio, kInput), 1);
  EXPECT_EQ(mEffect->getParameterCount(), 2);

  EXPECT_EQ(mEffect->terminate(), kResultOk);
  EXPECT_EQ(mHost.references(), 0);
  // terminate drops the host reference and empties the bus, parameter and unit lists.
  EXPECT_EQ(mEffect->getBusCount(kAudio, kInput), 0);
  EXPECT_EQ(mEffect->getParameterCount(), 0);
  EXPECT_EQ(mEffect->getUnitCount(), 0);
  // After terminate the effect can be initialised afresh.
  ASSERT_EQ(mEffect->initialize(&other), kResultOk);
  EXPECT_EQ(mEffect->getParameterCount(), 2);
  EXPECT_EQ(mEffect->getUnitCount(), 1);
  mEffect->terminate();
  EXPECT_EQ(other.references(), 0);
}

TEST(SingleComponentEffect, AnInitialiseWithoutContextStillCountsAsTheFirst)
{
  auto* effect = new TestEffect;
  // A null context still marks the effect as initialised, so the next call is refused.
  EXPECT_EQ(effect->initialize(nullptr), kResultOk);
  EXPECT_EQ(effect->initialize(nullptr), kResultFalse);
  EXPECT_EQ(effect->getBusCount(kAudio, kOutput), 1);
  effect->terminate();
  effect->release();
}

TEST_F(SingleComponentEffectTest, BusListsHoldTheAddedAudioBusesOnly)
{
  EXPECT_EQ(mEffect->getBusCount(kAudio, kInput), 1);
  EXPECT_EQ(mEffect->getBusCount(kAudio, kOutput), 1);
  EXPECT_EQ(mEffect->getBusCount(kEvent, kInput), 0);
  EXPECT_EQ(mEffect->getBusCount(kEvent, kOutput), 0);
  // Direction 2 is outside both lists and gives a count of 0, not an error.
  EXPECT_EQ(mEffect->getBusCount(kAudio, 2), 0);

  for (const auto& [direction, name] : {std::pair{kInput, u"Input"}, std::pair{kOutput, u"Output"}})
  {
    BusInfo info{};
    ASSERT_EQ(mEffect->getBusInfo(kAudio, direction, 0, &info), kResultTrue);
    EXPECT_EQ(info.mediaType, kAudio);
    EXPECT_EQ(info.direction, direction);
    EXPECT_EQ(info.channelCount, 2);
    EXPECT_EQ(std::u16string(info.name), name);
    EXPECT_EQ(info.busType, kMain);
    EXPECT_EQ(info.flags, BusInfo::kDefaultActive);
    // Buses start inactive although their flags carry kDefaultActive.
    EXPECT_FALSE(mEffect->getBusList(kAudio, direction)->at(0)->isActive());
  }
}

TEST_F(SingleComponentEffectTest, BusQueriesOutsideTheListsAreInvalid)
{
  BusInfo info{};
  EXPECT_EQ(mEffect->getBusInfo(kAudio, kInput, 1, &info), kInvalidArgument);
  EXPECT_EQ(mEffect->getBusInfo(kAudio, kInput, -1, &info), kInvalidArgument);
  EXPECT_EQ(mEffect->getBusInfo(kEvent, kInput, 0, &info), kInvalidArgument);
  EXPECT_EQ(mEffect->getBusInfo(kAudio, kInput, 0, nullptr), kInvalidArgument);
  EXPECT_EQ(mEffect->activateBus(kAudio, kOutput, 1, true), kInvalidArgument);
  EXPECT_EQ(mEffect->activateBus(kEvent, kInput, 0, true), kInvalidArgument);
  SpeakerArrangement arrangement = 0;
  EXPECT_EQ(mEffect->getBusArrangement(kOutput, 1, &arrangement), kInvalidArgument);
  EXPECT_EQ(mEffect->getBusArrangement(kOutput, -1, &arrangement), kInvalidArgument);
  EXPECT_EQ(mEffect->getBusArrangement(kOutput, 0, nullptr), kInvalidArgument);
  // Direction 5 is neither input nor output.
  EXPECT_EQ(mEffect->getBusArrangement(5, 0, &arrangement), kInvalidArgument);
}

TEST_F(SingleComponentEffectTest, ActivatesBuses)
{
  EXPECT_EQ(mEffect->activateBus(kAudio, kInput, 0, true), kResultTrue);
  EXPECT_TRUE(mEffect->getBusList(kAudio, kInput)->at(0)->isActive());
  EXPECT_EQ(mEffect->activateBus(kAudio, kInput, 0, false), kResultTrue);
  EXPECT_FALSE(mEffect->getBusList(kAudio, kInput)->at(0)->isActive());
}

TEST_F(SingleComponentEffectTest, DefaultBusArrangementsSetTheExistingBuses)
{
  SpeakerArrangement mono = SpeakerArr::kMono;
  SpeakerArrangement arrangement = 0;
  // One mono arrangement per side matches the one existing bus on each side; the output's
  // channelCount follows it, becoming 1.
  ASSERT_EQ(mEffect->setBusArrangements(&mono, 1, &mono, 1), kResultTrue);
  ASSERT_EQ(mEffect->getBusArrangement(kInput, 0, &arrangement), kResultTrue);
  EXPECT_EQ(arrangement, SpeakerArr::kMono);
  ASSERT_EQ(mEffect->getBusArrangement(kOutput, 0, &arrangement), kResultTrue);
  EXPECT_EQ(arrangement, SpeakerArr::kMono);
  BusInfo info{};
  mEffect->getBusInfo(kAudio, kOutput, 0, &info);
  EXPECT_EQ(info.channelCount, 1);

  SpeakerArrangement two[] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
  // Two input arrangements for one bus give kResultFalse, while a negative count or a null array
  // with a count gives kInvalidArgument. None of these changes the stored mono arrangement.
  EXPECT_EQ(mEffect->setBusArrangements(two, 2, two, 1), kResultFalse);
  EXPECT_EQ(mEffect->setBusArrangements(two, -1, two, 1), kInvalidArgument);
  EXPECT_EQ(mEffect->setBusArrangements(nullptr, 1, two, 1), kInvalidArgument);
  EXPECT_EQ(mEffect->setBusArrangements(two, 1, nullptr, 1), kInvalidArgument);
  mEffect->getBusArrangement(kInput, 0, &arrangement);
  EXPECT_EQ(arrangement, SpeakerArr::kMono);

  // Empty arrays with zero counts are accepted.
  EXPECT_EQ(mEffect->setBusArrangements(nullptr, 0, nullptr, 0), kResultTrue);
}

TEST_F(SingleComponentEffectTest, ProcessingDefaults)
{
  EXPECT_EQ(mEffect->canProcessSampleSize(kSample32), kResultTrue);
  EXPECT_EQ(mEffect->canProcessSampleSize(kSample64), kResultFalse);
  EXPECT_EQ(mEffect->getLatencySamples(), 0u);
  EXPECT_EQ(mEffect->getTailSamples(), kNoTail);
  EXPECT_EQ(mEffect->getProcessContextRequirements(), 0u);
  EXPECT_EQ(mEffect->setProcessing(true), kNotImplemented);
  EXPECT_EQ(mEffect->process(nullptr), kNotImplemented);
  EXPECT_EQ(mEffect->setActive(true), kResultOk);
  TUID classId{};
  EXPECT_EQ(mEffect->getControllerClassId(classId), kNotImplemented);
  EXPECT_EQ(mEffect->setIoMode(kSimple), kNotImplemented);
  EXPECT_EQ(mEffect->getRoutingInfo(nullptr, nullptr), kNotImplemented);
  EXPECT_EQ(static_cast<IComponent*>(mEffect)->getState(nullptr), kNotImplemented);
  EXPECT_EQ(static_cast<IEditController*>(mEffect)->getState(nullptr), kNotImplemented);
  EXPECT_EQ(mEffect->setComponentState(nullptr), kNotImplemented);
  EXPECT_EQ(mEffect->createView(ViewType::kEditor), nullptr);
}

TEST_F(SingleComponentEffectTest, SetupProcessingStoresAnAcceptedSetupOnly)
{
  // Before any setupProcessing call the stored setup is 32-bit, 1024 samples per block, 44100 Hz.
  const ProcessSetup initial = mEffect->getProcessSetup();
  EXPECT_EQ(initial.symbolicSampleSize, kSample32);
  EXPECT_EQ(initial.maxSamplesPerBlock, 1024);
  EXPECT_EQ(initial.sampleRate, 44100.0);

  ProcessSetup setup{kOffline, kSample32, 512, 96000.0};
  ASSERT_EQ(mEffect->setupProcessing(&setup), kResultOk);
  EXPECT_EQ(mEffect->getProcessSetup().processMode, kOffline);
  EXPECT_EQ(mEffect->getProcessSetup().maxSamplesPerBlock, 512);
  EXPECT_EQ(mEffect->getProcessSetup().sampleRate, 96000.0);

  ProcessSetup refused{kRealtime, kSample64, 64, 48000.0};
  // A 64-bit setup, a sample size canProcessSampleSize also refuses, is rejected whole; the stored
  // rate stays 96000.
  EXPECT_EQ(mEffect->setupProcessing(&refused), kResultFalse);
  EXPECT_EQ(mEffect->getProcessSetup().sampleRate, 96000.0);
  EXPECT_EQ(mEffect->setupProcessing(nullptr), kInvalidArgument);
}

TEST_F(SingleComponentEffectTest, ParametersReachTheHostThroughTheController)
{
  ASSERT_EQ(mEffect->getParameterCount(), 2);
  ParameterInfo info{};
  ASSERT_EQ(mEffect->getParameterInfo(0, &info), kResultTrue);
  // The first parameter has id 0x10000 and one step, an on/off switch whose strings are tested
  // below.
  EXPECT_EQ(info.id, 0x10000u);
  EXPECT_EQ(info.stepCount, 1);
  ASSERT_EQ(mEffect->getParameterInfo(1, &info), kResultTrue);
  EXPECT_EQ(info.id, TestEffect::kLevelId);
  EXPECT_EQ(mEffect->getParameterInfo(2, &info), kResultFalse);
  EXPECT_EQ(mEffect->getParameterInfo(0, nullptr), kInvalidArgument);

  EXPECT_EQ(mEffect->getParamNormalized(TestEffect::kLevelId), 0.5);
  EXPECT_EQ(mEffect->setParamNormalized(TestEffect::kLevelId, 0.8), kResultTrue);
  EXPECT_EQ(mEffect->getParamNormalized(TestEffect::kLevelId), 0.8);
  // An unknown id is refused on set and reads back as 0.0.
  EXPECT_EQ(mEffect->setParamNormalized(99, 0.8), kResultFalse);
  EXPECT_EQ(mEffect->getParamNormalized(99), 0.0);

  String128 text{};
  ASSERT_EQ(mEffect->getParamStringByValue(0x10000, 1.0, text), kResultTrue);
  EXPECT_EQ(std::u16string(text), u"on");
  EXPECT_EQ(mEffect->getParamStringByValue(99, 1.0, text), kResultFalse);
  EXPECT_EQ(mEffect->getParamStringByValue(0x10000, 1.0, nullptr), kInvalidArgument);

  char16 off[] = u"off";
  ParamValue value = -1.0;
  ASSERT_EQ(mEffect->getParamValueByString(0x10000, off, &value), kResultTrue);
  EXPECT_EQ(value, 0.0);
  char16 unknown[] = u"maybe";
  EXPECT_EQ(mEffect->getParamValueByString(0x10000, unknown, &value), kResultFalse);
  EXPECT_EQ(mEffect->getParamValueByString(99, off, &value), kResultFalse);
  EXPECT_EQ(mEffect->getParamValueByString(0x10000, nullptr, &value), kInvalidArgument);
  EXPECT_EQ(mEffect->getParamValueByString(0x10000, off, nullptr), kInvalidArgument);

  // For the switch, normalized 0.7 gives plain 1.0; an unknown id passes the value through
  // unchanged both ways.
  EXPECT_EQ(mEffect->normalizedParamToPlain(0x10000, 0.7), 1.0);
  EXPECT_EQ(mEffect->plainParamToNormalized(0x10000, 1.0), 1.0);
  EXPECT_EQ(mEffect->normalizedParamToPlain(99, 0.7), 0.7);
  EXPECT_EQ(mEffect->plainParamToNormalized(99, 3.0), 3.0);
}

TEST_F(SingleComponentEffectTest, UnitsAndProgramListQueries)
{
  ASSERT_EQ(mEffect->getUnitCount(), 1);
  UnitInfo unit{};
  ASSERT_EQ(mEffect->getUnitInfo(0, &unit), kResultTrue);
  EXPECT_EQ(unit.id, kRootUnitId);
  EXPECT_EQ(unit.parentUnitId, kNoParentUnitId);
  EXPECT_EQ(unit.programListId, kNoProgramListId);
  EXPECT_EQ(std::u16string(unit.name), u"Root");
  EXPECT_EQ(mEffect->getUnitInfo(1, &unit), kResultFalse);
  EXPECT_EQ(mEffect->getUnitInfo(-1, &unit), kResultFalse);
  EXPECT_EQ(mEffect->getUnitInfo(0, nullptr), kInvalidArgument);

  EXPECT_EQ(mEffect->getProgramListCount(), 0);
  ProgramListInfo list{};
  EXPECT_EQ(mEffect->getProgramListInfo(0, &list), kResultFalse);
  String128 name{};
  EXPECT_EQ(mEffect->getProgramName(0, 0, name), kResultFalse);
  EXPECT_EQ(mEffect->getSelectedUnit(), kRootUnitId);
  // Id 3 is accepted and read back although the only unit listed is the root.
  EXPECT_EQ(mEffect->selectUnit(3), kResultTrue);
  EXPECT_EQ(mEffect->getSelectedUnit(), 3);
  UnitID busUnit = 7;
  // No unit is mapped to a bus, so the call fails.
  EXPECT_EQ(mEffect->getUnitByBus(kAudio, kInput, 0, 0, &busUnit), kResultFalse);
}

TEST_F(SingleComponentEffectTest, KeepsTheComponentHandlerWithOneReference)
{
  host_fakes::ComponentHandler first;
  host_fakes::ComponentHandler second;
  // Without a handler, edits return kResultFalse.
  EXPECT_EQ(mEffect->beginEdit(1), kResultFalse);

  ASSERT_EQ(mEffect->setComponentHandler(&first), kResultTrue);
  ASSERT_EQ(mEffect->setComponentHandler(&first), kResultTrue);
  // Setting the same handler twice still leaves it with one reference.
  EXPECT_EQ(first.references(), 1);
  EXPECT_EQ(mEffect->getComponentHandler(), &first);

  EXPECT_EQ(mEffect->beginEdit(4), kResultOk);
  EXPECT_EQ(mEffect->performEdit(4, 0.25), kResultOk);
  EXPECT_EQ(mEffect->endEdit(4), kResultOk);
  const std::vector<host_fakes::ComponentHandler::Call> expected = {{'b', 4, 0.0}, {'p', 4, 0.25}, {'e', 4, 0.0}};
  EXPECT_EQ(first.calls, expected);

  ASSERT_EQ(mEffect->setComponentHandler(&second), kResultTrue);
  // Replacing the handler releases the old one; setting null releases the current one.
  EXPECT_EQ(first.references(), 0);
  EXPECT_EQ(second.references(), 1);
  ASSERT_EQ(mEffect->setComponentHandler(nullptr), kResultTrue);
  EXPECT_EQ(second.references(), 0);
  EXPECT_EQ(mEffect->performEdit(4, 0.5), kResultFalse);

  ASSERT_EQ(mEffect->setComponentHandler(&first), kResultTrue);
  // terminate also releases the handler.
  mEffect->terminate();
  EXPECT_EQ(first.references(), 0);
}

TEST_F(SingleComponentEffectTest, ControllerExtrasAnswerAsTheSdkDoes)
{
  EXPECT_EQ(mEffect->setKnobMode(2), kResultTrue);
  EXPECT_EQ(mEffect->openHelp(true), kResultFalse);
  EXPECT_EQ(mEffect->openAboutBox(false), kResultFalse);

  // The connection point is reachable from C++ only; it holds one peer at a time.
  IConnectionPoint* self = mEffect;
  EXPECT_EQ(self->connect(nullptr), kInvalidArgument);
  auto* peer = new TestEffect;
  EXPECT_EQ(self->connect(peer), kResultOk);
  // connect takes a reference on the peer: its creator's plus this one.
  EXPECT_EQ(peer->getRefCount(), 2);
  EXPECT_EQ(self->connect(peer), kResultFalse);
  // Disconnecting anything but the connected peer fails and keeps the connection.
  EXPECT_EQ(self->disconnect(self), kResultFalse);
  EXPECT_EQ(self->disconnect(peer), kResultOk);
  EXPECT_EQ(peer->getRefCount(), 1);
  EXPECT_EQ(self->notify(nullptr), kInvalidArgument);
  // Drops the creator's reference to the peer, which the disconnect above left as its only one.
  peer->release();
}
} // namespace
