/*
 * Checks the AAX description helpers directly, with no module loaded. AaxStemFormatForChannels
 * maps a bus's channel count to a stem format. FillAaxSetupInfo turns the output buses into a main
 * stem and auxiliary stems. AddAaxEffectNames splits a newline-separated text into effect names
 * and package names, all recorded by a RecordingCollection.
 */
#include "aax/AaxDescription.h"
#include "aaxsdk/AAX_Errors.h"
#include "tests/aaxhost/RecordingCollection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

iplug::IOConfig ConfigWithOutputs(std::vector<std::int32_t> outputChannels)
{
  // The input is always one stereo bus, so every case below expects the main input stem
  // 0x00010002.
  iplug::IOConfig config;
  config.mInputBuses.push_back({iplug::kInput, 2});
  for (std::int32_t channels : outputChannels)
    config.mOutputBuses.push_back({iplug::kOutput, channels});
  return config;
}

TEST(AaxStemFormat, MapsChannelCountsByTheTableWithoutRounding)
{
  // Counts missing from the table all give 0xFF9C0000, including 11 to 15 even though 16 is
  // present. So a count is never rounded up to a supported one.
  const std::pair<std::int32_t, std::uint32_t> table[] = {
    {1, 0x00000001},  {2, 0x00010002},  {3, 0x00020003},  {4, 0x000E0004},  {5, 0x00050005},  {6, 0x00060006},
    {7, 0x000B0007},  {8, 0x000C0008},  {9, 0x00120009},  {10, 0x000D000A}, {16, 0x00130010}, {0, 0xFF9C0000},
    {11, 0xFF9C0000}, {15, 0xFF9C0000}, {17, 0xFF9C0000}, {-1, 0xFF9C0000}, {-64, 0xFF9C0000}};
  for (const auto& [channels, format] : table)
    EXPECT_EQ(static_cast<std::uint32_t>(AaxStemFormatForChannels(ConfigWithOutputs({channels}), iplug::kOutput, 0)),
              format)
      << channels << " channels";
}

// The first output bus is the main stem; each further one becomes an auxiliary
// stem of its own format, named after its place among the outputs. What the
// effect's own configurations register is checked where the built module
// describes itself.
TEST(AaxSetup, OutputBusesAfterTheFirstBecomeNamedAuxStems)
{
  struct Case
  {
    std::vector<std::int32_t> mOutputs;
    std::uint32_t mMainOutput;
    std::vector<std::uint32_t> mAuxFormats;
    std::vector<std::string> mAuxNames;
  };
  // With buses {2, 1, 4}, the first bus gives the main stem 0x00010002. The others become "Output
  // 2" (0x00000001) and "Output 3" (0x000E0004), numbered with the main bus as output 1.
  const Case cases[] = {
    {{2}, 0x00010002, {}, {}},
    {{1, 2}, 0x00000001, {0x00010002}, {"Output 2"}},
    {{2, 1, 4}, 0x00010002, {0x00000001, 0x000E0004}, {"Output 2", "Output 3"}},
  };
  for (const Case& c : cases)
  {
    iplug::AaxComponentSetup setup;
    FillAaxSetupInfo(ConfigWithOutputs(c.mOutputs), 0x49454632, 0x49454132, setup);
    EXPECT_EQ(static_cast<std::uint32_t>(setup.mMainInputStem), 0x00010002u);
    EXPECT_EQ(static_cast<std::uint32_t>(setup.mMainOutputStem), c.mMainOutput);
    ASSERT_EQ(setup.mNumAuxOutputStems, static_cast<std::int32_t>(c.mAuxFormats.size()));
    for (std::size_t k = 0; k < c.mAuxFormats.size(); ++k)
    {
      EXPECT_EQ(static_cast<std::uint32_t>(setup.mAuxStemFormats[k]), c.mAuxFormats[k]) << "aux stem " << k;
      EXPECT_EQ(setup.mAuxStemNames[k], c.mAuxNames[k]) << "aux stem " << k;
    }
  }
}

struct NamesCase
{
  const char* mText;
  std::vector<std::string> mNames;
};

TEST(AaxEffectNames, OneNameAndPackageNamePerLineUpToTheFirstEmptyOne)
{
  // Parsing stops at the first empty line: "\nMORVANTE" yields nothing, "A\n\nB" yields only "A",
  // and a trailing newline adds no empty name.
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
  // Only the AddName results are ORed: -20001 | -20006 equals -20001, since every bit of 20000 is
  // also set in 20005. The failing package names do not change the answer.
  collection.Log().FailCall("AddName", -20001, 0);
  collection.Log().FailCall("AddName", -20006, 1);
  collection.Log().FailCall("AddPackageName", -20004);
  AAX_IEffectDescriptor* effect = collection.NewDescriptor();
  EXPECT_EQ(AddAaxEffectNames("A\nB", *effect, collection), -20001 | -20006);
}
} // namespace
