/*
 * Tests an instance of the module loaded from the built bundle through its AAX effect-parameters
 * interface: the parameters it registers, its defaults reaching the signal path, host value
 * updates, latency reports, master bypass, private data resets, and an editor given no instance.
 * Each test makes its own instance through the fixture and reads the results back through the
 * instance's helpers and the host's recording controller and automation.
 */
#include "aaxsdk/AAX_CString.h"
#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_IEffectGUI.h"
#include "tests/aax/LoadedAaxModule.h"
#include "tests/aaxhost/RecordingViewContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

using AaxInstance = LoadedAaxModule;

// What one parameter must report: its identifier, name, step count, type, and the text of its
// default value.
struct ParameterRow
{
  std::string mId;
  std::string mName;
  std::int32_t mSteps;
  AAX_EParameterType mType;
  std::string mDefaultText;
};

TEST_F(AaxInstance, RegistersTheMasterBypassThenTheSevenParametersInOrder)
{
  auto instance = MakeInitializedInstance(1);
  AAX_IEffectParameters& effect = instance->Effect();
  // Index 0 is the master bypass; the seven parameters follow with the identifiers "1" to "7".
  const ParameterRow expected[] = {
    {"MasterBypassID", "Master Bypass", 2, AAX_eParameterType_Discrete, "bypass"},
    {"1", "Gain Intensity", 128, AAX_eParameterType_Continuous, "0.00%"},
    {"2", "Transient Intensity", 128, AAX_eParameterType_Continuous, "0.00%"},
    {"3", "Pitch Intensity", 128, AAX_eParameterType_Continuous, "0.00%"},
    {"4", "HPF Intensity", 128, AAX_eParameterType_Continuous, "0.00%"},
    {"5", "LPF Intensity", 128, AAX_eParameterType_Continuous, "0.00%"},
    {"6", "Volume", 128, AAX_eParameterType_Continuous, "0.00dB"},
    {"7", "Bypass", 128, AAX_eParameterType_Continuous, "1"},
  };
  std::int32_t count = 0;
  ASSERT_EQ(effect.GetNumberOfParameters(&count), AAX_SUCCESS);
  // Eight means the master bypass plus the seven parameters, which also keeps expected[i] in range
  // below.
  ASSERT_EQ(count, 8);
  for (std::int32_t i = 0; i < count; ++i)
  {
    const ParameterRow& row = expected[i];
    AAX_CString id, name;
    ASSERT_EQ(effect.GetParameterIDFromIndex(i, &id), AAX_SUCCESS);
    EXPECT_EQ(id.Text(), row.mId);
    // The getters' results are not checked; the values they write out are.
    effect.GetParameterName(row.mId.c_str(), &name);
    EXPECT_EQ(name.Text(), row.mName);
    std::int32_t steps = 0;
    effect.GetParameterNumberOfSteps(row.mId.c_str(), &steps);
    EXPECT_EQ(steps, row.mSteps) << row.mId;
    AAX_EParameterType type{};
    effect.GetParameterType(row.mId.c_str(), &type);
    EXPECT_EQ(type, row.mType) << row.mId;
    bool automatable = false;
    effect.GetParameterIsAutomatable(row.mId.c_str(), &automatable);
    EXPECT_TRUE(automatable);
    EXPECT_EQ(instance->ValueString(row.mId.c_str()), row.mDefaultText);
  }
  AAX_CString bypass;
  effect.GetMasterBypassParameter(&bypass);
  EXPECT_EQ(bypass.Text(), "MasterBypassID");
  // "Volume" defaults to 0.5 normalised, shown as 0.00dB, and "Bypass" to 1.
  EXPECT_EQ(instance->NormalizedValue("6"), 0.5);
  EXPECT_EQ(instance->NormalizedValue("7"), 1.0);
}

// The parameter-derived inputs get their values from the host's initialisation alone:
// with no value from the host, the defaults process (the 1000-sample delay, reported
// to the host) at 0 dB. Without them the input would pass through untouched.
TEST_F(AaxInstance, TheHostsInitialisationGivesTheSignalPathTheDefaults)
{
  auto instance = MakeInitializedInstance(1);
  // 1 kHz at 48 kHz: passed at unity by the 1 Hz high-pass and 20 kHz low-pass that
  // intensities of 0 give.
  std::vector<float> tone(4000);
  // 0.5 amplitude at 1 kHz is 48 samples per cycle, and 4000 samples leave 3000 after the delay.
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<float>(0.5 * std::sin(2.0 * 3.141592653589793 * 1000.0 * static_cast<double>(i) / 48000.0));
  const auto outputs = instance->Render({tone, tone});
  EXPECT_THAT(instance->Host().Controller().Latencies(), ElementsAre(1000));
  for (const std::vector<float>& channel : outputs)
  {
    // The first 1000 output samples come before the delay has passed and must be silent.
    for (std::size_t i = 0; i < 1000; ++i)
      ASSERT_LT(std::fabs(channel[i]), 1e-9f) << "sample " << i << " comes before the delay";
    double inputEnergy = 0.0;
    double outputEnergy = 0.0;
    // The output from sample 1000 on is compared with the input shifted by 1000, so an RMS ratio
    // of 1 within 1% means unity gain.
    for (std::size_t i = 1000; i < channel.size(); ++i)
    {
      inputEnergy += static_cast<double>(tone[i - 1000]) * tone[i - 1000];
      outputEnergy += static_cast<double>(channel[i]) * channel[i];
    }
    EXPECT_NEAR(std::sqrt(outputEnergy / inputEnergy), 1.0, 0.01) << "0 dB";
  }
}

TEST_F(AaxInstance, HostUpdatesReachTheirParameterOnly)
{
  auto instance = MakeInitializedInstance(1);
  AAX_IEffectParameters& effect = instance->Effect();
  EXPECT_EQ(effect.UpdateParameterNormalizedValue("1", 0.5), AAX_SUCCESS);
  EXPECT_EQ(instance->ValueString("1"), "50.00%");
  EXPECT_EQ(instance->NormalizedValue("1"), 0.5);
  // There is no parameter "8", so the update is refused.
  EXPECT_EQ(effect.UpdateParameterNormalizedValue("8", 0.5), AAX_ERROR_INVALID_PARAMETER_ID);
  EXPECT_EQ(effect.UpdateParameterNormalizedValue("MasterBypassID", 1.0), AAX_SUCCESS);
  // Master bypass at 1 reads as "on".
  EXPECT_EQ(instance->ValueString("MasterBypassID"), "on");
  EXPECT_EQ(instance->NormalizedValue("2"), 0.0);
  std::int32_t changes = 0;
  effect.GetNumberOfChanges(&changes);
  // Two changes: "1" and the master bypass; the refused "8" is not counted.
  EXPECT_EQ(changes, 2);

  // A value that is not a number changes nothing, not even the change count.
  EXPECT_EQ(effect.UpdateParameterNormalizedValue("6", std::numeric_limits<double>::quiet_NaN()), AAX_SUCCESS);
  EXPECT_EQ(instance->NormalizedValue("6"), 0.5);
  effect.GetNumberOfChanges(&changes);
  EXPECT_EQ(changes, 2);
  // The host's own changes are not sent back to it.
  EXPECT_THAT(instance->Host().Automation().Requests(), IsEmpty());
}

TEST_F(AaxInstance, ReportsTheLatencyToTheControllerAfterTheFirstProcessedBlock)
{
  auto instance = MakeInitializedInstance(1);
  EXPECT_THAT(instance->Host().Controller().Latencies(), IsEmpty());
  instance->Render({std::vector<float>(64, 0.1f), std::vector<float>(64, 0.1f)});
  EXPECT_THAT(instance->Host().Controller().Latencies(), ElementsAre(1000));
  // A second block at the same latency reports nothing new.
  instance->Render({std::vector<float>(64, 0.1f), std::vector<float>(64, 0.1f)});
  EXPECT_THAT(instance->Host().Controller().Latencies(), ElementsAre(1000));

  // "Bypass" 0: the next block reports no latency.
  instance->Effect().UpdateParameterNormalizedValue("7", 0.0);
  // With "Bypass" at 0 the outputs equal the inputs exactly, and a latency of 0 is reported.
  const auto outputs = instance->Render({std::vector<float>(64, 0.25f), std::vector<float>(64, -0.5f)});
  EXPECT_THAT(instance->Host().Controller().Latencies(), ElementsAre(1000, 0));
  EXPECT_EQ(outputs[0], std::vector<float>(64, 0.25f));
  EXPECT_EQ(outputs[1], std::vector<float>(64, -0.5f));
}

TEST_F(AaxInstance, MasterBypassDelaysTheInputByTheCurrentLatency)
{
  auto instance = MakeInitializedInstance(1);
  // A first block is needed for the 1000-sample latency to be set and reported.
  instance->Render({std::vector<float>(16, 0.0f), std::vector<float>(16, 0.0f)});
  ASSERT_THAT(instance->Host().Controller().Latencies(), ElementsAre(1000));
  instance->Effect().UpdateParameterNormalizedValue("MasterBypassID", 1.0);

  std::vector<float> ramp(3000);
  // Values of (i+1)/4096 are distinct and nonzero, so each output sample names its source exactly
  // and cannot be mistaken for the delay's zeros.
  for (std::size_t i = 0; i < ramp.size(); ++i)
    ramp[i] = static_cast<float>(i + 1) / 4096.0f;
  const auto outputs = instance->Render({ramp, ramp});
  for (const std::vector<float>& channel : outputs)
  {
    for (std::size_t i = 0; i < 1000; ++i)
      ASSERT_EQ(channel[i], 0.0f) << i;
    for (std::size_t i = 1000; i < channel.size(); ++i)
      ASSERT_EQ(channel[i], ramp[i - 1000]) << i;
  }
  // The block hook did not run, so nothing new was reported.
  EXPECT_THAT(instance->Host().Controller().Latencies(), ElementsAre(1000));
}

TEST_F(AaxInstance, PrivateDataReachesTheInstanceOnlyWhenItHasTheDescribedSize)
{
  auto instance = MakeInitializedInstance(0);
  // All bits set, so any bytes the call writes show up.
  std::uint64_t data[2] = {~0ull, ~0ull};
  // With size 4 an assertion note records the size mismatch, and the low 32 bits read back zero.
  EXPECT_EQ(instance->Effect().ResetFieldData(23, data, 4), AAX_SUCCESS);
  EXPECT_EQ(data[0] & 0xFFFFFFFFull, 0u);
  EXPECT_THAT(mHost.HostServices().AssertionNotes(), ElementsAre("iDataSize == sizeof(AAX_SIPlugPrivateData)"));
  // At the described size of 8, the instance writes data that is not all zero.
  EXPECT_EQ(instance->Effect().ResetFieldData(23, data, 8), AAX_SUCCESS);
  EXPECT_NE(data[0], 0u);
  // Field 6 at size 8 zeroes the word.
  EXPECT_EQ(instance->Effect().ResetFieldData(6, data, 8), AAX_SUCCESS);
  EXPECT_EQ(data[0], 0u);
}

TEST_F(AaxInstance, AnEditorGivenNoInstanceHasNoSizeAndOpensNothing)
{
  // Registered only: no instance is made.
  ASSERT_EQ(Register(), ACF_OK);
  auto create = Effect().ProcPtr<AAX_CCreateEffectGUIProc>(kAAX_ProcPtrID_Create_EffectGUI);
  AAX_IEffectGUI* editor = create();
  ASSERT_NE(editor, nullptr);
  AAX_Point size{1.0f, 1.0f};
  // With no instance the size is written as 0 by 0, replacing the 1 by 1 put in beforehand.
  EXPECT_EQ(editor->GetViewSize(&size), AAX_SUCCESS);
  EXPECT_EQ(size.horz, 0.0f);
  EXPECT_EQ(size.vert, 0.0f);
  EXPECT_EQ(editor->GetViewSize(nullptr), AAX_ERROR_NULL_OBJECT);
  int window = 0;
  RecordingViewContainer container{&window, AAX_eViewContainer_Type_HWND};
  // Success, yet nothing opens and the later calls are answered without an instance.
  EXPECT_EQ(editor->SetViewContainer(&container), AAX_SUCCESS);
  EXPECT_EQ(editor->ParameterUpdated("1"), AAX_SUCCESS);
  EXPECT_EQ(editor->SetViewContainer(nullptr), AAX_SUCCESS);
  editor->Release();
  // Checked after the release, with the editor gone; the test expects 0.
  EXPECT_EQ(Exports().ACFCanUnloadNow(&mHost), 0);
}
} // namespace
