/*
 * Tests how knobs in an open editor session answer drags, modifier keys, the wheel, double and
 * right clicks, host values and a lost pointer. Knobs are pressed at their centres, and parameter
 * values are read from the delegate. The delegate's event list records gestures, menu requests and
 * host resizes. Tests clear the list before acting and compare all of it afterwards.
 */
#include "iplug/graphics/IBubbleControl.h"
#include "tests/graphics/EditorSession.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace iplug;

namespace
{
// Centres of the knobs of Gain Intensity (percent) and Volume (-24..24 dB).
constexpr float kGainX = 124.5f, kVolumeX = 533.5f, kKnobY = 124.5f;

struct KnobInput : ::testing::Test
{
  EditorSession session;
  double GainNormalized() const { return session.delegate->ParamAt(kGainIntensity)->GetNormalized(); }
};
} // namespace

TEST_F(KnobInput, DragUpByTheKnobsHeightRaisesAQuarter)
{
  session.delegate->ParamAt(kGainIntensity)->Set(50.0);
  session.g().UpdateParamControls(kGainIntensity, 0.5);
  // 47 pixels, the knob's height, is a quarter of the range, so 0.5 becomes 0.75. The two moves
  // add up to that height.
  session.PressAndDrag(kGainX, kKnobY, {-20.0f, -27.0f});
  EXPECT_DOUBLE_EQ(GainNormalized(), 0.75);
  EXPECT_DOUBLE_EQ(session.Knob(kGainIntensity).GetValue(), 0.75);
  session.Release(kGainX, kKnobY - 47.0f);
}

TEST_F(KnobInput, ShiftOrCtrlIsTenTimesFiner)
{
  for (const auto& mod : {EditorSession::Left(true, false), EditorSession::Left(false, true)})
  {
    // Each round starts the knob's control at 0.5, which the drag then moves from.
    session.g().UpdateParamControls(kGainIntensity, 0.5);
    session.PressAndDrag(kGainX, kKnobY, {-47.0f}, mod);
    session.Release(kGainX, kKnobY - 47.0f, mod);
    // 47 pixels up with the modifier moves 0.025, a tenth of the usual quarter.
    EXPECT_NEAR(GainNormalized(), 0.525, 1e-12);
  }
}

TEST_F(KnobInput, ClampsAtTheEndsAndReversesAtOnce)
{
  session.PressAndDrag(kGainX, kKnobY, {-300.0f});
  EXPECT_EQ(GainNormalized(), 1.0);
  // Moving straight back after clamping counts from 1.0, not from the overshoot, so 47 pixels down
  // gives 0.75.
  session.g().OnMouseDrag(kGainX, kKnobY - 253.0f, 0.0f, 47.0f, EditorSession::Left());
  EXPECT_DOUBLE_EQ(GainNormalized(), 0.75);
  session.g().OnMouseDrag(kGainX, kKnobY + 200.0f, 0.0f, 453.0f, EditorSession::Left());
  EXPECT_EQ(GainNormalized(), 0.0);
  // 4.7 pixels up from 0 moves 4.7 / 47 * 0.25 = 0.025.
  session.g().OnMouseDrag(kGainX, kKnobY + 153.0f, 0.0f, -4.7f, EditorSession::Left());
  EXPECT_NEAR(GainNormalized(), 0.025, 1e-6);
  session.Release(kGainX, kKnobY);
}

TEST_F(KnobInput, APressHidesAndHoldsTheMousePointerUntilTheRelease)
{
  FakeGraphics& g = session.g();
  g.ClearRecords();
  session.PressAndDrag(kGainX, kKnobY, {-5.0f});
  EXPECT_TRUE(g.MouseCursorIsHidden());
  session.Release(kGainX, kKnobY);
  EXPECT_FALSE(g.MouseCursorIsHidden());
  // A mouse press hides the pointer and locks it in place, and the release shows it again.
  EXPECT_EQ(g.mPlatformCalls, (std::vector<std::string>{"hide locked", "show"}));

  IMouseMod touch = EditorSession::Left();
  touch.touchID = 7;
  g.ClearRecords();
  session.PressAndDrag(kGainX, kKnobY, {-5.0f}, touch);
  session.Release(kGainX, kKnobY, touch);
  // A touch pointer, marked by its touch ID, makes no platform calls.
  EXPECT_TRUE(g.mPlatformCalls.empty());
}

TEST_F(KnobInput, WheelNotchesMoveAHundredthAndPartialDeltasNothing)
{
  const struct
  {
    int param;
    int rawDelta;
    bool fine;
    double change; // in the parameter's units
  } cases[] = {
    {kGainIntensity, 120, false, 1.0}, {kGainIntensity, 240, false, 2.0}, {kGainIntensity, 120, true, 0.1},
    {kVolume, 120, false, 0.48},       {kVolume, -120, false, -0.48},     {kVolume, 120, true, 0.048},
    {kVolume, 60, false, 0.0},         {kVolume, -119, false, 0.0},
  };
  // Indexed by parameter: only kGainIntensity (0) and kVolume (5) are read.
  const float xs[] = {kGainX, 0, 0, 0, 0, kVolumeX};
  for (const auto& c : cases)
  {
    session.delegate->ParamAt(kGainIntensity)->Set(50.0);
    session.delegate->ParamAt(kVolume)->Set(0.0);
    // OnStateLoaded passes the reset values on to the controls before each wheel move.
    session.delegate->OnStateLoaded();
    session.delegate->mEvents.clear();
    const double before = session.Value(c.param);
    session.Wheel(xs[c.param], kKnobY, c.rawDelta, EditorSession::Left(c.fine));
    // One raw delta of 120 is a notch and moves a hundredth of the range: 1 of 0 to 100 percent,
    // or 0.48 of -24 to 24 dB. Fine moves a tenth of that, and a partial notch moves nothing.
    EXPECT_NEAR(session.Value(c.param) - before, c.change, 1e-9) << "param " << c.param << " delta " << c.rawDelta;
    // No edit gesture for the wheel.
    for (const std::string& event : session.delegate->mEvents)
      EXPECT_EQ(event.find("begin"), std::string::npos);
  }
}

TEST_F(KnobInput, DoubleClickChangesNothing)
{
  session.g().UpdateParamControls(kGainIntensity, 0.3);
  session.delegate->ParamAt(kGainIntensity)->Set(30.0);
  session.delegate->mEvents.clear();
  session.DoubleClick(kGainX, kKnobY);
  EXPECT_EQ(session.Value(kGainIntensity), 30.0);
  EXPECT_EQ(session.Knob(kGainIntensity).GetValue(), 0.3);
  // The double-click opens and closes a gesture without performing any value.
  EXPECT_EQ(session.delegate->mEvents, (std::vector<std::string>{"begin 0", "end 0"}));
  EXPECT_FALSE(session.g().ControlIsCaptured(&session.Knob(kGainIntensity)));
}

TEST_F(KnobInput, RightClickAsksForTheHostsMenuAndChangesNothing)
{
  // At scale 2, the window point of the knob centre is 533.5 * 2 = 1067, 124.5 * 2 = 249.
  session.g().ResizeEditor(800, 303, 2.0f);
  session.delegate->mEvents.clear();
  IMouseMod right;
  right.R = true;
  session.PressAndDrag(kVolumeX, kKnobY, {-40.0f}, right);
  session.Release(kVolumeX, kKnobY - 40.0f, right);
  // The menu is placed in window pixels.
  EXPECT_EQ(session.delegate->mEvents, std::vector<std::string>{"menu 5 at 1067,249"});
  EXPECT_EQ(session.Value(kVolume), 0.0);
  EXPECT_FALSE(session.g().MouseCursorIsHidden());
}

TEST_F(KnobInput, AnEditIsOneGestureWhoseValuesReachTheParameterAndTheChangeHook)
{
  session.delegate->mEvents.clear();
  session.PressAndDrag(kVolumeX, kKnobY, {-47.0f, -47.0f});
  session.Release(kVolumeX, kKnobY - 94.0f);
  EXPECT_EQ(session.delegate->mEvents,
            (std::vector<std::string>{"begin 5", "perform 5", "change 5 UI", "perform 5", "change 5 UI", "end 5"}));
  EXPECT_DOUBLE_EQ(session.Value(kVolume), 24.0);
}

TEST_F(KnobInput, HostValuesWaitWhileTheKnobIsHeld)
{
  IControl& knob = session.Knob(kGainIntensity);
  session.PressAndDrag(kGainX, kKnobY, {-47.0f});
  session.delegate->SendParameterValueFromDelegate(kGainIntensity, 0.9, true);
  // The control keeps its dragged 0.25 while the knob is held.
  EXPECT_DOUBLE_EQ(knob.GetValue(), 0.25);
  session.Release(kGainX, kKnobY - 47.0f);
  session.delegate->SendParameterValueFromDelegate(kGainIntensity, 90.0, false);
  // After the release, a host value of 90 percent reaches the control as 0.9.
  EXPECT_DOUBLE_EQ(knob.GetValue(), 0.9);
  // A host value runs no edit handler: no bubble.
  session.delegate->SendParameterValueFromDelegate(kVolume, 0.1, true);
  // The bubble still belongs to the gain knob from the drag.
  EXPECT_EQ(session.g().GetBubbleControl()->GetCaller(), &knob);
}

TEST_F(KnobInput, LosingThePointerMidDragEndsTheGesture)
{
  session.delegate->mEvents.clear();
  session.PressAndDrag(kGainX, kKnobY, {-10.0f});
  // The resize comes while the gain knob is still held.
  session.g().ResizeEditor(800, 303, 1.5f);
  // The host agrees before the editor takes the size and lets the knob go.
  ASSERT_GE(session.delegate->mEvents.size(), 2u);
  // end()[-2] is the event just before the last one.
  EXPECT_EQ(session.delegate->mEvents.end()[-2], "host resize 1200x454");
  EXPECT_EQ(session.delegate->mEvents.back(), "end 0");
  EXPECT_FALSE(session.g().MouseCursorIsHidden());
  // Later moves and the release reach nothing.
  const double value = session.Value(kGainIntensity);
  session.g().OnMouseDrag(kGainX, kKnobY - 40.0f, 0.0f, -30.0f, EditorSession::Left());
  session.Release(kGainX, kKnobY - 40.0f);
  EXPECT_EQ(session.Value(kGainIntensity), value);
}

TEST_F(KnobInput, APressWithoutTheReleaseOfThePreviousOneEndsThatGestureFirst)
{
  session.delegate->mEvents.clear();
  session.g().OnMouseDown(kGainX, kKnobY, EditorSession::Left());
  // The second press comes before any release of the first.
  session.g().OnMouseDown(kVolumeX, kKnobY, EditorSession::Left());
  session.Release(kVolumeX, kKnobY);
  EXPECT_EQ(session.delegate->mEvents, (std::vector<std::string>{"begin 0", "end 0", "begin 5", "end 5"}));
  EXPECT_FALSE(session.g().MouseCursorIsHidden());
}
