/*
 * Checks how version numbers and four-character codes pack into 32-bit integers. It also checks
 * that an initialised plugin reports the names, sizes, channel counts and defaults its
 * configuration record gives. Finally, it checks that the framework base cuts over-long names to
 * 128 characters and puts swapped editor size limits back in order.
 */
#include "iplug/PackedCodes.h"
#include "tests/support/HostlessPlugin.h"

#include <gtest/gtest.h>

#include <string>

TEST(Configuration, PackedCodes)
{
  const iplug::VersionParts version = iplug::GetVersionParts(0x00010000);
  EXPECT_EQ(version.mMajor, 1);
  EXPECT_EQ(version.mMinor, 0);
  EXPECT_EQ(version.mPatch, 0);
  // Major, minor and patch each take one byte here, so 2, 3 and 4 become 0x00020304.
  EXPECT_EQ(iplug::MakeVersionCode(2, 3, 4), 0x00020304);
  EXPECT_EQ(iplug::MakeFourCharCode("MVT1"), 0x4D565431);
  EXPECT_EQ(iplug::MakeFourCharCode("Qbwk"), 0x5162776B);
}

TEST(Configuration, TheFrameworkKeepsWhatTheRecordGives)
{
  const auto plugin = MakeInitializedPlugin();
  EXPECT_EQ(plugin->GetPluginName(), "MORVANTE");
  EXPECT_EQ(plugin->GetMfrName(), "Quillbrookworks");
  EXPECT_EQ(plugin->GetUniqueID(), 0x4D565431);
  EXPECT_EQ(plugin->GetPresetNames(), std::vector<std::string>{"empty"});
  EXPECT_EQ(plugin->Latency(), 0);
  EXPECT_EQ(plugin->GetEditorStartWidth(), 800);
  EXPECT_EQ(plugin->GetEditorStartHeight(), 303);
  EXPECT_EQ(plugin->MaxNChannels(iplug::kInput), 2);
  EXPECT_EQ(plugin->MaxNChannels(iplug::kOutput), 2);
  EXPECT_EQ(plugin->IOConfigs().Count(), 2);
  EXPECT_TRUE(plugin->IsChannelConnected(iplug::kInput, 1));
  EXPECT_EQ(plugin->GetUI(), nullptr);

  // This instance comes straight from the factory without initialisation, to see the sample rate
  // and block size it starts with.
  std::unique_ptr<MORVANTE> fresh(CreatePluginInstance({}));
  EXPECT_EQ(fresh->SampleRate(), 48000.0);
  EXPECT_EQ(fresh->BlockSize(), 512);
}

TEST(Configuration, LongNamesAreCutAndLimitsSorted)
{
  const std::string longName(200, 'x');
  const std::string longBundle(300, 'b');
  iplug::PluginConfig config = MORVANTE::Config();
  config.mEffectName = longName.c_str();
  config.mProductTitle = longName.c_str();
  config.mMakerName = longName.c_str();
  config.mBundleIdentifier = longBundle.c_str();
  // Swapping turns each minimum and maximum pair upside down; the expectations below show the base
  // restores the smaller value as the minimum.
  std::swap(config.mEditorMinWidth, config.mEditorMaxWidth);
  std::swap(config.mEditorMinHeight, config.mEditorMaxHeight);
  const iplug::IPluginBase base(config);
  EXPECT_EQ(base.GetPluginName(), longName.substr(0, 128));
  EXPECT_EQ(base.GetProductName(), longName.substr(0, 128));
  EXPECT_EQ(base.GetMfrName(), longName.substr(0, 128));
  // The 300-character bundle identifier is kept whole, unlike the three names cut to 128.
  EXPECT_EQ(base.GetBundleID(), longBundle);
  EXPECT_EQ(base.GetEditorLimits().mMinWidth, 400);
  EXPECT_EQ(base.GetEditorLimits().mMaxWidth, 1600);
  EXPECT_EQ(base.GetEditorLimits().mMinHeight, 151);
  EXPECT_EQ(base.GetEditorLimits().mMaxHeight, 606);
}
