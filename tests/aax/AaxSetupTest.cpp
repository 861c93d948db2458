#include "AAX_Errors.h"
#include "AaxDescription.h"
#include "RecordingCollection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

iplug::IOConfig ConfigWithOutputs(std::vector<std::int32_t> outputChannels)
{
  iplug::IOConfig config;
  config.mInputBuses.push_back({iplug::kInput, 2});
  for (std::int32_t channels : outputChannels)
    config.mOutputBuses.push_back({iplug::kOutput, channels});
  return config;
}

TEST(AaxStemFormat, MapsChannelCountsByTheTableWithoutRounding)
{
  const std::pair<std::int32_t, std::uint32_t> table[] = {
    {1, 0x00000001},  {2, 0x00010002},  {3, 0x00020003},  {4, 0x000E0004},  {5, 0x00050005},  {6, 0x00060006},
    {7, 0x000B0007},  {8, 0x000C0008},  {9, 0x00120009},  {10, 0x000D000A}, {16, 0x00130010}, {0, 0xFF9C0000},
    {11, 0xFF9C0000}, {15, 0xFF9C0000}, {17, 0xFF9C0000}, {-1, 0xFF9C0000}, {-64, 0xFF9C0000}};
  for (const auto& [channels, format] : table)
    EXPECT_EQ(static_cast<std::uint32_t>(AaxStemFormatForChannels(ConfigWithOutputs({channels}), iplug::kOutput, 0)),
              format)
      << channels << " channels";
}

TEST(AaxSetup, FillsStemsIdentifiersAndFlagsOverTheDefaults)
{
  iplug::AaxComponentSetup setup;
  FillAaxSetupInfo(ConfigWithOutputs({2, 1, 4}), 0x49454632, 0x49454132, setup);
  EXPECT_EQ(setup.mMainInputStem, 0x00010002);
  EXPECT_EQ(setup.mMainOutputStem, 0x00010002);
  EXPECT_EQ(setup.mNumAuxOutputStems, 2);
  EXPECT_EQ(setup.mAuxStemFormats[0], 0x00000001);
  EXPECT_EQ(setup.mAuxStemFormats[1], 0x000E0004);
  EXPECT_EQ(setup.mAuxStemNames[0], "Output 2");
  EXPECT_EQ(setup.mAuxStemNames[1], "Output 3");
  EXPECT_EQ(setup.mMakerId, 0x5162776Bu);
  EXPECT_EQ(setup.mProductId, 0x4D565431u);
  EXPECT_EQ(setup.mNativeTypeId, 0x49454632u);
  EXPECT_EQ(setup.mAudioSuiteTypeId, 0x49454132u);
  EXPECT_TRUE(setup.mBypassable);
  EXPECT_TRUE(setup.mTransportWanted);
  EXPECT_STREQ(setup.mInputMidiName, "MORVANTE Midi");
  EXPECT_STREQ(setup.mOutputMidiName, "MORVANTE Midi");
  EXPECT_EQ(setup.mInputMidiMask, 1u);
  EXPECT_EQ(setup.mOutputMidiMask, 1u);
  EXPECT_FALSE(setup.mInputMidiWanted || setup.mOutputMidiWanted || setup.mGlobalMidiWanted);
  EXPECT_EQ(setup.mReportedLatency, 0);
  EXPECT_STREQ(setup.mGlobalMidiName, "GlobalMIDI");
  EXPECT_TRUE(setup.mMultiMonoAllowed);
}

struct NamesCase
{
  const char* mText;
  std::vector<std::string> mNames;
};

TEST(AaxEffectNames, OneNameAndPackageNamePerLineUpToTheFirstEmptyOne)
{
  const NamesCase cases[] = {
    {"MORVANTE", {"MORVANTE"}}, {"Long\nShort", {"Long", "Short"}},
    {"\nMORVANTE", {}},         {"MORVANTE\n", {"MORVANTE"}},
    {"A\n\nB", {"A"}},          {"", {}},
  };
  for (const NamesCase& namesCase : cases)
  {
    RecordingCollection collection;
    AAX_IEffectDescriptor* effect = collection.NewDescriptor();
    EXPECT_EQ(AddAaxEffectNames(namesCase.mText, *effect, collection), AAX_SUCCESS);
    EXPECT_EQ(collection.MadeEffects().front().Names(), namesCase.mNames) << namesCase.mText;
    EXPECT_EQ(collection.PackageNames(), namesCase.mNames) << namesCase.mText;
  }
}

TEST(AaxEffectNames, OrsTheNameResultsAndIgnoresThePackageNames)
{
  RecordingCollection collection;
  collection.Log().FailCall("AddName", -20001, 0);
  collection.Log().FailCall("AddName", -20006, 1);
  collection.Log().FailCall("AddPackageName", -20004);
  AAX_IEffectDescriptor* effect = collection.NewDescriptor();
  EXPECT_EQ(AddAaxEffectNames("A\nB", *effect, collection), -20001 | -20006);
}
} // namespace
