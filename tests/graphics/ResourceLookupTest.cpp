/*
 * Tests how the graphics layer finds image and font resources. It checks the order of scales tried
 * for a target, how scaled file names are formed, and how module resource names are matched. It
 * also checks that decoded images are cached per name and target scale, and that files on disk
 * come only from the resource folder. The Lookup fixture gives each test a fresh parameterless
 * delegate and fake graphics, so lookup and decode records start empty.
 */
#include "iplug/IGEditorDelegate.h"
#include "tests/support/FakeGraphics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace iplug;

namespace
{
// A delegate with no parameters, there only so the fake graphics has one to belong to.
class LookupDelegate : public IGEditorDelegate
{
public:
  LookupDelegate()
    : IGEditorDelegate(0, {400, 1600, 151, 606})
  {
  }
};

struct Lookup : ::testing::Test
{
  LookupDelegate delegate;
  // Declared after the delegate, so it is constructed after it and destroyed before it.
  FakeGraphics g{delegate};
};
} // namespace

TEST(ResourceScaleOrder, TriesTheTargetThenThreeThenDownwards)
{
  const struct
  {
    int target;
    std::vector<int> order;
  } cases[] = {{1, {1, 3, 2}}, {2, {2, 3, 1}}, {3, {3, 2, 1}}, {4, {4, 3, 2, 1}}, {0, {1, 3, 2}}};
  for (const auto& c : cases)
    EXPECT_EQ(IGraphics::ResourceScaleOrder(c.target), c.order) << "target " << c.target;
}

TEST(ResourceNames, ScaledNamesAndModuleNameMatching)
{
  EXPECT_EQ(IGraphics::ScaledResourceName("KNOB.png", 1), "KNOB.png");
  EXPECT_EQ(IGraphics::ScaledResourceName("KNOB.png", 2), "KNOB@2x.png");
  // Without an extension the scale suffix goes at the end.
  EXPECT_EQ(IGraphics::ScaledResourceName("NOEXT", 3), "NOEXT@3x");

  // A match needs the first name in double quotes and equal to the second ignoring case.
  EXPECT_TRUE(IGraphics::ResourceNameMatches("\"KNOB@2X.PNG\"", "KNOB@2x.png"));
  EXPECT_TRUE(IGraphics::ResourceNameMatches("\"roboto-regular.ttf\"", "Roboto-Regular.ttf"));
  EXPECT_FALSE(IGraphics::ResourceNameMatches("KNOB@2X.PNG", "KNOB@2x.png")); // no quotes: two characters short
  EXPECT_FALSE(IGraphics::ResourceNameMatches("\"KNOB@2X.PNGX\"", "KNOB@2x.png"));
  EXPECT_FALSE(IGraphics::ResourceNameMatches("", ""));
}

TEST_F(Lookup, EveryTargetScaleFindsTheDoubleScaleImage)
{
  g.AddEditorResources();
  // Lookup follows the scale order and stops at the first hit: target 1 tries 1, 3 and then finds
  // 2; target 3 tries 3, then 2.
  const struct
  {
    int target;
    std::vector<std::string> tried;
  } cases[] = {
    {1, {"KNOB.png", "KNOB@3x.png", "KNOB@2x.png"}},
    {2, {"KNOB@2x.png"}},
    {3, {"KNOB@3x.png", "KNOB@2x.png"}},
  };
  for (const auto& c : cases)
  {
    g.mLookups.clear();
    const IImageStrip knob = g.LoadBitmapResource("KNOB.png", 61, false, c.target);
    EXPECT_EQ(g.mLookups, c.tried) << "target " << c.target;
    ASSERT_TRUE(knob.IsValid());
    EXPECT_EQ(knob.GetScale(), 2);
  }
}

TEST_F(Lookup, LogicalSizesAreThePixelSizesOverTheScaleFound)
{
  g.AddEditorResources();
  // Logical sizes are pixel sizes over the scale found. KNOB@2x is 94 x 5734 pixels, so 47 x 2867,
  // and 61 frames of 47. SWITCH@2x is 84 x 240, so 42 x 120 in two frames of 60.
  const struct
  {
    const char* name;
    int frames, w, h, fw, fh;
  } cases[] = {
    {"BG.png", 1, 800, 303, 800, 303}, {"KNOB.png", 61, 47, 2867, 47, 47}, {"SWITCH.png", 2, 42, 120, 42, 60}};
  for (const auto& c : cases)
  {
    const IImageStrip strip = g.LoadBitmapResource(c.name, c.frames);
    EXPECT_EQ(strip.W(), c.w) << c.name;
    EXPECT_EQ(strip.H(), c.h) << c.name;
    EXPECT_EQ(strip.FW(), c.fw) << c.name;
    EXPECT_EQ(strip.FH(), c.fh) << c.name;
    EXPECT_EQ(strip.GetResourceName(), c.name);
  }
}

TEST_F(Lookup, EachImageIsDecodedOncePerNameAndTargetScale)
{
  g.AddEditorResources();
  const IImageStrip first = g.LoadBitmapResource("KNOB.png", 61);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(g.LoadBitmapResource("KNOB.png", 61).GetAPIBitmap(), first.GetAPIBitmap());
  g.LoadBitmapResource("KNOB.png", 61, false, 2);
  g.LoadBitmapResource("SWITCH.png", 2);
  // Keyed by name and the scale of the file found, so targets 1 and 2 both count under scale 2.
  const std::map<std::pair<std::string, int>, int> decodes{{{"KNOB.png", 2}, 2}, {{"SWITCH.png", 2}, 1}};
  EXPECT_EQ(g.mDecodes, decodes); // target 1 and target 2 each decoded the double-scale file once

  // A second screen scale is a second target; after the back end is released
  // images are decoded again.
  g.SetScreenScale(1.5f);
  // The new screen scale gives a new target, hence a new bitmap and a second decode.
  EXPECT_NE(g.LoadBitmapResource("KNOB.png", 61).GetAPIBitmap(), first.GetAPIBitmap());
  EXPECT_EQ(g.mDecodes.at({"KNOB.png", 2}), 2);
  // Releasing the back end drops the cache, so the next load decodes a third time.
  g.ReleaseBackEnd();
  g.LoadBitmapResource("KNOB.png", 61);
  EXPECT_EQ(g.mDecodes.at({"KNOB.png", 2}), 3);
}

TEST_F(Lookup, ResourceTypeIsTheExtensionInCapitals)
{
  // Registered with the wrong type, so a PNG lookup does not see it.
  g.AddResource("TTF", "\"KNOB@2X.PNG\"", "94x5734");
  EXPECT_FALSE(g.LoadBitmapResource("KNOB.png", 61).IsValid());
}

TEST_F(Lookup, FilesOnDiskAreFoundOnlyInTheResourceFolder)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "morvante-graphics-lookup";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "KNOB@2x.png") << "94x5734";
  std::ofstream("KNOB@2x.png") << "94x5734"; // the current directory is never searched

  EXPECT_FALSE(g.LoadBitmapResource("KNOB.png", 61).IsValid());
  // Only once the folder is set is the file in it found.
  g.mResourceFolder = folder.string();
  const IImageStrip knob = g.LoadBitmapResource("KNOB.png", 61);
  EXPECT_TRUE(knob.IsValid());
  EXPECT_EQ(knob.GetScale(), 2);

  // Removes both files so later runs start without them.
  std::filesystem::remove("KNOB@2x.png");
  std::filesystem::remove_all(folder);
}

TEST_F(Lookup, AMissingImageHasNoFramesAndDrawsNothing)
{
  const IImageStrip missing = g.LoadBitmapResource("KNOB.png", 61);
  EXPECT_FALSE(missing.IsValid());
  EXPECT_EQ(missing.FH(), 0);
  // No file was found, so nothing was decoded.
  EXPECT_TRUE(g.mDecodes.empty());
}

TEST_F(Lookup, FontsAreFoundWithoutScalesAndRegisteredUnderTheirId)
{
  g.AddEditorResources();
  g.mLookups.clear();
  EXPECT_TRUE(g.LoadFontResource("Roboto-Regular", "Roboto-Regular.ttf"));
  // A font is looked up under its one file name, with no scaled variants.
  EXPECT_EQ(g.mLookups, std::vector<std::string>{"Roboto-Regular.ttf"});
  EXPECT_EQ(g.mFonts, std::vector<std::string>{"Roboto-Regular"});
  // A font that is not among the resources fails to load.
  EXPECT_FALSE(g.LoadFontResource("Other", "Other.ttf"));
}
