/*
 * Checks the editor layout that an EditorSession builds on the fake graphics. It verifies eight
 * bitmap controls in draw order with their bounds, parameter indices and images, and that the six
 * knobs share one decoded image. It also covers the corner resizer and value bubble kept outside
 * the control list, multi-touch following the session's flag, and an opened editor showing the
 * parameters' current values. Each test makes its own session or delegate, so no state passes
 * between tests.
 */
#include "iplug/graphics/IBKnobControl.h"
#include "iplug/graphics/IBSwitchControl.h"
#include "iplug/graphics/IBitmapControl.h"
#include "iplug/graphics/IBubbleControl.h"
#include "iplug/graphics/ICornerResizerControl.h"
#include "tests/graphics/EditorSession.h"

#include <gtest/gtest.h>

using namespace iplug;

TEST(Layout, ControlsInDrawOrderWithTheirBoundsAndParameters)
{
  EditorSession session;
  FakeGraphics& g = session.g();
  // Draw order follows the parameter index, not the position on screen: parameter 2 sits at x 428,
  // right of parameters 3 and 4.
  const struct
  {
    IRECT bounds;
    int paramIdx;
    const char* image;
  } expected[] = {
    {{0, 0, 800, 303}, kNoParameter, "BG.png"}, {{101, 101, 148, 148}, 0, "KNOB.png"},
    {{183, 101, 230, 148}, 1, "KNOB.png"},      {{428, 101, 475, 148}, 2, "KNOB.png"},
    {{265, 101, 312, 148}, 3, "KNOB.png"},      {{347, 101, 394, 148}, 4, "KNOB.png"},
    {{510, 101, 557, 148}, 5, "KNOB.png"},      {{628, 131, 670, 191}, 6, "SWITCH.png"},
  };
  // An assertion rather than an expectation, so the loop below never reads past the table when the
  // count differs.
  ASSERT_EQ(g.NControls(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < g.NControls(); ++i)
  {
    IControl& control = *g.GetControl(i);
    EXPECT_EQ(control.GetRECT(), expected[i].bounds) << "control " << i;
    EXPECT_EQ(control.GetParamIdx(), expected[i].paramIdx) << "control " << i;
    EXPECT_EQ(control.GetTag(), kNoTag);
    EXPECT_EQ(control.GetGroup(), "");
    // The reference cast throws std::bad_cast for a control that is not a bitmap control, failing
    // the test there.
    EXPECT_EQ(dynamic_cast<IBitmapBase&>(control).GetBitmap().GetResourceName(), expected[i].image);
  }
  EXPECT_NE(dynamic_cast<IBitmapControl*>(g.GetControl(0)), nullptr);
  EXPECT_NE(dynamic_cast<IBSwitchControl*>(g.GetControl(7)), nullptr);
  const APIBitmap* shared = dynamic_cast<IBKnobControl&>(session.Knob(0)).GetBitmap().GetAPIBitmap();
  // Controls 1 to 6 are the knobs in the table above.
  for (int k = 0; k < 6; ++k)
  {
    auto* knob = dynamic_cast<IBKnobControl*>(g.GetControl(1 + k));
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->GetDirection(), kVerticalDrag);
    EXPECT_EQ(knob->GetGearing(), 4.0);
    EXPECT_EQ(knob->GetBitmap().N(), 61);
    EXPECT_EQ(knob->GetBitmap().GetAPIBitmap(), shared); // one decoded image for all
  }
  // One decode of the double-scale knob file for all six knobs.
  EXPECT_EQ(g.mDecodes.at({"KNOB.png", 2}), 1);
  EXPECT_EQ(g.mFonts, std::vector<std::string>{"Roboto-Regular"});
}

TEST(Layout, ResizerAndBubbleAreKeptApart)
{
  EditorSession session;
  FakeGraphics& g = session.g();
  ASSERT_NE(g.GetCornerResizer(), nullptr);
  EXPECT_EQ(g.GetCornerResizer()->GetRECT(), IRECT(781, 284, 799, 302));
  EXPECT_EQ(g.GetCornerResizer()->GetInitialBounds(), IRECT(0, 0, 800, 303));
  // A second corner resizer is refused while one exists.
  EXPECT_FALSE(g.AddCornerResizer(kResizeByScale, false, COLOR_BLACK, COLOR_BLACK, COLOR_BLACK, 20.0f));
  ASSERT_EQ(g.NBubbleControls(), 1);
  // The bubble has empty bounds until a value is shown.
  EXPECT_TRUE(g.GetBubbleControl()->GetRECT().Empty());
  EXPECT_TRUE(g.MouseOverTracking());
  EXPECT_EQ(g.WindowWidth(), 800);
  EXPECT_EQ(g.WindowHeight(), 303);
}

TEST(Layout, MultiTouchFollowsThePlatform)
{
  EXPECT_FALSE(EditorSession(false).g().MultiTouchEnabled());
  EXPECT_TRUE(EditorSession(true).g().MultiTouchEnabled());
}

TEST(Layout, OpeningShowsTheParametersValues)
{
  RecordingEditorDelegate delegate;
  delegate.ParamAt(kVolume)->Set(12.0);
  delegate.ParamAt(kBypass)->Set(0.0);
  delegate.OpenEditor(nullptr);
  // Control 6 is bound to parameter 5 and shows its normalized value.
  EXPECT_DOUBLE_EQ(delegate.UI().GetControl(6)->GetValue(), 0.75);
  EXPECT_EQ(delegate.UI().GetControl(7)->GetValue(), 0.0);
}

TEST(Layout, NoFactoryNoEditor)
{
  RecordingEditorDelegate delegate;
  delegate.mEditorViewFactory = nullptr;
  // Without a factory no graphics is made, and closing afterwards must still be accepted.
  EXPECT_EQ(delegate.OpenEditor(nullptr), nullptr);
  EXPECT_EQ(delegate.GetUI(), nullptr);
  delegate.CloseEditor();
}
