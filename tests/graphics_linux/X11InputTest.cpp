/*
 * Tests the translation of X11 input into the framework's mouse terms. ModFromState maps Shift,
 * Control, Mod1, Button1 and Button3 in an event's state to the S, C, A, L and R flags and ignores
 * other masks. ModFromButtonEvent adds the pressed button on a press and drops the released one on
 * a release. DoubleClickDetector pairs presses by button, time and distance. WheelNotchesOfButton
 * gives Button4 and Button5 one notch up and one notch down.
 */
#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None, Bool) would rename its own names.
#include "iplug/graphics/linux/X11Input.h"

namespace
{
using iplug::IMouseMod;

// Compares only the five flags that these tests set.
bool operator==(const IMouseMod& a, const IMouseMod& b)
{
  return a.L == b.L && a.R == b.R && a.S == b.S && a.C == b.C && a.A == b.A;
}

// Button2, Lock and Mod4 have no flag, so a state with only these gives empty modifiers.
TEST(X11Input, ModifiersOfTheEventState)
{
  struct Case
  {
    unsigned int state;
    IMouseMod mod;
  };
  const Case cases[] = {
    {0, {}},
    {ShiftMask, {.S = true}},
    {ControlMask, {.C = true}},
    {Mod1Mask, {.A = true}},
    {Button1Mask, {.L = true}},
    {Button3Mask, {.R = true}},
    {Button2Mask | LockMask | Mod4Mask, {}},
    {ShiftMask | ControlMask | Button1Mask, {.L = true, .S = true, .C = true}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(iplug::ModFromState(c.state) == c.mod) << c.state;
}

TEST(X11Input, APressHoldsItsButtonAReleaseNoLonger)
{
  XButtonEvent event{};
  event.type = ButtonPress;
  event.button = Button1;
  event.state = ShiftMask;
  EXPECT_TRUE(iplug::ModFromButtonEvent(event) == (IMouseMod{.L = true, .S = true}));
  event.button = Button3;
  EXPECT_TRUE(iplug::ModFromButtonEvent(event) == (IMouseMod{.R = true, .S = true}));
  // X reports the state from before the event, so Button3Mask is still set on its own release; the
  // result must still drop R.
  event.type = ButtonRelease;
  event.state = Button3Mask | ControlMask;
  EXPECT_TRUE(iplug::ModFromButtonEvent(event) == (IMouseMod{.C = true}));
}

// The limits are inclusive. A second press exactly kTimeMs later and kDistance away on both axes
// is a double-click; one more millisecond or pixel is not, and neither is a different button.
TEST(X11Input, DoubleClicksByTimeAndDistance)
{
  using Detector = iplug::DoubleClickDetector;
  struct Case
  {
    unsigned int secondButton;
    Time after;
    int dx, dy;
    bool doubleClick;
  };
  const Case cases[] = {
    {Button1, 100, 0, 0, true},
    {Button1, Detector::kTimeMs, Detector::kDistance, -Detector::kDistance, true},
    {Button1, Detector::kTimeMs + 1, 0, 0, false},
    {Button1, 100, Detector::kDistance + 1, 0, false},
    {Button1, 100, 0, -Detector::kDistance - 1, false},
    {Button3, 100, 0, 0, false},
  };
  for (const Case& c : cases)
  {
    Detector detector;
    // Each case starts with a fresh detector and a first press at time 5000 and position (50, 60).
    EXPECT_FALSE(detector.IsDoubleClick(Button1, 5000, 50, 60));
    EXPECT_EQ(detector.IsDoubleClick(c.secondButton, 5000 + c.after, 50 + c.dx, 60 + c.dy), c.doubleClick)
      << c.after << " ms, " << c.dx << "," << c.dy;
  }
}

// A press that completes a double-click clears the pair, so the third press starts a new one.
TEST(X11Input, AThirdPressStartsOver)
{
  iplug::DoubleClickDetector detector;
  EXPECT_FALSE(detector.IsDoubleClick(Button1, 1000, 5, 5));
  EXPECT_TRUE(detector.IsDoubleClick(Button1, 1100, 5, 5));
  EXPECT_FALSE(detector.IsDoubleClick(Button1, 1200, 5, 5));
  EXPECT_TRUE(detector.IsDoubleClick(Button1, 1300, 5, 5));
  // Reset forgets the pending first press, so the next press cannot complete a double-click.
  detector.Reset();
  EXPECT_FALSE(detector.IsDoubleClick(Button1, 1400, 5, 5));
}

TEST(X11Input, WheelButtonsAreNotches)
{
  // Only Button4 and Button5 are wheel buttons; other buttons, such as 1 and 6, give 0.
  EXPECT_EQ(iplug::WheelNotchesOfButton(Button4), 1);
  EXPECT_EQ(iplug::WheelNotchesOfButton(Button5), -1);
  EXPECT_EQ(iplug::WheelNotchesOfButton(Button1), 0);
  EXPECT_EQ(iplug::WheelNotchesOfButton(6), 0);
}
} // namespace
