/*
 * Checks the seven parameters against a table of their definitions. It also checks how the change
 * hook carries each value into the signal path: percent intensities become fractions, volume in
 * decibels becomes a linear gain, and the bypass value becomes the processing-enabled flag.
 * Out-of-range indices, NaN values and normalised editor edits are covered as well.
 */
#include "effect/Parameters.h"

#include "tests/support/HostlessPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using iplug::IParam;

TEST(Parameters, Definitions)
{
  const auto plugin = MakeInitializedPlugin();
  // One row per parameter in index order; the array size ties the row count to kNumParams.
  struct Row
  {
    const char* name;
    IParam::ParamKind kind;
    double defaultValue, min, max, step;
    const char* label;
    std::int32_t flags, precision;
  };
  const Row rows[kNumParams] = {
    {"Gain Intensity", IParam::kParamKindDouble, 0, 0, 100, 1, "%", 0, 0},
    {"Transient Intensity", IParam::kParamKindDouble, 0, 0, 100, 1, "%", 0, 0},
    {"Pitch Intensity", IParam::kParamKindDouble, 0, 0, 100, 1, "%", 0, 0},
    {"HPF Intensity", IParam::kParamKindDouble, 0, 0, 100, 1, "%", 0, 0},
    {"LPF Intensity", IParam::kParamKindDouble, 0, 0, 100, 1, "%", 0, 0},
    {"Volume", IParam::kParamKindDouble, 0, -24, 24, 0.1, "dB", 0, 1},
    {"Bypass", IParam::kParamKindInteger, 1, 0, 1, 1, "", IParam::kParamSnapsToStep, 0},
  };
  ASSERT_EQ(plugin->NParams(), kNumParams);
  for (int i = 0; i < kNumParams; ++i)
  {
    const IParam& p = *plugin->ParamAt(i);
    const Row& r = rows[i];
    EXPECT_STREQ(p.Name(), r.name);
    EXPECT_EQ(p.Kind(), r.kind) << r.name;
    EXPECT_EQ(p.Default(), r.defaultValue) << r.name;
    EXPECT_EQ(p.CurrentValue(), r.defaultValue) << r.name;
    EXPECT_EQ(p.Min(), r.min) << r.name;
    EXPECT_EQ(p.Max(), r.max) << r.name;
    EXPECT_EQ(p.Step(), r.step) << r.name;
    EXPECT_STREQ(p.Label(), r.label);
    EXPECT_STREQ(p.Group(), "");
    EXPECT_EQ(p.GetFlags(), r.flags) << r.name;
    EXPECT_EQ(p.DisplayPrecision(), r.precision) << r.name;
    EXPECT_EQ(p.Unit(), IParam::kUnitFromLabel);
  }
  // Both ends out of range give null rather than a neighbouring parameter.
  EXPECT_EQ(plugin->ParamAt(kNumParams), nullptr);
  EXPECT_EQ(plugin->ParamAt(-1), nullptr);
}

TEST(Parameters, InitialisationDerivesTheSignalPathInputs)
{
  const auto plugin = MakeInitializedPlugin();
  const SignalPath& path = plugin->GetSignalPath();
  for (const std::atomic<double>* intensity : {&path.mGainIntensity, &path.mTransientIntensity, &path.mPitchIntensity,
                                               &path.mHighPassIntensity, &path.mLowPassIntensity})
    EXPECT_EQ(intensity->load(), 0.0);
  // Volume defaults to 0 dB, which is a linear gain of 1.
  EXPECT_EQ(path.mOutputGain.load(), 1.0);
  EXPECT_EQ(path.mProcessingEnabled.load(), 1);
}

TEST(Parameters, ChangeHookMapsEachParameter)
{
  const auto plugin = MakeInitializedPlugin();
  const SignalPath& path = plugin->GetSignalPath();
  plugin->SetParameterValue(kGainIntensity, 33.3);
  plugin->SetParameterValue(kTransientIntensity, 100.0);
  plugin->SetParameterValue(kPitchIntensity, 50.0);
  plugin->SetParameterValue(kHighPassIntensity, 25.0);
  plugin->SetParameterValue(kLowPassIntensity, 1.0);
  // Compared exactly, so the hook's result must equal 33.3 / 100.0 bit for bit.
  EXPECT_EQ(path.mGainIntensity.load(), 33.3 / 100.0);
  EXPECT_EQ(path.mTransientIntensity.load(), 1.0);
  EXPECT_EQ(path.mPitchIntensity.load(), 0.5);
  EXPECT_EQ(path.mHighPassIntensity.load(), 0.25);
  EXPECT_EQ(path.mLowPassIntensity.load(), 0.01);

  plugin->SetParameterValue(kVolume, -24.0);
  // 10^(-24/20) is about 0.0631, and at +24 dB 10^(24/20) is about 15.85.
  EXPECT_NEAR(path.mOutputGain.load(), 0.0630957344, 1e-10);
  plugin->SetParameterValue(kVolume, 24.0);
  EXPECT_NEAR(path.mOutputGain.load(), 15.8489319246, 1e-9);

  plugin->SetParameterValue(kBypass, 0.0);
  EXPECT_EQ(path.mProcessingEnabled.load(), 0);
  plugin->SetParameterValue(kBypass, 0.7); // snapped to 1
  EXPECT_EQ(path.mProcessingEnabled.load(), 1);
}

TEST(Parameters, NormalisedGainIsNotSnapped)
{
  const auto plugin = MakeInitializedPlugin();
  // The value is set on the parameter and then the hook is run by hand. A normalised 0.333 of the
  // 0 to 100 range gives 33.3, kept even though the step is 1.
  plugin->ParamAt(kGainIntensity)->SetNormalized(0.333);
  plugin->OnParamChange(kGainIntensity, iplug::kHost, 0);
  EXPECT_DOUBLE_EQ(plugin->ParamAt(kGainIntensity)->CurrentValue(), 33.3);
  EXPECT_DOUBLE_EQ(plugin->GetSignalPath().mGainIntensity.load(), 0.333);
  char text[IParam::kMaxDisplayTextLength];
  // The display precision is 0, so 33.3 shows as 33.
  plugin->ParamAt(kGainIntensity)->DisplayText(0.333, true, text);
  EXPECT_STREQ(text, "33");
}

TEST(Parameters, IndicesOutsideTheTableChangeNothing)
{
  const auto plugin = MakeInitializedPlugin();
  plugin->SetParameterValue(kVolume, 6.0);
  const double gain = plugin->GetSignalPath().mOutputGain.load();
  // 7 is one past the last index, while -1 and 0x10000 lie further out; neither applying nor the
  // hook may touch the gain.
  for (std::int32_t index : {7, -1, 0x10000})
  {
    plugin->ApplyParamChange(index);
    plugin->OnParamChange(index, iplug::kHost, 0);
  }
  EXPECT_EQ(plugin->GetSignalPath().mOutputGain.load(), gain);
}

TEST(Parameters, NotANumberKeepsTheValue)
{
  const auto plugin = MakeInitializedPlugin();
  plugin->SetParameterValue(kPitchIntensity, 40.0);
  // NaN through the host path and through the editor path both leave 40 in place, and the signal
  // path keeps 0.4.
  plugin->SetParameterValue(kPitchIntensity, std::nan(""));
  plugin->ApplyEditorParamValue(kPitchIntensity, std::nan(""));
  EXPECT_EQ(plugin->ParamAt(kPitchIntensity)->CurrentValue(), 40.0);
  EXPECT_EQ(plugin->GetSignalPath().mPitchIntensity.load(), 0.4);
}

TEST(Parameters, EditorEditsRunTheHook)
{
  const auto plugin = MakeInitializedPlugin();
  // A normalised 0.75 of -24 to 24 is -24 + 0.75 * 48 = 12 dB, which the hook turns into a gain of
  // 10^(12/20).
  plugin->ApplyEditorParamValue(kVolume, 0.75);
  EXPECT_EQ(plugin->ParamAt(kVolume)->CurrentValue(), 12.0);
  EXPECT_EQ(plugin->GetSignalPath().mOutputGain.load(), std::pow(10.0, 12.0 / 20.0));
}
