// The host's editor session with the probe's editor: a real window, paints seen from
// outside, screenshots read back, and resize requests followed by the parent.
#include "tools/vst3host/Vst3EditorSession.h"

#include <gtest/gtest.h>

using namespace vst3host;

namespace
{
// Each test starts with the probe's editor open. An ASSERT failing in SetUp skips the test body.
class Vst3EditorSessionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::string error;
    mModule = Vst3Module::Load(VST3HOST_PROBE_BUNDLE, &error);
    ASSERT_TRUE(mModule) << error;
    mPlugin = PluginSession::Open(mModule, "MORVANTE Test Host", &error);
    ASSERT_TRUE(mPlugin) << error;
    mEditor = Vst3EditorSession::Open(*mPlugin, &error);
    ASSERT_TRUE(mEditor) << error;
  }

  // Samples the corners of each half. For a width of 200, column 99 must be red and column 100
  // blue. Pixel bytes are read as red, green, blue.
  void ExpectHalves(const Image& image, int width, int height)
  {
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    for (const auto& [x, y] : {std::pair{0, 0}, {width / 2 - 1, height - 1}})
    {
      const std::uint8_t* red = image.pixel(x, y);
      EXPECT_TRUE(red[0] == 255 && red[1] == 0 && red[2] == 0) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{width / 2, 0}, {width - 1, height - 1}})
    {
      const std::uint8_t* blue = image.pixel(x, y);
      EXPECT_TRUE(blue[0] == 0 && blue[1] == 0 && blue[2] == 255) << x << ", " << y;
    }
  }

  // Members are destroyed in reverse order: the editor closes first, then the plug-in session, and
  // the module is released last.
  std::shared_ptr<Vst3Module> mModule;
  std::unique_ptr<PluginSession> mPlugin;
  std::unique_ptr<Vst3EditorSession> mEditor;
};
} // namespace

TEST_F(Vst3EditorSessionTest, OpensTheViewInAWindowOfItsSizeAndReadsBackWhatItPainted)
{
  EXPECT_EQ(mEditor->parentClientSize().width, 200);
  EXPECT_EQ(mEditor->parentClientSize().height, 100);
  EXPECT_NE(mEditor->editorWindow(), nullptr);
  EXPECT_GT(mEditor->frame().references(), 0) << "the view holds the frame";

  const auto image = mEditor->screenshot();
  ASSERT_TRUE(image);
  ExpectHalves(*image, 200, 100);
  ASSERT_FALSE(mEditor->paints().empty());
  // Rects are left, top, right, bottom, so the last paint covers the whole 200 x 100 window.
  EXPECT_EQ(mEditor->paints().back(), (hostwindow::Rect{0, 0, 200, 100}));

  mEditor->close();
  EXPECT_EQ(mEditor->frame().references(), 0);
}

TEST_F(Vst3EditorSessionTest, FollowsTheViewsResizeRequestWithTheParentWindow)
{
  // The press at (10, 10) is a click on the probe, which asks for twice its size. The move by (30,
  // -5) leaves the cursor at (40, 5).
  mEditor->drag(10, 10, 30, -5);
  EXPECT_EQ(mEditor->cursor().x, 40) << "the system cursor moved with the pointer";
  EXPECT_EQ(mEditor->cursor().y, 5);
  // Gives the resize time to reach the parent and the view before sizes are read.
  mEditor->pump(50);
  ASSERT_EQ(mEditor->frame().requests().size(), 1u);
  EXPECT_EQ(mEditor->frame().requests()[0].right, 400);
  EXPECT_EQ(mEditor->parentClientSize().width, 400);
  EXPECT_EQ(mEditor->parentClientSize().height, 200);
  EXPECT_EQ(mEditor->editorWindowSize().width, 400) << "the view was told its new size";
  EXPECT_EQ(mEditor->viewSize()->bottom, 200);
  const auto image = mEditor->screenshot();
  ASSERT_TRUE(image);
  ExpectHalves(*image, 400, 200);
}

TEST_F(Vst3EditorSessionTest, SeesOnlyTheRegionThatWasInvalidated)
{
  // Lets startup paints finish so that clearing leaves an empty list.
  mEditor->pump(100);
  mEditor->clearPaints();
  mEditor->pump(200);
  EXPECT_TRUE(mEditor->paints().empty()) << "nothing invalid, nothing painted";
  // Invalidating a 40 x 40 part must produce a paint of exactly that rect and no other area.
  RECT part{20, 30, 60, 70};
  InvalidateRect(mEditor->editorWindow(), &part, FALSE);
  ASSERT_TRUE(mEditor->pumpUntil([&] { return !mEditor->paints().empty(); }, 2000));
  EXPECT_EQ(mEditor->paints().front(), (hostwindow::Rect{20, 30, 60, 70}));
}
