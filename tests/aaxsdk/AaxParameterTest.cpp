/*
 * Tests the SDK parameter and parameter manager against a RecordingAutomation delegate, using a
 * Volume parameter tapered linearly from -24 to 24 dB and a master bypass switch. The tests check
 * defaults, how normalised values map through the taper and are clamped, that NaN is ignored,
 * which calls reach the automation delegate, and how the manager finds parameters by index and
 * identifier.
 */
#include "aaxsdk/AAX_CBinaryDisplayDelegate.h"
#include "aaxsdk/AAX_CBinaryTaperDelegate.h"
#include "aaxsdk/AAX_CLinearTaperDelegate.h"
#include "aaxsdk/AAX_CNumberDisplayDelegate.h"
#include "aaxsdk/AAX_CParameter.h"
#include "aaxsdk/AAX_CParameterManager.h"
#include "aaxsdk/AAX_CUnitDisplayDelegateDecorator.h"
#include "tests/aaxhost/RecordingAutomation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace
{
using Request = RecordingAutomation::Request;
using Kind = RecordingAutomation::Kind;

// Linear taper over -24 to 24, so normalised 0.5 gives 0 dB and 0.75 gives -24 + 0.75 * 48 = 12
// dB; values show with two decimals and a "dB" suffix.
std::unique_ptr<AAX_CParameter<double>> Volume()
{
  return std::make_unique<AAX_CParameter<double>>(
    "6", "Volume", 0.0, AAX_CLinearTaperDelegate<double, 1000>(-24.0, 24.0),
    AAX_CUnitDisplayDelegateDecorator<double>(AAX_CNumberDisplayDelegate<double, 2, 0>(), "dB"), true);
}

// Shows "bypass" for false and "on" for true.
std::unique_ptr<AAX_CParameter<bool>> MasterBypass()
{
  return std::make_unique<AAX_CParameter<bool>>("MasterBypassID", "Master Bypass", false,
                                                AAX_CBinaryTaperDelegate<bool>(),
                                                AAX_CBinaryDisplayDelegate<bool>("bypass", "on"), true);
}

// Fails the test when the parameter cannot render its value, but still returns whatever text was
// written.
std::string ValueText(const AAX_IParameter& parameter)
{
  std::string text;
  EXPECT_TRUE(parameter.GetValueString(&text));
  return text;
}

TEST(AaxParameter, StartsAtItsDefaultAsAContinuousParameterOf128Steps)
{
  const auto volume = Volume();
  EXPECT_STREQ(volume->Identifier(), "6");
  EXPECT_STREQ(volume->Name(), "Volume");
  EXPECT_TRUE(volume->Automatable());
  EXPECT_EQ(volume->GetValue(), 0.0);
  EXPECT_EQ(volume->GetNormalizedValue(), 0.5);
  EXPECT_EQ(volume->GetNormalizedDefaultValue(), 0.5);
  EXPECT_EQ(volume->GetNumberOfSteps(), 128);
  EXPECT_EQ(volume->GetType(), AAX_eParameterType_Continuous);
  EXPECT_EQ(ValueText(*volume), "0.00dB");

  // Step count and type can be changed after construction and read back as set.
  volume->SetNumberOfSteps(2);
  volume->SetType(AAX_eParameterType_Discrete);
  EXPECT_EQ(volume->GetNumberOfSteps(), 2);
  EXPECT_EQ(volume->GetType(), AAX_eParameterType_Discrete);
}

TEST(AaxParameter, NormalisedValuesGoThroughTheTaperAndAreLimited)
{
  const auto volume = Volume();
  volume->UpdateNormalizedValue(0.75);
  EXPECT_EQ(volume->GetValue(), 12.0);
  EXPECT_EQ(volume->GetNormalizedValue(), 0.75);
  EXPECT_EQ(ValueText(*volume), "12.00dB");
  // 1.5 and -0.5 are clamped to the range ends, 24 and -24.
  volume->UpdateNormalizedValue(1.5);
  EXPECT_EQ(volume->GetValue(), 24.0);
  volume->UpdateNormalizedValue(-0.5);
  EXPECT_EQ(volume->GetValue(), -24.0);
  std::string limited;
  // A length limit of 4 shortens "-24.00dB" to "-24".
  volume->GetValueStringWithLength(4, &limited);
  EXPECT_EQ(limited, "-24");
}

TEST(AaxParameter, AValueThatIsNotANumberChangesNothing)
{
  RecordingAutomation automation;
  const auto volume = Volume();
  volume->SetAutomationDelegate(&automation);
  // 0.25 gives -12 dB; neither NaN call moves it, and since update calls do not reach the host,
  // the request list stays empty.
  volume->UpdateNormalizedValue(0.25);
  volume->UpdateNormalizedValue(std::numeric_limits<double>::quiet_NaN());
  volume->SetNormalizedValue(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(volume->GetValue(), -12.0);
  EXPECT_TRUE(automation.Requests().empty());
}

TEST(AaxParameter, OnlyTheEffectsOwnChangesAndGesturesReachTheHost)
{
  RecordingAutomation automation;
  const auto volume = Volume();
  volume->SetAutomationDelegate(&automation);
  // UpdateNormalizedValue is the host's own change and is not sent back; Touch, SetNormalizedValue
  // and Release reach the delegate in call order, and 0.625 gives -24 + 0.625 * 48 = 6 dB.
  volume->UpdateNormalizedValue(0.25);
  volume->Touch();
  volume->SetNormalizedValue(0.625);
  volume->Release();
  EXPECT_EQ(volume->GetValue(), 6.0);
  EXPECT_THAT(
    automation.Requests(),
    testing::ElementsAre(Request{Kind::Touch, "6"}, Request{Kind::SetValue, "6", 0.625}, Request{Kind::Release, "6"}));
}

TEST(AaxParameter, WithoutAHostTheEffectsChangesAreStillStored)
{
  // No automation delegate is set, yet SetNormalizedValue still stores 0.0, which is -24 dB.
  const auto volume = Volume();
  volume->Touch();
  volume->SetNormalizedValue(0.0);
  volume->Release();
  EXPECT_EQ(volume->GetValue(), -24.0);
}

TEST(AaxParameter, MasterBypassSwitchesAtOneHalf)
{
  const auto bypass = MasterBypass();
  EXPECT_FALSE(bypass->GetValue());
  EXPECT_EQ(ValueText(*bypass), "bypass");
  // Exactly 0.5 already counts as true, and the stored normalised value then reads back as 1.0.
  bypass->UpdateNormalizedValue(0.5);
  EXPECT_TRUE(bypass->GetValue());
  EXPECT_EQ(bypass->GetNormalizedValue(), 1.0);
  EXPECT_EQ(ValueText(*bypass), "on");
  // 0.2 is below one half and switches back to false.
  bypass->UpdateNormalizedValue(0.2);
  EXPECT_FALSE(bypass->GetValue());
}

TEST(AaxParameter, AnIntegerParameterSnapsToWholeValues)
{
  // A 0 to 1 range with whole-number display and an empty unit, so the default 1 shows as "1".
  const AAX_CParameter<int> parameter(
    "7", "Bypass", 1, AAX_CLinearTaperDelegate<int, 1>(0, 1),
    AAX_CUnitDisplayDelegateDecorator<int>(AAX_CNumberDisplayDelegate<int, 0, 0>(), ""), true);
  EXPECT_EQ(parameter.GetValue(), 1);
  EXPECT_EQ(ValueText(parameter), "1");
}

TEST(AaxParameterManager, FindsParametersByIdentifierAndIndexInOrder)
{
  RecordingAutomation automation;
  AAX_CParameterManager manager;
  // One parameter is added before Initialize and one after, and the null one is ignored, so the
  // count is 2.
  manager.AddParameter(MasterBypass());
  manager.Initialize(&automation);
  manager.AddParameter(Volume());
  manager.AddParameter(nullptr);

  ASSERT_EQ(manager.NumParameters(), 2);
  EXPECT_STREQ(manager.GetParameter(0)->Identifier(), "MasterBypassID");
  EXPECT_STREQ(manager.GetParameter(1)->Identifier(), "6");
  // Indices out of range on either side, and unknown or null identifiers, give null.
  EXPECT_EQ(manager.GetParameter(2), nullptr);
  EXPECT_EQ(manager.GetParameter(-1), nullptr);
  EXPECT_EQ(manager.GetParameterByID("6"), manager.GetParameter(1));
  EXPECT_EQ(manager.GetParameterByID("8"), nullptr);
  EXPECT_EQ(manager.GetParameterByID(nullptr), nullptr);

  // Both the parameter added before and the one added after reach the automation.
  manager.GetParameter(0)->Touch();
  manager.GetParameter(1)->Touch();
  EXPECT_THAT(automation.Requests(),
              testing::ElementsAre(Request{Kind::Touch, "MasterBypassID"}, Request{Kind::Touch, "6"}));

  // Removing all parameters leaves the count at zero.
  manager.RemoveAllParameters();
  EXPECT_EQ(manager.NumParameters(), 0);
}
} // namespace
