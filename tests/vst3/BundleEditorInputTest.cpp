// Input to the bundle's editor as a person gives it (window messages on Windows,
// X events on Linux), and what reaches the parameters and the host: knob drags and the
// wheel, the switch, double-clicks, right-clicks, the value bubble, and which
// regions are repainted.
#include "tests/vst3/BundleEditorFixture.h"

using namespace bundle_tests;

namespace
{
using Edit = ComponentHandler::Edit;

constexpr Vst::ParamID kGain = 0;
constexpr Vst::ParamID kTransient = 1;
constexpr int kVolumeKnob = 5;

class EditorInput : public BundleEditorTest
{
protected:
  void SetUp() override
  {
    BundleEditorTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    OpenEditor();
    mPlugin->handler().clear();
  }

  std::vector<Edit> Edits() const { return mPlugin->handler().edits(); }

  // The host saw one gesture on `id`: a begin, performs, an end; answers the last
  // value performed.
  Vst::ParamValue ExpectOneGesture(Vst::ParamID id) const
  {
    const std::vector<Edit> edits = Edits();
    EXPECT_GE(edits.size(), 3u);
    if (edits.size() < 3)
      return -1.0;
    EXPECT_EQ(edits.front(), (Edit{Edit::Begin, id, 0.0}));
    EXPECT_EQ(edits.back(), (Edit{Edit::End, id, 0.0}));
    for (std::size_t i = 1; i + 1 < edits.size(); ++i)
    {
      EXPECT_EQ(edits[i].kind, Edit::Perform);
      EXPECT_EQ(edits[i].id, id);
    }
    return edits[edits.size() - 2].value;
  }
};
} // namespace

TEST_F(EditorInput, A47PixelDragRaisesAKnobByAQuarterAndShiftByATenthOfThat)
{
  const Point gain = KnobCentre(kGain);
  ASSERT_EQ(Value(kGain), 0.0);
  mEditor->drag(gain.x, gain.y, 0, -47);
  EXPECT_NEAR(Value(kGain), 0.25, 1e-6);
  EXPECT_NEAR(ExpectOneGesture(kGain), 0.25, 1e-6);
  EXPECT_EQ(mEditor->cursor().y, gain.y) << "the cursor was held where the knob was pressed";

  mPlugin->handler().clear();
  mEditor->drag(gain.x, gain.y, 0, -47, Keys::kShift);
  EXPECT_NEAR(Value(kGain), 0.275, 1e-6);
  mEditor->drag(gain.x, gain.y, 0, 47, Keys::kControl);
  EXPECT_NEAR(Value(kGain), 0.25, 1e-6);
  mEditor->drag(gain.x, gain.y, 0, 47);
  EXPECT_NEAR(Value(kGain), 0.0, 1e-6);
}

TEST_F(EditorInput, ADragClampsAtTheEndsAndReversesAtOnce)
{
  const Point transient = KnobCentre(kTransient);
  mEditor->mouseDown(transient.x, transient.y);
  mEditor->mouseMoveBy(0, -300);
  EXPECT_EQ(Value(kTransient), 1.0);
  mEditor->mouseMoveBy(0, 47);
  EXPECT_NEAR(Value(kTransient), 0.75, 1e-6) << "away from the clamp with the first pixel back";
  mEditor->mouseMoveBy(0, 400);
  EXPECT_EQ(Value(kTransient), 0.0);
  mEditor->mouseMoveBy(0, -4);
  EXPECT_NEAR(Value(kTransient), 4.0 / 188.0, 1e-6);
  mEditor->mouseUp();
  EXPECT_NEAR(ExpectOneGesture(kTransient), 4.0 / 188.0, 1e-6);
}

TEST_F(EditorInput, AWheelNotchMovesOnePercentOrAHundredthOfTheVolumeRange)
{
  SetValue(kTransient, 0.5);
  const Point transient = KnobCentre(kTransient);
  mEditor->wheel(transient.x, transient.y, 120);
  EXPECT_NEAR(mPlugin->controller()->normalizedParamToPlain(kTransient, Value(kTransient)), 51.0, 1e-6);
  mEditor->wheel(transient.x, transient.y, -120, Keys::kShift);
  EXPECT_NEAR(Value(kTransient), 0.509, 1e-6);
  mEditor->wheel(transient.x, transient.y, 120, Keys::kControl);
  EXPECT_NEAR(Value(kTransient), 0.510, 1e-6);
  mEditor->wheel(transient.x, transient.y, 60);
  EXPECT_NEAR(Value(kTransient), 0.510, 1e-6) << "half a notch is none";

  const Point volume = KnobCentre(kVolumeKnob);
  const double before = Plain(kVolumeId);
  mEditor->wheel(volume.x, volume.y, 120);
  EXPECT_NEAR(Plain(kVolumeId) - before, 0.48, 1e-6);
  mEditor->wheel(volume.x, volume.y, -240);
  EXPECT_NEAR(Plain(kVolumeId) - before, -0.48, 1e-6);

  for (const Edit& edit : Edits())
    EXPECT_EQ(edit.kind, Edit::Perform) << "the wheel makes no gesture";
  EXPECT_FALSE(Edits().empty());
}

TEST_F(EditorInput, AClickTogglesTheSwitchAndADoubleClickTogglesItTwice)
{
  const int x = kSwitchLeft + kSwitchWidth / 2;
  const int y = kSwitchTop + kSwitchHeight / 2;
  const Vst::ParamValue before = Value(kSwitchId);
  mEditor->mouseDown(x, y);
  mEditor->mouseUp();
  EXPECT_EQ(Value(kSwitchId), 1.0 - before);
  EXPECT_EQ(ExpectOneGesture(kSwitchId), 1.0 - before);

  mPlugin->handler().clear();
  mEditor->doubleClick(x, y);
  EXPECT_EQ(Value(kSwitchId), 1.0 - before) << "toggled twice";
  int performs = 0;
  for (const Edit& edit : Edits())
    performs += edit.kind == Edit::Perform ? 1 : 0;
  EXPECT_EQ(performs, 2);
}

TEST_F(EditorInput, ADoubleClickOnAKnobChangesNothing)
{
  SetValue(kTransient, 0.3);
  const Point transient = KnobCentre(kTransient);
  mEditor->doubleClick(transient.x, transient.y);
  EXPECT_EQ(Value(kTransient), 0.3);
  for (const Edit& edit : Edits())
    EXPECT_NE(edit.kind, Edit::Perform);
}

TEST_F(EditorInput, ARightClickAsksTheHostForThatParametersMenu)
{
  for (int k = 0; k < 6; ++k)
  {
    const Point knob = KnobCentre(k);
    mEditor->rightClick(knob.x, knob.y);
    ASSERT_EQ(mPlugin->handler().contextMenus().size(), static_cast<std::size_t>(k + 1));
    const ContextMenu& menu = *mPlugin->handler().contextMenus().back();
    EXPECT_EQ(menu.parameter(), static_cast<Vst::ParamID>(k));
    EXPECT_EQ(menu.popups(), (std::vector<ContextMenu::Point>{{knob.x, knob.y}}));
    EXPECT_EQ(menu.references(), 0);
  }
  mEditor->rightClick(kSwitchLeft + 10, kSwitchTop + 10);
  EXPECT_EQ(mPlugin->handler().contextMenus().back()->parameter(), kSwitchId);
  EXPECT_TRUE(Edits().empty()) << "a right-click edits nothing";
}

TEST_F(EditorInput, TheValueBubbleShowsAboveTheKnobAndFadesAway)
{
  // -3.98 dB, one notch up: -3.5 dB.
  SetValue(kVolumeId, 20.02 / 48.0);
  mEditor->pump(100);
  const auto before = mEditor->screenshot();
  const Point volume = KnobCentre(kVolumeKnob);
  mEditor->wheel(volume.x, volume.y, 120);
  EXPECT_EQ(mPlugin->parameterText(kVolumeId, Value(kVolumeId)), "-3.5");
  mEditor->pump(400);
  const auto shown = mEditor->screenshot();
  ASSERT_TRUE(before && shown);

  const auto bright = [&](int x, int y)
  {
    const std::uint8_t* pixel = shown->pixel(x, y);
    return pixel[0] > 230 && pixel[1] > 230 && pixel[2] > 230;
  };
  // The bubble's white body on a row above its text, and in a column beside it.
  const int row = 101 - 36;
  int left = 533;
  int right = 533;
  while (left > 400 && bright(left - 1, row))
    --left;
  while (right < 700 && bright(right + 1, row))
    ++right;
  EXPECT_GT(right - left, 40);
  EXPECT_NEAR((left + right + 1) / 2.0, 533.5, 1.5) << "centred on the knob";
  const int column = left + 4;
  int top = row;
  int bottom = row;
  while (top > 0 && bright(column, top - 1))
    --top;
  while (bottom < 150 && bright(column, bottom + 1))
    ++bottom;
  EXPECT_NEAR(bottom + 1, 101, 2.5) << "its bottom edge on the knob's top";
  EXPECT_GT(bottom - top, 20);
  bool text = false;
  for (int x = left; x <= right && !text; ++x)
    text = shown->pixel(x, (top + bottom) / 2)[0] < 100;
  EXPECT_TRUE(text) << "dark text in the middle";

  // Gone within the 1.2 s it stays plus its fade.
  mEditor->pump(2500);
  const auto gone = mEditor->screenshot();
  ASSERT_TRUE(gone);
  EXPECT_LT(MeanDifference(*gone, left, top, Section(*before, left, top, right - left, bottom - top, 1)), 1.0);
}

// The bubble's outline is centred on its edge, so its outer half lies beyond the
// bubble: in the knob's top row, which every change of the knob repaints under the
// shown bubble. Its fading repaints all it drew, so that nothing of it is left
// (a screenshot cannot show that: reading the window repaints all of it).
TEST_F(EditorInput, AFadingBubbleRepaintsItsOutlineToo)
{
  const Point volume = KnobCentre(kVolumeKnob);
  mEditor->mouseDown(volume.x, volume.y);
  mEditor->mouseMoveBy(0, -10);
  mEditor->pump(300);
  mEditor->mouseMoveBy(0, -10);
  mEditor->mouseUp();
  mEditor->pump(100);
  mEditor->clearPaints();
  mEditor->pump(2500);
  // The bubble's own repaints, not a late one of the knob below it.
  std::optional<Rect> faded;
  for (const Rect& paint : mEditor->paints())
    if (paint.bottom < kKnobTop + kKnobSize)
      faded = faded ? Rect{std::min(faded->left, paint.left), std::min(faded->top, paint.top),
                           std::max(faded->right, paint.right), std::max(faded->bottom, paint.bottom)}
                    : paint;
  ASSERT_TRUE(faded) << "the bubble never faded";
  // The bubble (493.5, 61)-(573.5, 101) and half of its 1-pixel outline around it.
  EXPECT_EQ(*faded, (Rect{493, 60, 574, 102}))
    << faded->left << ", " << faded->top << ", " << faded->right << ", " << faded->bottom;
}

TEST_F(EditorInput, AnIdleEditorPaintsNothingAndADragOnlyTheKnobAndTheBubble)
{
  mEditor->pump(500);
  mEditor->clearPaints();
  mEditor->pump(2000);
  EXPECT_TRUE(mEditor->paints().empty()) << mEditor->paints().size() << " paints of an idle editor";

  const Point volume = KnobCentre(kVolumeKnob);
  mEditor->mouseDown(volume.x, volume.y);
  mEditor->mouseMoveBy(0, -20);
  mEditor->pump(300);
  mEditor->mouseUp();
  mEditor->pump(2500);
  ASSERT_FALSE(mEditor->paints().empty());
  // The knob (510, 101)-(557, 148) and the bubble above it, 80 x 40 around x = 533.5.
  const Rect allowed{492, 59, 576, 150};
  for (const Rect& paint : mEditor->paints())
    EXPECT_TRUE(allowed.contains(paint)) << paint.left << ", " << paint.top << ", " << paint.right << ", "
                                         << paint.bottom;
}
