// Real X input reaching the editor: the server's events, with its pointer and
// modifier state, become the graphics' events in logical coordinates.
#include "effect/Parameters.h"
#include "iplug/graphics/ICornerResizerControl.h"
#include "tests/graphics_linux/LinuxEditor.h"

namespace
{
using Keys = hostwindow::Keys;

// Knob centres and the switch in window pixels at scale 1.
constexpr int kGainX = 124, kVolumeX = 533, kKnobY = 124;
constexpr int kSwitchX = 649, kSwitchY = 161;

// Every test in this fixture starts with the editor already open and embedded.
class LinuxEditorInput : public LinuxEditorTest
{
protected:
  void SetUp() override
  {
    LinuxEditorTest::SetUp();
    if (HasFatalFailure())
      return;
    // Open is skipped when the base SetUp failed, for example when there is no display.
    Open();
  }

  // Sets a parameter's normalized value without any input, then clears the recorded events so that
  // only the test's own gestures are checked.
  void SetNormalized(int paramIdx, double value)
  {
    mDelegate->ParamAt(paramIdx)->SetNormalized(value);
    // Telling the delegate that state was loaded makes the editor show the new value before any
    // drag starts from it.
    mDelegate->OnStateLoaded();
    mDelegate->mEvents.clear();
  }
  // Returns the parameter's value in its own units; the volume cases compare these in dB.
  double Plain(int paramIdx) const { return mDelegate->ParamAt(paramIdx)->CurrentValue(); }
};

// Dragging 47 pixels up adds a quarter of the range and dragging down subtracts it; Shift or
// Control cuts the change to a tenth, 0.025.
TEST_F(LinuxEditorInput, KnobDragsWithAndWithoutTheFineKeys)
{
  const struct
  {
    unsigned keys;
    int dy;
    double change;
  } cases[] = {
    {Keys::kNoKeys, -47, 0.25},
    {Keys::kNoKeys, 47, -0.25},
    {Keys::kShift, -47, 0.025},
    {Keys::kControl, 47, -0.025},
  };
  for (const auto& c : cases)
  {
    SetNormalized(kGainIntensity, 0.5);
    // Waiting keeps this case's press from pairing with the previous case's click into a
    // double-click.
    WaitOutDoubleClick();
    Drag(kGainX, kKnobY, 0, c.dy, c.keys);
    // Each drag must be wrapped in a gesture on parameter 0, begun first and ended last.
    EXPECT_NEAR(Value(kGainIntensity) - 0.5, c.change, 1e-6) << "keys " << c.keys << ", " << c.dy;
    ASSERT_FALSE(mDelegate->mEvents.empty());
    EXPECT_EQ(mDelegate->mEvents.front(), "begin 0");
    EXPECT_EQ(mDelegate->mEvents.back(), "end 0");
  }
}

TEST_F(LinuxEditorInput, TheDraggedKnobHidesAndHoldsThePointerWhereItWasPressed)
{
  SetNormalized(kGainIntensity, 0.0);
  MoveTo(kGainX, kKnobY);
  Press();
  EXPECT_TRUE(UI().MouseCursorIsHidden());
  for (int step = 0; step < 94; ++step)
  {
    // The drag is made of 94 one-pixel moves, so the pointer is warped back after each one and
    // never leaves the knob.
    mInput->moveBy(0, -1);
    Pump(1);
  }
  Pump();
  int x = 0, y = 0;
  mInput->position(EditorWindow(), x, y);
  EXPECT_EQ(x, kGainX);
  EXPECT_NEAR(y, kKnobY, 1) << "held in place while dragging";
  EXPECT_NEAR(Value(kGainIntensity), 0.5, 1e-6) << "twice the knob's height is half the range";
  Release();
  EXPECT_FALSE(UI().MouseCursorIsHidden());
  mInput->position(EditorWindow(), x, y);
  EXPECT_EQ(x, kGainX);
  EXPECT_EQ(y, kKnobY) << "shown again where it was pressed";
}

TEST_F(LinuxEditorInput, DraggingPastTheEndsClampsAndReversesAtOnce)
{
  SetNormalized(kGainIntensity, 0.9);
  MoveTo(kGainX, kKnobY);
  Press();
  for (int dy : {-1, 1})
    for (int step = 0; step < 47; ++step)
    {
      mInput->moveBy(0, dy);
      Pump(1);
    }
  Release();
  EXPECT_NEAR(Value(kGainIntensity), 0.75, 1e-6);
}

// Button4 and Button5 are wheel up and down; one notch changes the volume by 0.48 dB, and with
// Shift by 0.048 dB.
TEST_F(LinuxEditorInput, WheelButtonsAreNotchesAndTheFineKeysATenth)
{
  const struct
  {
    unsigned button;
    unsigned keys;
    double change; // dB
  } cases[] = {{Button4, Keys::kNoKeys, 0.48}, {Button5, Keys::kNoKeys, -0.48}, {Button4, Keys::kShift, 0.048}};
  for (const auto& c : cases)
  {
    SetNormalized(kVolume, 0.5);
    const double before = Plain(kVolume);
    MoveTo(kVolumeX, kKnobY);
    // The keys are held before the click, so the button event's state carries them.
    mInput->holdKeys(c.keys);
    Click(kVolumeX, kKnobY, c.button);
    mInput->holdKeys(Keys::kNoKeys);
    EXPECT_NEAR(Plain(kVolume) - before, c.change, 1e-6) << "button " << c.button << " keys " << c.keys;
    for (const std::string& event : mDelegate->mEvents)
      EXPECT_EQ(event.find("begin"), std::string::npos) << "no gesture for the wheel";
  }
}

// Parameter 6 is the switch. A single click turns it from 1 to 0, and after waiting, another turns
// it back to 1.
TEST_F(LinuxEditorInput, AClickTogglesTheSwitchADoubleClickTwice)
{
  SetNormalized(kBypass, 1.0);
  WaitOutDoubleClick();
  Click(kSwitchX, kSwitchY);
  EXPECT_EQ(Value(kBypass), 0.0);
  EXPECT_EQ(mDelegate->mEvents.front(), "begin 6");
  EXPECT_EQ(mDelegate->mEvents.back(), "end 6");
  WaitOutDoubleClick();
  Click(kSwitchX, kSwitchY);
  EXPECT_EQ(Value(kBypass), 1.0) << "a single click again after the double-click time";

  WaitOutDoubleClick();
  Click(kSwitchX, kSwitchY);
  // A second click 2 pixels away within the double-click time counts as a double-click and toggles
  // again, from 0 back to 1.
  Click(kSwitchX + 2, kSwitchY - 2);
  EXPECT_EQ(Value(kBypass), 1.0) << "toggled twice";
}

// A double-click on a knob starts no value change and leaves no hidden cursor behind.
TEST_F(LinuxEditorInput, ADoubleClickOnAKnobChangesNothing)
{
  SetNormalized(kGainIntensity, 0.3);
  WaitOutDoubleClick();
  Click(kGainX, kKnobY);
  Click(kGainX, kKnobY);
  EXPECT_NEAR(Value(kGainIntensity), 0.3, 1e-9);
  EXPECT_FALSE(UI().MouseCursorIsHidden());
}

// A right click reports parameter 5 at the pointer's window pixels, which at scale 1 are the same
// as logical ones.
TEST_F(LinuxEditorInput, ARightClickAsksForTheHostsMenuInWindowPixels)
{
  Click(kVolumeX, kKnobY, Button3);
  EXPECT_EQ(mDelegate->mEvents, std::vector<std::string>{"menu 5 at 533,124"});
  mDelegate->mEvents.clear();
  // A quick second right click is another right click.
  Click(kVolumeX, kKnobY, Button3);
  // Right clicks are never paired into double-clicks, so the second one opens the menu again.
  EXPECT_EQ(mDelegate->mEvents, std::vector<std::string>{"menu 5 at 533,124"});
}

// At scale 2 the editor's window is 1600 by 606 and every window coordinate is twice the logical
// one.
TEST_F(LinuxEditorInput, AtDoubleScaleWindowPixelsAreHalvedToLogicalOnes)
{
  UI().ResizeEditor(800, 303, 2.0f);
  Pump();
  SetNormalized(kGainIntensity, 0.5);
  WaitOutDoubleClick();
  Drag(2 * kGainX, 2 * kKnobY, 0, -94);
  EXPECT_NEAR(Value(kGainIntensity), 0.75, 1e-6) << "94 window pixels are the knob's 47 logical ones";
  Click(2 * kVolumeX, 2 * kKnobY, Button3);
  // The menu position stays in window pixels: 2 × 533 and 2 × 124.
  EXPECT_EQ(mDelegate->mEvents.back(), "menu 5 at 1066,248");
}

// The corner resizer sits near the editor's bottom-right corner at (790, 293) in its 800 by 303
// window.
TEST_F(LinuxEditorInput, TheResizerShowsTheResizeCursorAndScalesTheEditor)
{
  MoveTo(400, 150);
  EXPECT_EQ(UI().GetMouseCursor(), iplug::ECursor::ARROW);
  MoveTo(790, 293);
  EXPECT_EQ(UI().GetMouseCursor(), iplug::ECursor::SIZENWSE);
  // Out of the editor into the host's window: the cursor it had before.
  MoveTo(1000, 500);
  EXPECT_EQ(UI().GetMouseCursor(), iplug::ECursor::ARROW);

  WaitOutDoubleClick();
  // Dragging the corner from (790, 293) by the same amount in 10-pixel steps doubles its position,
  // which sets the draw scale to 2 and asks the host for a 1600 by 606 window.
  Drag(790, 293, 790, 293, Keys::kNoKeys, 10);
  EXPECT_EQ(UI().GetDrawScale(), 2.0f);
  unsigned width = 0, height = 0;
  WindowSize(width, height);
  EXPECT_EQ(width, 1600u);
  EXPECT_EQ(height, 606u);
  EXPECT_EQ(mDelegate->mEvents.back(), "host resize 1600x606");
}
} // namespace
