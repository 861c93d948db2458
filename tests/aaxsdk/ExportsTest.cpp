/*
 * Calls the module's exported entry points as a host would. It runs once against the module linked
 * into this program and once against a module loaded from a file beside the executable, both
 * through the same AaxExports table. The parameterised fixture starts the module with the test
 * host in SetUp and shuts it down in TearDown; Register asks for the plug-in definition. The
 * recording collection logs each description call, so the tests can check those calls, their
 * order, and how a failing call is answered. A second fixture swaps the linked description through
 * gLinkedDescription to make registration fail by result code and by each kind of exception, then
 * checks the traces sent to the host.
 */
#include "aaxsdk/AAX_CString.h"
#include "aaxsdk/AAX_CheckedResult.h"
#include "aaxsdk/AAX_Exception.h"
#include "tests/aaxhost/AaxModule.h"
#include "tests/aaxhost/AaxTestHost.h"
#include "tests/aaxsdk/AaxTestEffect.h"
#include "tests/aaxsdk/LinkedDescription.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using testing::ElementsAre;

enum class ModuleKind
{
  Linked,
  Loaded,
};

// Used both for the instantiation names and, through PrintTo, in failure output.
const char* KindName(ModuleKind kind) { return kind == ModuleKind::Linked ? "Linked" : "Loaded"; }

void PrintTo(ModuleKind kind, std::ostream* stream) { *stream << KindName(kind); }

// The host's view of one module, started up with the host's services.
class AaxModuleExports : public testing::TestWithParam<ModuleKind>
{
protected:
  void SetUp() override
  {
    // The linked exports come from this program. The loaded module must be found on disk, and a
    // failed load ends the test with the loader's error text.
    if (GetParam() == ModuleKind::Linked)
      mModule = std::make_unique<AaxModule>(LinkedAaxExports());
    else
    {
      std::string error;
      mModule = AaxModule::Load(PathBesideExecutable(AAX_TEST_MODULE_FILE), &error);
      ASSERT_TRUE(mModule) << error;
    }
    ASSERT_EQ(Exports().ACFStartup(&mHost), ACF_OK);
  }
  // Shuts down only when SetUp got a module; a failed load leaves mModule empty.
  void TearDown() override
  {
    if (mModule)
      Exports().ACFShutdown(&mHost);
  }

  const AaxExports& Exports() const { return mModule->Exports(); }
  ACFRESULT Register()
  {
    // Points the definition at its own address first, so a failing registration must be seen to
    // clear this non-null value to null.
    mDefinition = reinterpret_cast<IACFPluginDefinition*>(&mDefinition);
    return Exports().ACFRegisterPlugin(&mHost, &mDefinition);
  }
  // Joins each trace's priority and message into one string so whole trace lists can be compared
  // at once.
  std::vector<std::string> TraceMessages()
  {
    std::vector<std::string> messages;
    for (const auto& trace : mHost.HostServices().Traces())
      messages.push_back(std::to_string(trace.mPriority) + " " + trace.mMessage);
    return messages;
  }

  AaxTestHost mHost;
  std::unique_ptr<AaxModule> mModule;
  IACFPluginDefinition* mDefinition = nullptr;
};

TEST_P(AaxModuleExports, RegistrationDescribesTheEffectAndHandsOverTheDefinition)
{
  ASSERT_EQ(Register(), ACF_OK);
  EXPECT_EQ(mDefinition, mHost.Collection().PluginDefinition());
  EXPECT_EQ(mHost.Collection().PluginDefinitionReferences(), 1);
  // The collection's reference went back; the startup's remains.
  EXPECT_EQ(mHost.References(), 1);
  // The log lists each description call in order, together with the handles the collection gave
  // out, so any change in the order of description fails here.
  EXPECT_THAT(mHost.Collection().Log().Calls(),
              ElementsAre("NewDescriptor = effect 0", "effect 0 AddName \"Test Effect\"",
                          "effect 0 NewComponentDescriptor = component 0", "component 0 AddAudioIn field 0",
                          "component 0 AddAudioOut field 1", "component 0 AddDataInPort field 2 size 4 type 1",
                          "component 0 NewPropertyMap = properties 0", "properties 0 AddProperty 51 0x1",
                          "properties 0 AddProperty 52 0x1",
                          "component 0 AddProcessProc_Native proc set properties 0 init none background none",
                          "effect 0 AddComponent component 0", "effect 0 AddProcPtr 0 set",
                          "AddEffect \"com.example.aax.TestEffect\" effect 0", "SetManufacturerName \"Test Maker\"",
                          "AddPackageName \"Test Effect\"", "SetPackageVersion 0x10000"));
  EXPECT_TRUE(mHost.HostServices().Traces().empty());

  // What a render host reads back.
  const RecordingCollection& collection = mHost.Collection();
  // Beyond the call log, this checks the parsed result. There is one effect with no editor
  // procedure and one component of three fields. That component has one process procedure, a mono
  // output stem property and no latency property.
  ASSERT_EQ(collection.Effects().size(), 1u);
  EXPECT_EQ(collection.Effects()[0].first, "com.example.aax.TestEffect");
  const RecordingEffectDescriptor& effect = *collection.Effects()[0].second;
  EXPECT_THAT(effect.Names(), ElementsAre("Test Effect"));
  EXPECT_EQ(effect.ProcPtr<AAX_CCreateEffectGUIProc>(kAAX_ProcPtrID_Create_EffectGUI), nullptr);
  ASSERT_EQ(effect.Components().size(), 1u);
  const RecordingComponentDescriptor& component = *effect.Components()[0];
  using Kind = RecordingComponentDescriptor::FieldKind;
  ASSERT_EQ(component.Fields().size(), 3u);
  EXPECT_EQ(component.Fields()[1].mKind, Kind::AudioOut);
  EXPECT_EQ(component.Fields()[2].mKind, Kind::DataInPort);
  EXPECT_EQ(component.Fields()[2].mSize, 4);
  ASSERT_EQ(component.ProcessProcs().size(), 1u);
  EXPECT_NE(component.ProcessProcs()[0].mProc, nullptr);
  ASSERT_NE(component.Properties(), nullptr);
  EXPECT_EQ(component.Properties()->Value(AAX_eProperty_OutputStemFormat), AAX_eStemFormat_Mono);
  EXPECT_EQ(component.Properties()->Value(AAX_eProperty_LatencyContribution), std::nullopt);
  EXPECT_EQ(collection.ManufacturerName(), "Test Maker");
  EXPECT_THAT(collection.PackageNames(), ElementsAre("Test Effect"));
  EXPECT_EQ(collection.PackageVersion(), 0x10000u);
}

TEST_P(AaxModuleExports, AFailingRegistrationCallIsAnsweredWithItsCode)
{
  // As the log below shows, the failure lands on the second AddProperty. Registration stops there,
  // adds no component to the effect, adds no effect to the collection, and returns the same code.
  mHost.Collection().Log().FailCall("AddProperty", -20001, 1);
  EXPECT_EQ(Register(), -20001);
  EXPECT_EQ(mDefinition, nullptr);
  EXPECT_THAT(mHost.Collection().Log().CallsStartingWith("properties 0 "),
              ElementsAre("properties 0 AddProperty 51 0x1", "properties 0 AddProperty 52 0x1 -> -20001"));
  EXPECT_EQ(mHost.Collection().MadeEffects()[0].Components().size(), 0u);
  EXPECT_TRUE(mHost.Collection().Effects().empty());
  // There are two traces: one from the checked result as it throws, one from the export's catch,
  // and both name the code.
  EXPECT_THAT(TraceMessages(),
              ElementsAre("67108864 AAX_CheckedResult - throwing AAX_ERROR_INVALID_PARAMETER_ID (-20001)",
                          "134217728 AAXRegisterPlugin exception caught: AAX_ERROR_INVALID_PARAMETER_ID (-20001)"));
  EXPECT_EQ(mHost.References(), 1);
}

TEST_P(AaxModuleExports, AMissingCollectionOrDefinitionIsANullObject)
{
  // A failing NewDescriptor, a withheld plug-in definition and a withheld collection each end as a
  // null object, not as the code the collection was told to fail with.
  mHost.Collection().Log().FailCall("NewDescriptor", -1, 0);
  EXPECT_EQ(Register(), AAX_ERROR_NULL_OBJECT);
  mHost.Collection().WithholdPluginDefinition();
  EXPECT_EQ(Register(), AAX_ERROR_NULL_OBJECT);
  mHost.Withhold(AAX_IID_ICollection);
  EXPECT_EQ(Register(), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(mDefinition, nullptr);
  // A null place for the definition is a pointer error, while a null host is a null object. None
  // of these failures leaves an extra host reference.
  EXPECT_EQ(Exports().ACFRegisterPlugin(&mHost, nullptr), ACF_E_POINTER);
  EXPECT_EQ(Exports().ACFRegisterPlugin(nullptr, &mDefinition), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(mHost.References(), 1);
}

TEST_P(AaxModuleExports, TheOtherExportsGiveTheirFixedAnswers)
{
  acfUInt64 version = 0;
  EXPECT_EQ(Exports().ACFGetSDKVersion(&version), ACF_OK);
  EXPECT_EQ(version, 0x00000204013449EAull);
  EXPECT_EQ(Exports().ACFGetSDKVersion(nullptr), ACF_E_POINTER);

  // The output places start non-null so the checks show the factory export clears them while
  // refusing with -20009. Registering a component succeeds and hands back no component.
  void* factory = &factory;
  EXPECT_EQ(Exports().ACFGetClassFactory(&mHost, IID_IACFUnknown, IID_IACFUnknown, &factory), -20009);
  EXPECT_EQ(factory, nullptr);
  EXPECT_EQ(Exports().ACFGetClassFactory(&mHost, IID_IACFUnknown, IID_IACFUnknown, nullptr), -20009);

  IACFUnknown* component = &mHost;
  EXPECT_EQ(Exports().ACFRegisterComponent(&mHost, 0, &component), ACF_OK);
  EXPECT_EQ(component, nullptr);
  EXPECT_EQ(Exports().ACFRegisterComponent(&mHost, 0, nullptr), ACF_OK);
}

TEST_P(AaxModuleExports, TheModuleMayUnloadOnceItsObjectsAreGone)
{
  ASSERT_EQ(Register(), ACF_OK);
  // The unload export's answer rises by one while the created instance lives and falls back after
  // its last release, so it is compared with the value taken here, not a fixed count.
  const ACFRESULT liveBefore = Exports().ACFCanUnloadNow(&mHost);
  const auto create = mHost.Collection().MadeEffects()[0].ProcPtr<AAX_CCreateEffectParametersProc>(
    kAAX_ProcPtrID_Create_EffectParameters);
  ASSERT_NE(create, nullptr);
  // The create procedure is the one the module stored in the effect descriptor at registration.
  AAX_IEffectParameters* instance = create();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(Exports().ACFCanUnloadNow(&mHost), liveBefore + 1);

  // The instance answers the host across the module boundary.
  ASSERT_EQ(instance->Initialize(&mHost), AAX_SUCCESS);
  // 0.125 reads back as "12.50%", and the update sends exactly one packet, just as inside this
  // program.
  ASSERT_EQ(instance->UpdateParameterNormalizedValue("1", 0.125), AAX_SUCCESS);
  AAX_CString text;
  ASSERT_EQ(instance->GetParameterValueString("1", &text, 16), AAX_SUCCESS);
  EXPECT_EQ(text.Text(), "12.50%");
  EXPECT_EQ(mHost.Controller().Packets().size(), 1u);
  instance->Uninitialize();

  EXPECT_EQ(instance->Release(), 0u);
  EXPECT_EQ(Exports().ACFCanUnloadNow(&mHost), liveBefore);
}

TEST_P(AaxModuleExports, ShutdownLetsGoOfTheHost)
{
  EXPECT_EQ(mHost.References(), 1);
  // After shutdown the module holds no host reference. A later registration failure still returns
  // its code but sends no trace.
  EXPECT_EQ(Exports().ACFShutdown(&mHost), ACF_OK);
  EXPECT_EQ(mHost.References(), 0);
  mHost.Collection().Log().FailCall("AddName", -20001);
  EXPECT_EQ(Register(), -20001);
  EXPECT_TRUE(mHost.HostServices().Traces().empty());
}

// The name generator gives each instantiation the suffix Linked or Loaded.
INSTANTIATE_TEST_SUITE_P(AaxExports, AaxModuleExports, testing::Values(ModuleKind::Linked, ModuleKind::Loaded),
                         [](const testing::TestParamInfo<ModuleKind>& info) { return KindName(info.param); });

// Descriptions that end in every way, run by the module linked into this program.
class AaxRegistrationFailures : public testing::Test
{
protected:
  // Calls the exports linked into this program directly, because gLinkedDescription only replaces
  // the linked description.
  void SetUp() override { ASSERT_EQ(ACFStartup(&mHost), ACF_OK); }
  void TearDown() override
  {
    ACFShutdown(&mHost);
    // Clears the override so later tests describe the plain test effect again.
    gLinkedDescription = nullptr;
  }
  ACFRESULT RegisterWith(std::function<AAX_Result(AAX_ICollection*)> description)
  {
    gLinkedDescription = std::move(description);
    IACFPluginDefinition* definition = nullptr;
    const ACFRESULT result = ACFRegisterPlugin(&mHost, &definition);
    // Every description in this fixture fails, so the definition must stay null.
    EXPECT_EQ(definition, nullptr);
    return result;
  }
  // Returns "none" when nothing was traced. Otherwise it checks that the last trace has the catch
  // message's priority, 0x08000000, which is the 134217728 seen in TraceMessages.
  std::string LastTrace()
  {
    const auto& traces = mHost.HostServices().Traces();
    if (traces.empty())
      return "none";
    EXPECT_EQ(traces.back().mPriority, 0x08000000);
    return traces.back().mMessage;
  }

  AaxTestHost mHost;
};

TEST_F(AaxRegistrationFailures, AFailingAnswerIsRaisedAndAnswered)
{
  // A combined code that names no known result is still thrown and returned as itself, and it is
  // traced as an unknown result.
  EXPECT_EQ(RegisterWith([](AAX_ICollection*) { return AAX_ERROR_INVALID_CHUNK_ID | AAX_ERROR_NULL_OBJECT; }),
            AAX_ERROR_INVALID_CHUNK_ID | AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(LastTrace(), "AAXRegisterPlugin exception caught: unknown result (-20003)");
  ASSERT_EQ(mHost.HostServices().Traces().size(), 2u);
  EXPECT_EQ(mHost.HostServices().Traces()[0].mMessage, "AAX_CheckedResult - throwing unknown result (-20003)");
}

TEST_F(AaxRegistrationFailures, ARaisedAaxResultIsAnsweredWithItsCode)
{
  // A result error thrown by the description is caught, its code is returned, and the trace names
  // it.
  EXPECT_EQ(RegisterWith([](AAX_ICollection*) -> AAX_Result { throw AAX::Exception::ResultError(-20006); }), -20006);
  EXPECT_EQ(LastTrace(), "AAXRegisterPlugin exception caught: AAX_ERROR_INVALID_CHUNK_INDEX (-20006)");
}

TEST_F(AaxRegistrationFailures, OtherExceptionsAreAnUnknownException)
{
  // Any other exception returns -20042. Its message, or "unknown" for a thrown non-exception
  // value, goes into the trace.
  EXPECT_EQ(RegisterWith([](AAX_ICollection*) -> AAX_Result { throw std::runtime_error("out of paper"); }), -20042);
  EXPECT_EQ(LastTrace(), "AAXRegisterPlugin exception caught: out of paper");
  EXPECT_EQ(RegisterWith([](AAX_ICollection*) -> AAX_Result { throw AAX::Exception::Any("layer failure"); }), -20042);
  EXPECT_EQ(LastTrace(), "AAXRegisterPlugin exception caught: layer failure");
  EXPECT_EQ(RegisterWith([](AAX_ICollection*) -> AAX_Result { throw 7; }), -20042);
  EXPECT_EQ(LastTrace(), "AAXRegisterPlugin exception caught: unknown");
}

TEST_F(AaxRegistrationFailures, NothingEscapesAnExport)
{
  // Even when tracing itself throws, the export returns 0x8000FFFF instead of letting the
  // exception escape.
  mHost.HostServices().ThrowFromTrace();
  EXPECT_EQ(RegisterWith([](AAX_ICollection*) -> AAX_Result { throw 7; }), static_cast<ACFRESULT>(0x8000FFFF));

  AaxTestHost throwingHost;
  throwingHost.ThrowFromQueries();
  // The fixture's host is shut down first so startup can be tried on a host whose queries throw.
  // TearDown later shuts mHost down a second time.
  ACFShutdown(&mHost);
  EXPECT_EQ(ACFStartup(&throwingHost), static_cast<ACFRESULT>(0x8000FFFF));
  IACFPluginDefinition* definition = nullptr;
  EXPECT_EQ(ACFRegisterPlugin(&throwingHost, &definition), AAX_ERROR_UNKNOWN_EXCEPTION);
}
} // namespace
