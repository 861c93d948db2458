/*
 * Checks the module's registration export against a recording host. The success test compares the
 * whole ordered log of description calls with the list that ComponentCalls and DescriptionCalls
 * build. The failure tests first make chosen calls fail through the call log's FailCall, then call
 * Register. Each failure case then checks the answer, the assertions collected by the host
 * services, whether the effect was added, whether the finishing calls were made, and the pair of
 * traces a caught exception leaves. The remaining tests cover a failing name, a failure in the
 * second component only, the module's other exports, and a host whose queries throw during
 * startup.
 */
#include "aaxsdk/AAX_Errors.h"
#include "tests/aax/LoadedAaxModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

using AaxRegistration = LoadedAaxModule;

// What the host receives for one component: placeholders for the MIDI nodes it has
// none of, the transport node, the audio fields, its private data and state port,
// then its properties and render callback.
std::vector<std::string> ComponentCalls(int index, const std::string& stem, const std::string& nativeId,
                                        const std::string& audioSuiteId)
{
  // Expected lines use the same prefixes the recording descriptors log, "component N " for the
  // component and "properties N AddProperty " for its property map.
  const std::string component = "component " + std::to_string(index) + " ";
  const std::string properties = "properties " + std::to_string(index) + " AddProperty ";
  std::vector<std::string> calls = {"effect 0 NewComponentDescriptor = component " + std::to_string(index)};
  // The log order is fixed, not sorted: private fields 6, 4 and 5 come first, then the transport
  // node at field 7, then private fields 8 to 22.
  for (int field : {6, 4, 5})
    calls.push_back(component + "AddPrivateData field " + std::to_string(field) + " size 4 options 0");
  calls.push_back(component + "AddMIDINode field 7 type 3 \"Transport\" mask 0xFFFF");
  for (int field = 8; field <= 22; ++field)
    calls.push_back(component + "AddPrivateData field " + std::to_string(field) + " size 4 options 0");
  // Fields 24 and 23 also appear in that order, 24 with size 4 before 23 with size 8, and the
  // data-in port at 25 comes last.
  for (const char* call : {"AddAudioIn field 0", "AddAudioOut field 1", "AddAudioBufferLength field 2",
                           "AddClock field 3", "AddPrivateData field 24 size 4 options 0",
                           "AddPrivateData field 23 size 8 options 0", "AddDataInPort field 25 size 8 type 1"})
    calls.push_back(component + call);
  calls.push_back(component + "NewPropertyMap = properties " + std::to_string(index));
  // Each property is logged as its ID and then its value as HexNumber prints it, with no leading
  // zeros, so the mono stem 0x00000001 reads "0x1" and the stereo stem 0x00010002 reads "0x10002".
  for (const std::string& property : std::vector<std::string>{
         "56 0x0", "51 " + stem, "52 " + stem, std::string("60 0x1"), std::string("300 0x1"), std::string("306 0x1"),
         std::string("11 0x5162776B"), std::string("12 0x4D565431"), "13 " + nativeId, "14 " + audioSuiteId})
    calls.push_back(properties + property);
  // The process-proc line names the property map logged just before it, and the component is added
  // to effect 0 only after that line.
  calls.push_back(component + "AddProcessProc_Native proc set properties " + std::to_string(index) +
                  " init none background none");
  calls.push_back("effect 0 AddComponent component " + std::to_string(index));
  return calls;
}

// Lists the full log of a successful registration: the descriptor and its name, component 0 and
// then component 1, both proc pointers, the effect itself, and the manufacturer name and package
// version last.
std::vector<std::string> DescriptionCalls()
{
  std::vector<std::string> calls = {"NewDescriptor = effect 0", "effect 0 AddName \"MORVANTE\"",
                                    "AddPackageName \"MORVANTE\"", "effect 0 AddCategory 0x0"};
  // Component 0 is the mono one and component 1 the stereo one, the same indices MakeInstance
  // takes; each gets its own stem and its own pair of IDs.
  for (const auto& component :
       {ComponentCalls(0, "0x1", "0x49454631", "0x49454131"), ComponentCalls(1, "0x10002", "0x49454632", "0x49454132")})
    calls.insert(calls.end(), component.begin(), component.end());
  for (const char* call : {"effect 0 AddProcPtr 0 set", "effect 0 AddProcPtr 1 set",
                           "AddEffect \"example.quillbrookworks.aax.MORVANTE\" effect 0",
                           "SetManufacturerName \"Quillbrook Works\"", "SetPackageVersion 0x10000"})
    calls.push_back(call);
  return calls;
}

TEST_F(AaxRegistration, DescribesTheEffectCallByCallInOrder)
{
  // Register passes &mDefinition, so a successful registration must leave it equal to the
  // definition the collection recorded.
  ASSERT_EQ(Register(), ACF_OK);
  EXPECT_EQ(mHost.Collection().Log().Calls(), DescriptionCalls());
  EXPECT_EQ(mDefinition, mHost.Collection().PluginDefinition());
  EXPECT_THAT(mHost.HostServices().Assertions(), IsEmpty());

  const RecordingCollection& collection = mHost.Collection();
  ASSERT_EQ(collection.Effects().size(), 1u);
  EXPECT_EQ(collection.Effects()[0].first, "example.quillbrookworks.aax.MORVANTE");
  EXPECT_EQ(collection.ManufacturerName(), "Quillbrook Works");
  EXPECT_EQ(collection.PackageVersion(), 0x10000u);
  EXPECT_THAT(collection.PackageNames(), ElementsAre("MORVANTE"));
  EXPECT_THAT(Effect().Names(), ElementsAre("MORVANTE"));
  // The two procs added as AddProcPtr 0 and 1 must come back as non-null function pointers of
  // their own types.
  EXPECT_NE(Effect().ProcPtr<AAX_CCreateEffectParametersProc>(kAAX_ProcPtrID_Create_EffectParameters), nullptr);
  EXPECT_NE(Effect().ProcPtr<AAX_CCreateEffectGUIProc>(kAAX_ProcPtrID_Create_EffectGUI), nullptr);
}

// Describes one failure case: mFailures pairs an operation name with the result every call of it
// answers, and mAssertions counts the host assertions expected, each with the note "err ==
// AAX_SUCCESS".
struct FailureCase
{
  const char* mName;
  std::vector<std::pair<const char*, AAX_Result>> mFailures;
  AAX_Result mAnswer;
  const char* mTracedAnswer; // as the traces name it; empty for success
  int mAssertions;
  bool mEffectAdded;
  bool mFinished; // manufacturer name and package version set
};

// The host's traces as "priority message".
std::vector<std::string> TraceLines(const RecordingHostServices& hostServices)
{
  std::vector<std::string> lines;
  for (const auto& trace : hostServices.Traces())
    lines.push_back(std::to_string(trace.mPriority) + " " + trace.mMessage);
  return lines;
}

// A failed registration, as the host's traces tell it: the result raised as an
// exception (normal priority), then caught at the registration (high priority).
std::vector<std::string> FailureTraces(const std::string& result)
{
  // Both lines carry the same result text, so one string per case gives both expected traces.
  return {"67108864 AAX_CheckedResult - throwing " + result, "134217728 AAXRegisterPlugin exception caught: " + result};
}

void PrintTo(const FailureCase& failure, std::ostream* stream) { *stream << failure.mName; }

// These two results combine to kFailA: -20001 is ~20000 and -20006 is ~20005, and every bit of
// 20000 is also set in 20005. So ~20000 | ~20005 = ~(20000 & 20005) = ~20000 = -20001. That is why
// NameAndCategory traces kFailAText.
constexpr AAX_Result kFailA = -20001;
constexpr AAX_Result kFailB = -20006;
// The answers as the traces name them.
constexpr const char* kFailAText = "AAX_ERROR_INVALID_PARAMETER_ID (-20001)";
constexpr const char* kFailBText = "AAX_ERROR_INVALID_CHUNK_INDEX (-20006)";
constexpr const char* kNullObjectText = "AAX_ERROR_NULL_OBJECT (-20004)";

// Failing a call that makes an object (NewDescriptor, NewComponentDescriptor or NewPropertyMap)
// gives a null object, so those cases answer AAX_ERROR_NULL_OBJECT instead of the failed result.
// Failing AddPackageName, SetManufacturerName or SetPackageVersion still registers successfully.
const FailureCase kFailureCases[] = {
  {"NoEffectDescriptor", {{"NewDescriptor", kFailA}}, AAX_ERROR_NULL_OBJECT, kNullObjectText, 0, false, false},
  {"Name", {{"AddName", kFailA}}, kFailA, kFailAText, 3, false, true},
  {"NameAndCategory", {{"AddName", kFailA}, {"AddCategory", kFailB}}, kFailA | kFailB, kFailAText, 3, false, true},
  {"ProcPtr", {{"AddProcPtr", kFailB}}, kFailB, kFailBText, 1, false, true},
  {"EffectAddition", {{"AddEffect", kFailB}}, kFailB, kFailBText, 1, false, true},
  {"PackageName", {{"AddPackageName", kFailA}}, AAX_SUCCESS, "", 0, true, true},
  {"ManufacturerName", {{"SetManufacturerName", kFailA}}, AAX_SUCCESS, "", 0, true, true},
  {"PackageVersion", {{"SetPackageVersion", kFailA}}, AAX_SUCCESS, "", 0, true, true},
  {"ComponentRegistration", {{"AddPrivateData", kFailB}}, kFailB, kFailBText, 0, false, false},
  {"MissingComponentDescriptor",
   {{"NewComponentDescriptor", kFailA}},
   AAX_ERROR_NULL_OBJECT,
   kNullObjectText,
   0,
   false,
   false},
  {"MissingPropertyMap", {{"NewPropertyMap", kFailA}}, AAX_ERROR_NULL_OBJECT, kNullObjectText, 0, false, false},
};

class AaxRegistrationFailures : public LoadedAaxModule, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(AaxRegistrationFailures, AnswerAssertionsAndWhatIsRegistered)
{
  const FailureCase& failure = GetParam();
  // FailCall is called without an occurrence, so every call of that operation fails, in both
  // components.
  for (const auto& [operation, result] : failure.mFailures)
    mHost.Collection().Log().FailCall(operation, result);
  EXPECT_EQ(Register(), failure.mAnswer);

  RecordingCollection& collection = mHost.Collection();
  // Expects exactly mAssertions assertions, all with the same note, and the loop below requires
  // flags 1 on each.
  EXPECT_EQ(mHost.HostServices().AssertionNotes(),
            std::vector<std::string>(static_cast<std::size_t>(failure.mAssertions), "err == AAX_SUCCESS"));
  for (const auto& assertion : mHost.HostServices().Assertions())
    EXPECT_EQ(assertion.mFlags, 1);
  EXPECT_EQ(collection.Effects().size(), failure.mEffectAdded ? 1u : 0u);
  // The manufacturer name and the package version are either both logged or both missing in every
  // case.
  EXPECT_EQ(!collection.Log().CallsStartingWith("SetManufacturerName").empty(), failure.mFinished);
  EXPECT_EQ(!collection.Log().CallsStartingWith("SetPackageVersion").empty(), failure.mFinished);
  if (failure.mAnswer == AAX_SUCCESS)
  {
    EXPECT_EQ(mDefinition, collection.PluginDefinition());
    EXPECT_THAT(TraceLines(mHost.HostServices()), IsEmpty());
  }
  else
  {
    // On failure mDefinition stays null, and the traces name the result that was answered.
    EXPECT_EQ(mDefinition, nullptr);
    EXPECT_EQ(TraceLines(mHost.HostServices()), FailureTraces(failure.mTracedAnswer));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AaxRegistrationFailures, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.mName); });

TEST_F(AaxRegistration, AFailingNameStillDescribesBothComponentsAndTheCallbacks)
{
  // Registration goes on after the name fails: both components and both proc pointers are still
  // logged, and only AddEffect is left out.
  mHost.Collection().Log().FailCall("AddName", kFailA);
  EXPECT_EQ(Register(), kFailA);
  const AaxCallLog& log = mHost.Collection().Log();
  EXPECT_THAT(log.CallsStartingWith("effect 0 AddComponent"),
              ElementsAre("effect 0 AddComponent component 0", "effect 0 AddComponent component 1"));
  EXPECT_EQ(log.CallsStartingWith("effect 0 AddProcPtr").size(), 2u);
  EXPECT_THAT(log.CallsStartingWith("AddEffect"), IsEmpty());
}

TEST_F(AaxRegistration, AFailingComponentRegistrationStopsEverythingAfterIt)
{
  // Occurrence 1 is the second AddAudioIn: component 0's call is occurrence 0 and succeeds, so
  // only component 1 fails. The log then ends on that failed line, and only component 0 is added.
  mHost.Collection().Log().FailCall("AddAudioIn", kFailB, 1);
  EXPECT_EQ(Register(), kFailB);
  const AaxCallLog& log = mHost.Collection().Log();
  EXPECT_EQ(log.Calls().back(), "component 1 AddAudioIn field 0 -> -20006");
  EXPECT_THAT(log.CallsStartingWith("effect 0 AddComponent"), ElementsAre("effect 0 AddComponent component 0"));
  EXPECT_EQ(TraceLines(mHost.HostServices()), FailureTraces(kFailBText));
}

TEST_F(AaxRegistration, ExportsAnswerAsAModuleWithoutFactoryOrComponents)
{
  // Both out-pointers start non-null, so the checks below show that the exports clear them to
  // null.
  void* factory = this;
  EXPECT_EQ(Exports().ACFGetClassFactory(&mHost, acfCLSID{}, IID_IACFUnknown, &factory), AAX_ERROR_UNIMPLEMENTED);
  EXPECT_EQ(factory, nullptr);
  IACFUnknown* component = &mHost;
  EXPECT_EQ(Exports().ACFRegisterComponent(&mHost, 0, &component), ACF_OK);
  EXPECT_EQ(component, nullptr);
  acfUInt64 version = 0;
  EXPECT_EQ(Exports().ACFGetSDKVersion(&version), ACF_OK);
  EXPECT_EQ(version, 0x00000204013449EAull);
  EXPECT_EQ(Exports().ACFCanUnloadNow(&mHost), 0);
}

TEST_F(AaxRegistration, AnExceptionEscapingAnExportIsAnsweredUnexpected)
{
  AaxTestHost throwing;
  throwing.ThrowFromQueries();
  // mHost was started in SetUp and is shut down first. Startup with a host whose queries throw
  // must then answer ACF_E_UNEXPECTED instead of letting the exception escape.
  EXPECT_EQ(Exports().ACFShutdown(&mHost), ACF_OK);
  EXPECT_EQ(Exports().ACFStartup(&throwing), ACF_E_UNEXPECTED);
}
} // namespace
