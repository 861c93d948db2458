// Resizing the bundle's editor: the corner resizer dragged and double-clicked, the
// host asked first and followed, as hosts answer (at once, at once without telling
// the view, as the interface asks, or not at all), the scale kept over closing and
// reopening, and a stored editor state applied on opening and to the open editor.
#include "tests/vst3/BundleEditorFixture.h"

using namespace bundle_tests;

namespace
{
using Sizing = PlugFrame::Sizing;

class EditorResize : public BundleEditorTest
{
protected:
  void ExpectWindow(int width, int height) const
  {
    EXPECT_EQ(mEditor->editorWindowSize().width, width);
    EXPECT_EQ(mEditor->editorWindowSize().height, height);
    EXPECT_EQ(mEditor->parentClientSize().width, width) << "the host's window followed";
    EXPECT_EQ(mEditor->parentClientSize().height, height);
    const auto size = mEditor->viewSize();
    ASSERT_TRUE(size);
    EXPECT_EQ(size->right - size->left, width);
    EXPECT_EQ(size->bottom - size->top, height);
  }

  void ExpectLastRequest(int width, int height) const
  {
    ASSERT_FALSE(mEditor->frame().requests().empty());
    const ViewRect& request = mEditor->frame().requests().back();
    EXPECT_EQ(request.right - request.left, width);
    EXPECT_EQ(request.bottom - request.top, height);
  }

  // The draw scale the plug-in stores for the open editor.
  float StoredScale()
  {
    const auto state = mPlugin->componentState();
    float scale = 0.0f;
    if (state && state->size() >= 12)
      std::memcpy(&scale, state->data() + 8, 4);
    return scale;
  }
};

// The hosts that agree to every request, each in its own way.
class EditorResizeThroughHost : public EditorResize, public ::testing::WithParamInterface<Sizing>
{
};

std::string SizingName(const ::testing::TestParamInfo<Sizing>& info)
{
  switch (info.param)
  {
  case Sizing::kFollow:
    return "Follow";
  case Sizing::kFollowSilently:
    return "FollowSilently";
  case Sizing::kContract:
    return "Contract";
  case Sizing::kRefuse:
    break;
  }
  return "Refuse";
}
} // namespace

TEST_P(EditorResizeThroughHost, TheCornerScalesBetweenHalfAndDoubleAndADoubleClickRestores)
{
  ASSERT_NO_FATAL_FAILURE(OpenEditor(GetParam()));
  ExpectWindow(800, 303);
  // Pressed in the resizer at (790, 293) and dragged twice as far from the corner.
  mEditor->mouseDown(790, 293);
  mEditor->mouseMoveBy(790, 293, Keys::kNoKeys, 20);
  mEditor->pump(50);
  ExpectWindow(1600, 606);
  ExpectLastRequest(1600, 606);
  mEditor->mouseMoveBy(100, 100, Keys::kNoKeys, 20);
  mEditor->mouseUp();
  mEditor->pump(50);
  ExpectWindow(1600, 606);

  // At scale 2 the resizer is 20 x 20 pixels in the corner.
  mEditor->mouseDown(1590, 596);
  mEditor->mouseMoveBy(-1500, -560, Keys::kNoKeys, 20);
  mEditor->mouseUp();
  mEditor->pump(50);
  ExpectWindow(400, 151);
  ExpectLastRequest(400, 151);

  mEditor->doubleClick(390, 141);
  mEditor->pump(50);
  ExpectWindow(800, 303);
  ExpectLastRequest(800, 303);
}

TEST_F(EditorResize, ClosingAndReopeningKeepsTheScale)
{
  ASSERT_NO_FATAL_FAILURE(OpenEditor());
  mEditor->drag(790, 293, 790, 293, Keys::kNoKeys, 20);
  mEditor->pump(50);
  ExpectWindow(1600, 606);
  ASSERT_NO_FATAL_FAILURE(OpenEditor());
  ExpectWindow(1600, 606);
  EXPECT_TRUE(mEditor->frame().requests().empty()) << "the host was told the size before opening";
  const auto screenshot = mEditor->screenshot();
  ASSERT_TRUE(screenshot);
  EXPECT_EQ(screenshot->width, 1600);
}

TEST_P(EditorResizeThroughHost, AStoredEditorStateAppliesOnOpeningAndToTheOpenEditor)
{
  ASSERT_NO_FATAL_FAILURE(SetEditorState(800, 303, 2.0f));
  ASSERT_NO_FATAL_FAILURE(OpenEditor(GetParam()));
  ExpectWindow(1600, 606);

  ASSERT_NO_FATAL_FAILURE(SetEditorState(2000, 303, 1.0f));
  mEditor->pump(50);
  ExpectWindow(1600, 303);
  ExpectLastRequest(1600, 303);
  const auto state = mPlugin->componentState();
  ASSERT_TRUE(state);
  std::int32_t width = 0;
  std::memcpy(&width, state->data(), 4);
  EXPECT_EQ(width, 1600) << "clamped to the largest width";

  // The controls keep their places: the knob of parameter 0 where it was.
  SetValue(0, 0.0);
  mEditor->pump(100);
  const auto screenshot = mEditor->screenshot();
  ASSERT_TRUE(screenshot);
  const Image expected =
    Composite(Section(Resource("KNOB@2x.png"), 0, 0, 47, 47, 2), Section(Resource("BG@2x.png"), 202, 202, 47, 47, 2));
  EXPECT_LT(MeanDifference(*screenshot, 101, 101, expected), 6.0);
}

INSTANTIATE_TEST_SUITE_P(Hosts, EditorResizeThroughHost,
                         ::testing::Values(Sizing::kFollow, Sizing::kFollowSilently, Sizing::kContract), SizingName);

TEST_F(EditorResize, AHostThatRefusesKeepsTheEditorAtItsSizeWithTheHandleInReach)
{
  ASSERT_NO_FATAL_FAILURE(OpenEditor(Sizing::kRefuse));
  mEditor->drag(790, 293, 790, 293, Keys::kNoKeys, 20);
  mEditor->pump(50);
  ExpectLastRequest(1600, 606);
  ExpectWindow(800, 303);
  EXPECT_EQ(StoredScale(), 1.0f) << "the state keeps the size the host agreed to";
  // Drawn whole at its size: the corner of the background is where it was.
  auto screenshot = mEditor->screenshot();
  ASSERT_TRUE(screenshot);
  EXPECT_LT(MeanDifference(*screenshot, 760, 263, Section(Resource("BG@2x.png"), 1520, 526, 20, 20, 2)), 6.0);

  // The handle is where it was, and a host that agrees now follows it.
  mEditor->frame().setSizing(Sizing::kContract);
  mEditor->drag(790, 293, 790, 293, Keys::kNoKeys, 20);
  mEditor->pump(50);
  ExpectWindow(1600, 606);
  EXPECT_EQ(StoredScale(), 2.0f);

  mEditor->frame().setSizing(Sizing::kRefuse);
  mEditor->doubleClick(1590, 596);
  ASSERT_NO_FATAL_FAILURE(SetEditorState(800, 303, 0.5f));
  mEditor->pump(50);
  ExpectLastRequest(400, 151);
  ExpectWindow(1600, 606);
  EXPECT_EQ(StoredScale(), 2.0f);
}

// A stored width opens the editor 1600 wide; the handle in that corner still
// restores and scales the editor's own 800 x 303.
TEST_F(EditorResize, AfterAStoredWidthTheCornerRestoresTheInitialSize)
{
  ASSERT_NO_FATAL_FAILURE(SetEditorState(2000, 303, 1.0f));
  ASSERT_NO_FATAL_FAILURE(OpenEditor());
  ExpectWindow(1600, 303);
  mEditor->doubleClick(1590, 293);
  mEditor->pump(50);
  ExpectWindow(800, 303);
  ExpectLastRequest(800, 303);

  mEditor.reset();
  ASSERT_NO_FATAL_FAILURE(SetEditorState(2000, 303, 1.0f));
  ASSERT_NO_FATAL_FAILURE(OpenEditor());
  ExpectWindow(1600, 303);
  // Further right only: the vertical ratio, 1, is the smaller.
  mEditor->drag(1590, 293, 5, 0, Keys::kNoKeys, 5);
  mEditor->pump(50);
  ExpectWindow(800, 303);
  ExpectLastRequest(800, 303);
  const auto screenshot = mEditor->screenshot();
  ASSERT_TRUE(screenshot);
  EXPECT_LT(MeanDifference(*screenshot, 0, 0, Section(Resource("BG@2x.png"), 0, 0, 800, 100, 2)), 6.0);
}
