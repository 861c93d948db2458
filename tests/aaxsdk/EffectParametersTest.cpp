/*
 * Drives one effect-parameters instance the way a host does, through a recording test host that
 * hands out a controller and an automation delegate. The fixture creates the instance with a
 * single reference, initialises it with the host in SetUp and releases it when the fixture ends,
 * so each test starts from the two parameters "1" and "MasterBypassID". The tests cover parameter
 * queries and refusals, the packets and automation requests a change causes, and the defaults for
 * chunks and field data. They also check the host references held across Initialize and
 * Uninitialize, interface queries, and an editor that follows its instance and view container.
 */
#include "aaxsdk/AAX_CEffectGUI.h"
#include "aaxsdk/AAX_CString.h"
#include "aaxsdk/AAX_SPlugInChunk.h"
#include "tests/aaxhost/AaxTestHost.h"
#include "tests/aaxhost/RecordingViewContainer.h"
#include "tests/aaxsdk/AaxTestEffect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The instance as the host holds it: one reference, given back at the end.
struct HeldInstance
{
  // Create hands back the creator's reference. The cast reaches the test effect's own members,
  // such as Parameters.
  HeldInstance()
    : mInstance(static_cast<TestEffectParameters*>(TestEffectParameters::Create()))
  {
  }
  // Gives back the creator's reference, which is the last one unless a test took more without
  // releasing them.
  ~HeldInstance() { mInstance->Release(); }
  TestEffectParameters* operator->() const { return mInstance; }
  TestEffectParameters* mInstance;
};

class AaxEffectParameters : public testing::Test
{
protected:
  // An ASSERT in SetUp stops the test before its body runs if the host is refused.
  void SetUp() override { ASSERT_EQ(mInstance->Initialize(&mHost), AAX_SUCCESS); }

  // Declared before mInstance, so the host is built first and destroyed last, after the instance
  // has given back its reference.
  AaxTestHost mHost;
  HeldInstance mInstance;
};

TEST_F(AaxEffectParameters, AnswersTheHostsParameterQueries)
{
  std::int32_t count = 0;
  ASSERT_EQ(mInstance->GetNumberOfParameters(&count), AAX_SUCCESS);
  EXPECT_EQ(count, 2);

  AAX_CString text;
  // With two parameters, index 1 is the second, whose identifier is "1"; index 2 is one past the
  // end.
  ASSERT_EQ(mInstance->GetParameterIDFromIndex(1, &text), AAX_SUCCESS);
  EXPECT_EQ(text.Text(), "1");
  EXPECT_EQ(mInstance->GetParameterIDFromIndex(2, &text), AAX_ERROR_INVALID_PARAMETER_ID);
  ASSERT_EQ(mInstance->GetMasterBypassParameter(&text), AAX_SUCCESS);
  EXPECT_EQ(text.Text(), "MasterBypassID");
  ASSERT_EQ(mInstance->GetParameterName("1", &text), AAX_SUCCESS);
  EXPECT_EQ(text.Text(), "Amount");
  ASSERT_EQ(mInstance->GetParameterValueString("1", &text, 32), AAX_SUCCESS);
  EXPECT_EQ(text.Text(), "50.00%");
  // A limit of 3 turns "50.00%" into "50%" by the display delegate's rule of dropping a trailing
  // point before adding a unit that fits.
  ASSERT_EQ(mInstance->GetParameterValueString("1", &text, 3), AAX_SUCCESS);
  EXPECT_EQ(text.Text(), "50%");
  ASSERT_EQ(mInstance->GetParameterValueString("MasterBypassID", &text, 32), AAX_SUCCESS);
  EXPECT_EQ(text.Text(), "bypass");

  std::int32_t steps = 0;
  AAX_EParameterType type = AAX_eParameterType_Continuous;
  bool automatable = false;
  double value = -1.0;
  // The bypass parameter is discrete with two steps. Parameter "1" is automatable and defaults to
  // 0.5, the value shown above as "50.00%".
  EXPECT_EQ(mInstance->GetParameterNumberOfSteps("MasterBypassID", &steps), AAX_SUCCESS);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(mInstance->GetParameterType("MasterBypassID", &type), AAX_SUCCESS);
  EXPECT_EQ(type, AAX_eParameterType_Discrete);
  EXPECT_EQ(mInstance->GetParameterIsAutomatable("1", &automatable), AAX_SUCCESS);
  EXPECT_TRUE(automatable);
  EXPECT_EQ(mInstance->GetParameterDefaultNormalizedValue("1", &value), AAX_SUCCESS);
  EXPECT_EQ(value, 0.5);
}

TEST_F(AaxEffectParameters, RefusesUnknownIdentifiersAndMissingPlaces)
{
  AAX_CString text;
  double value = 0.0;
  EXPECT_EQ(mInstance->GetParameterName("8", &text), AAX_ERROR_INVALID_PARAMETER_ID);
  // A null identifier counts as an unknown parameter, while a null output place is a null object.
  // None of these refused calls counts as a change.
  EXPECT_EQ(mInstance->GetParameterNormalizedValue(nullptr, &value), AAX_ERROR_INVALID_PARAMETER_ID);
  EXPECT_EQ(mInstance->UpdateParameterNormalizedValue("8", 0.5), AAX_ERROR_INVALID_PARAMETER_ID);
  EXPECT_EQ(mInstance->GetParameterNormalizedValue("1", nullptr), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(mInstance->GetNumberOfParameters(nullptr), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(mInstance->GetMasterBypassParameter(nullptr), AAX_ERROR_NULL_OBJECT);
  std::int32_t changes = -1;
  mInstance->GetNumberOfChanges(&changes);
  EXPECT_EQ(changes, 0);
}

TEST_F(AaxEffectParameters, AHostUpdateSetsTheValueDispatchesItsPacketAndCountsAChange)
{
  // Each host update counts as one change. The packet for "1" goes to the test state port and
  // carries one std::int32_t.
  ASSERT_EQ(mInstance->UpdateParameterNormalizedValue("1", 0.25), AAX_SUCCESS);
  ASSERT_EQ(mInstance->UpdateParameterNormalizedValue("MasterBypassID", 1.0), AAX_SUCCESS);

  double value = 0.0;
  mInstance->GetParameterNormalizedValue("1", &value);
  EXPECT_EQ(value, 0.25);
  std::int32_t changes = 0;
  mInstance->GetNumberOfChanges(&changes);
  EXPECT_EQ(changes, 2);
  // Only "1" has a packet; a host update is not sent back as a request.
  ASSERT_EQ(mHost.Controller().Packets().size(), 1u);
  EXPECT_EQ(mHost.Controller().Packets()[0].mField, TestEffectParameters::kTestStatePort);
  EXPECT_EQ(mHost.Controller().Packets()[0].mData.size(), sizeof(std::int32_t));
  EXPECT_TRUE(mHost.Automation().Requests().empty());
}

TEST_F(AaxEffectParameters, TheEffectsOwnChangesGoToTheHostsAutomation)
{
  // A change made on the effect's side, not through UpdateParameterNormalizedValue, reaches the
  // host as one automation request carrying the new normalised value.
  mInstance->Parameters().GetParameterByID("1")->SetNormalizedValue(1.0);
  ASSERT_EQ(mHost.Automation().Requests().size(), 1u);
  EXPECT_EQ(mHost.Automation().Requests()[0].mNormalizedValue, 1.0);
}

TEST_F(AaxEffectParameters, WithoutChunksEveryChunkOperationIsRefused)
{
  std::int32_t count = -1;
  // The output places start non-zero so the checks show that the refused chunk calls still clear
  // them.
  AAX_CTypeID chunkId = 1;
  std::uint32_t size = 1;
  EXPECT_EQ(mInstance->GetNumberOfChunks(&count), AAX_SUCCESS);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(mInstance->GetChunkIDFromIndex(0, &chunkId), AAX_ERROR_INVALID_CHUNK_INDEX);
  EXPECT_EQ(chunkId, 0u);
  EXPECT_EQ(mInstance->GetChunkSize(0x4D565431, &size), AAX_ERROR_INVALID_CHUNK_ID);
  EXPECT_EQ(size, 0u);
  AAX_SPlugInChunk chunk{};
  EXPECT_EQ(mInstance->GetChunk(0x4D565431, &chunk), AAX_ERROR_INVALID_CHUNK_ID);
  EXPECT_EQ(mInstance->SetChunk(0x4D565431, &chunk), AAX_ERROR_INVALID_CHUNK_ID);
  bool equal = false;
  // With no chunks, any chunk compares as equal to the active state.
  EXPECT_EQ(mInstance->CompareActiveChunk(&chunk, &equal), AAX_SUCCESS);
  EXPECT_TRUE(equal);
}

TEST_F(AaxEffectParameters, PrivateDataIsResetToZeros)
{
  unsigned char data[8];
  // Filled with a non-zero pattern so the zeros can only come from ResetFieldData.
  std::memset(data, 0xAB, sizeof(data));
  EXPECT_EQ(mInstance->ResetFieldData(4, data, sizeof(data)), AAX_SUCCESS);
  EXPECT_THAT(data, testing::Each(0));
  // A null buffer is refused only when bytes are asked for; zero bytes at null succeeds.
  EXPECT_EQ(mInstance->ResetFieldData(4, nullptr, 4), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(mInstance->ResetFieldData(4, nullptr, 0), AAX_SUCCESS);
}

TEST_F(AaxEffectParameters, HoldsTheHostsInterfacesUntilUninitialised)
{
  EXPECT_EQ(mInstance->HostController(), &mHost.Controller());
  EXPECT_EQ(mHost.References(), 2); // controller and automation
  // A second initialisation starts afresh.
  mInstance->UpdateParameterNormalizedValue("1", 0.0);
  ASSERT_EQ(mInstance->Initialize(&mHost), AAX_SUCCESS);
  EXPECT_EQ(mInstance->Parameters().NumParameters(), 2);
  double value = 0.0;
  mInstance->GetParameterNormalizedValue("1", &value);
  EXPECT_EQ(value, 0.5);
  EXPECT_EQ(mHost.References(), 2);

  // Uninitialize gives back both host references and clears the controller pointer.
  mInstance->Uninitialize();
  EXPECT_EQ(mInstance->HostController(), nullptr);
  EXPECT_EQ(mHost.References(), 0);
  // The parameters stay, but no longer reach the host.
  mInstance->Parameters().GetParameterByID("1")->SetNormalizedValue(1.0);
  EXPECT_TRUE(mHost.Automation().Requests().empty());
}

TEST_F(AaxEffectParameters, TalksToTheHostThroughItsController)
{
  // The instance's controller is the host's own, so a rate set on the host reads back through the
  // instance, and a latency set through the instance is recorded by the host.
  mHost.Controller().SetSampleRate(44100.0f);
  AAX_CSampleRate sampleRate = 0.0f;
  ASSERT_EQ(mInstance->HostController()->GetSampleRate(&sampleRate), AAX_SUCCESS);
  EXPECT_EQ(sampleRate, 44100.0f);
  mInstance->HostController()->SetSignalLatency(1000);
  EXPECT_THAT(mHost.Controller().Latencies(), testing::ElementsAre(1000));
}

TEST(AaxEffectParametersLife, InitialisationNeedsTheHostsController)
{
  AaxTestHost host;
  // Without the controller, Initialize fails as a null object, takes no host reference and
  // registers no parameters; a null host fails the same way.
  host.Withhold(AAX_IID_IController);
  HeldInstance instance;
  EXPECT_EQ(instance->Initialize(&host), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(instance->Initialize(nullptr), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(host.References(), 0);
  EXPECT_EQ(instance->Parameters().NumParameters(), 0);
}

TEST(AaxEffectParametersLife, WorksWithoutTheHostsAutomation)
{
  AaxTestHost host;
  // Without the automation delegate, initialisation still succeeds and the effect's own change is
  // kept in the parameter.
  host.Withhold(AAX_IID_IAutomationDelegate);
  HeldInstance instance;
  ASSERT_EQ(instance->Initialize(&host), AAX_SUCCESS);
  instance->Parameters().GetParameterByID("1")->SetNormalizedValue(1.0);
  double value = 0.0;
  instance->GetParameterNormalizedValue("1", &value);
  EXPECT_EQ(value, 1.0);
}

TEST(AaxEffectParametersLife, AnswersEveryRevisionOfItsInterfaceAndCountsReferences)
{
  // Creation adds one live object. Each successful query below returns the same V4 pointer for
  // every revision and adds one reference.
  const acfUInt32 liveBefore = CACFUnknown::LiveObjectCount();
  AAX_IEffectParameters* instance = TestEffectParameters::Create();
  EXPECT_EQ(CACFUnknown::LiveObjectCount(), liveBefore + 1);

  for (const acfIID& iid : {IID_IACFUnknown, AAX_IID_IACFEffectParameters, AAX_IID_IACFEffectParameters_V2,
                            AAX_IID_IACFEffectParameters_V3, AAX_IID_IACFEffectParameters_V4})
  {
    void* interface = nullptr;
    ASSERT_EQ(instance->QueryInterface(iid, &interface), ACF_OK);
    EXPECT_EQ(interface, static_cast<AAX_IACFEffectParameters_V4*>(instance));
  }
  // Starts non-null so the check shows that a refused query clears it; a null output place is a
  // pointer error.
  void* interface = &interface;
  EXPECT_EQ(instance->QueryInterface(AAX_IID_IController, &interface), ACF_E_NOINTERFACE);
  EXPECT_EQ(interface, nullptr);
  EXPECT_EQ(instance->QueryInterface(IID_IACFUnknown, nullptr), ACF_E_POINTER);

  // Five queries took five references beside the creator's.
  for (int i = 0; i < 5; ++i)
    instance->Release();
  // After five releases only the creator's reference is left, so the object is still live. The
  // last release returns zero, and the live count falls back.
  EXPECT_EQ(CACFUnknown::LiveObjectCount(), liveBefore + 1);
  EXPECT_EQ(instance->Release(), 0u);
  EXPECT_EQ(CACFUnknown::LiveObjectCount(), liveBefore);
}

// Records its view hooks in mEvents so their order can be checked; GetViewSize answers a fixed
// size.
class TestEditor final : public AAX_CEffectGUI
{
public:
  AAX_Result GetViewSize(AAX_Point* size) const override
  {
    *size = {303.0f, 800.0f};
    return AAX_SUCCESS;
  }
  AAX_IEffectParameters* Instance() const { return GetEffectParameters(); }
  AAX_IViewContainer* Container() const { return GetViewContainer(); }
  std::vector<std::string> mEvents;

private:
  void CreateViewContents() override { mEvents.push_back("contents"); }
  void CreateViewContainer() override { mEvents.push_back("open"); }
  void DeleteViewContainer() override { mEvents.push_back("close"); }
};

TEST(AaxEffectGUI, BelongsToItsInstanceAndFollowsTheHostsWindow)
{
  HeldInstance instance;
  auto* editor = new TestEditor;
  // Initialize takes the instance through its V4 interface, and GetEffectParameters then hands
  // back that same instance.
  ASSERT_EQ(editor->Initialize(static_cast<AAX_IACFEffectParameters_V4*>(instance.mInstance)), AAX_SUCCESS);
  EXPECT_EQ(editor->Instance(), instance.mInstance);

  RecordingViewContainer first, second;
  // The expected events show the first container closed before the second opened, and the second
  // closed by the time Uninitialize returns, with contents made once at the start.
  editor->SetViewContainer(&first);
  editor->SetViewContainer(&second);
  EXPECT_EQ(editor->Container(), &second);
  editor->Uninitialize();
  EXPECT_EQ(editor->Container(), nullptr);
  EXPECT_EQ(editor->Instance(), nullptr);
  EXPECT_THAT(editor->mEvents, testing::ElementsAre("contents", "open", "close", "open", "close"));

  void* interface = nullptr;
  EXPECT_EQ(editor->QueryInterface(AAX_IID_IACFEffectGUI, &interface), ACF_OK);
  EXPECT_EQ(interface, static_cast<AAX_IACFEffectGUI*>(editor));
  // One release for the reference taken by the successful QueryInterface, and one for the editor's
  // own reference from new.
  editor->Release();
  editor->Release();
}

TEST(AaxEffectGUI, RefusesAnythingButAnInstance)
{
  AaxTestHost host;
  auto* editor = new TestEditor;
  // Initialize refuses a host and a null pointer as not being an effect instance, taking no host
  // reference and firing no view event.
  EXPECT_EQ(editor->Initialize(&host), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(editor->Initialize(nullptr), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(host.References(), 0);
  EXPECT_TRUE(editor->mEvents.empty());
  editor->Release();
}
} // namespace
