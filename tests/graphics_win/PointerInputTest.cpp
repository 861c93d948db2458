/*
 * Drives editor windows with synthetic messages. SendMessageW delivers each one synchronously, so
 * its effects are visible as soon as the call returns. PointerInput lays one recording control
 * over the whole 800 by 303 editor and runs every test at draw scale 1 and at 2. It sends window
 * pixels, so the recorded logical coordinates must match the ones the test passed in.
 * EffectEditorInput opens the effect's own controls at fixed client positions and checks parameter
 * values, cursor state and window size.
 */
#include "effect/Parameters.h"
#include "tests/graphics_win/HostWindow.h"
#include "tests/graphics_win/WinEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using iplug::IRECT;

namespace
{
using Events = std::vector<std::string>;

// MAKELPARAM puts x in the low word and y in the high word, as client-area mouse messages expect.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// The wheel message carries screen coordinates.
LPARAM ScreenAt(HWND window, int x, int y)
{
  POINT point{x, y};
  // Converts the client point to screen coordinates, as WM_MOUSEWHEEL expects.
  ClientToScreen(window, &point);
  return MAKELPARAM(point.x, point.y);
}

void SetAltKey(bool down)
{
  BYTE keys[256];
  GetKeyboardState(keys);
  // The high bit marks a key as down. Only the Alt entry of this thread's keyboard state changes;
  // mouse messages carry no Alt flag in wParam, so Alt is read from here.
  keys[VK_MENU] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

class PointerInput : public ::testing::TestWithParam<float>
{
protected:
  void SetUp() override
  {
    // Must come before Open, because the layout is applied while the editor is being created.
    mEditor.UseRecordingLayout({IRECT(0, 0, 800, 303)});
    ASSERT_NE(mEditor.Open(), nullptr);
    // Resizing at the parameter's scale makes one logical unit equal Scale() window pixels.
    mEditor.UI().ResizeEditor(800, 303, Scale());
    mWindow = mEditor.Window();
  }

  float Scale() const { return GetParam(); }
  // Window pixels of a logical position.
  int Px(float logical) const { return static_cast<int>(logical * Scale()); }
  LRESULT Send(UINT message, WPARAM wParam, float x, float y)
  {
    return SendMessageW(mWindow, message, wParam, At(Px(x), Px(y)));
  }
  Events& Recorded() { return mEditor.Recorder().mEvents; }

  WinEditor mEditor;
  HWND mWindow = nullptr;
};

TEST_P(PointerInput, PressDragAndReleaseArriveInLogicalCoordinatesWithTheCapture)
{
  // Modifiers come from wParam: MK_SHIFT records S and MK_CONTROL records C. Drag deltas run from
  // the last position, so 200,100 to 230,60 is 30,-40 and then 230,60 to 225,70 is -5,10.
  Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 200, 100);
  EXPECT_EQ(GetCapture(), mWindow);
  Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, 230, 60);
  Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, 230, 60); // repeated: no distance, no drag
  Send(WM_MOUSEMOVE, MK_LBUTTON, 225, 70);
  // With no button flags in wParam, the release records neither a button nor a modifier.
  Send(WM_LBUTTONUP, 0, 225, 70);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Recorded(),
            (Events{"down 200,100 L S", "drag 30,-40 at 230,60 L C", "drag -5,10 at 225,70 L", "up 225,70"}));
}

TEST_P(PointerInput, RightButtonAndDoubleClick)
{
  Send(WM_RBUTTONDOWN, MK_RBUTTON, 10, 20);
  Send(WM_MOUSEMOVE, MK_RBUTTON, 12, 20);
  Send(WM_RBUTTONUP, 0, 12, 20);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 50, 60);
  Send(WM_LBUTTONUP, 0, 50, 60);
  // The expected events show no second "up" after the double-click; only the first release of the
  // pair is recorded.
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, 50, 60);
  EXPECT_EQ(GetCapture(), nullptr) << "a double-click lets go of the pointer";
  Send(WM_LBUTTONUP, 0, 50, 60);
  EXPECT_EQ(Recorded(),
            (Events{"down 10,20 R", "drag 2,0 at 12,20 R", "up 12,20", "down 50,60 L", "up 50,60", "double 50,60 L"}));
}

TEST_P(PointerInput, AltComesFromTheKeyboard)
{
  // Alt is down only for the press, so the press records A and the release does not.
  SetAltKey(true);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
  SetAltKey(false);
  Send(WM_LBUTTONUP, 0, 100, 100);
  EXPECT_EQ(Recorded(), (Events{"down 100,100 L A", "up 100,100"}));
}

TEST_P(PointerInput, WheelCountsWholeNotchesAtTheScreenPosition)
{
  const LPARAM at = ScreenAt(mWindow, Px(150), Px(80));
  // The high word is the wheel delta, counted in notches of 120 and cut to whole notches per
  // message: 240 gives 2, 60 gives no notch and so no event, -120 gives -1, and 359 gives 2.
  SendMessageW(mWindow, WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, 240), at);
  SendMessageW(mWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, 60), at);
  // The cast fits the negative delta into 16 bits as 0xFF88, which is read back as -120.
  SendMessageW(mWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), at);
  SendMessageW(mWindow, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 359), at);
  EXPECT_EQ(Recorded(), (Events{"wheel 2 at 150,80 S", "wheel -1 at 150,80", "wheel 2 at 150,80 C"}));
}

TEST_P(PointerInput, OverAndOut)
{
  // A move with no button held over the control is a hover. Only the first and last recorded
  // events are checked.
  Send(WM_MOUSEMOVE, 0, 300, 200);
  SendMessageW(mWindow, WM_MOUSELEAVE, 0, 0);
  ASSERT_GE(Recorded().size(), 2u);
  EXPECT_EQ(Recorded().front(), "over 300,200");
  EXPECT_EQ(Recorded().back(), "out");
}

// Every PointerInput test runs once at scale 1 and once at scale 2.
INSTANTIATE_TEST_SUITE_P(Scales, PointerInput, ::testing::Values(1.0f, 2.0f));

bool CursorShowing()
{
  CURSORINFO info{};
  info.cbSize = sizeof(info);
  GetCursorInfo(&info);
  // CURSOR_SHOWING is set in the flags while the cursor is visible.
  return (info.flags & CURSOR_SHOWING) != 0;
}

// The effect's own controls, driven by window messages.
class EffectEditorInput : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // No recording layout is set here, so the effect's own controls are laid out.
    ASSERT_NE(mEditor.Open(), nullptr);
    mWindow = mEditor.Window();
  }
  void Send(UINT message, WPARAM wParam, int x, int y) { SendMessageW(mWindow, message, wParam, At(x, y)); }
  // The parameter's normalized value, as the delegate holds it.
  double Normalized(int paramIdx) { return mEditor.Delegate().ParamAt(paramIdx)->GetNormalized(); }

  WinEditor mEditor;
  HWND mWindow = nullptr;
};

TEST_F(EffectEditorInput, AKnobHidesAndHoldsTheCursorWhileDragged)
{
  const double start = Normalized(kVolume);
  // Parks the cursor away from the knob so that the held position checked below can only come from
  // the press.
  SetCursorPos(0, 0);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 533, 124);
  EXPECT_FALSE(CursorShowing());
  POINT pressed{533, 124};
  ClientToScreen(mWindow, &pressed);
  POINT cursor{};

  // Held where it was pressed, each move measures from there: two moves of 47
  // pixels up are 0.5.
  Send(WM_MOUSEMOVE, MK_LBUTTON, 533, 124 - 47);
  GetCursorPos(&cursor);
  // The knob has moved the cursor back to the pressed screen point, which is why the second
  // identical message measures 47 pixels again.
  EXPECT_EQ(cursor.x, pressed.x);
  EXPECT_EQ(cursor.y, pressed.y);
  Send(WM_MOUSEMOVE, MK_LBUTTON, 533, 124 - 47);
  // The tolerance absorbs floating-point rounding in the sum.
  EXPECT_NEAR(Normalized(kVolume), start + 0.5, 1e-9);

  Send(WM_LBUTTONUP, 0, 533, 124 - 47);
  EXPECT_TRUE(CursorShowing());
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, pressed.x) << "it reappears where it was pressed";
  EXPECT_EQ(cursor.y, pressed.y);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(EffectEditorInput, TheResizerShowsTheResizeCursorAndScalesTheWindow)
{
  // 10 pixels in from the bottom-right corner of the 800 by 303 editor, where the resizer sits.
  Send(WM_MOUSEMOVE, 0, 790, 293);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZENWSE));
  Send(WM_MOUSEMOVE, 0, 400, 150);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));

  Send(WM_MOUSEMOVE, 0, 790, 293);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 790, 293);
  // The pointer moves to twice its pressed position, and the expected result is scale 2: 800 by
  // 303 becomes 1600 by 606.
  Send(WM_MOUSEMOVE, MK_LBUTTON, 1580, 586);
  EXPECT_EQ(GetCapture(), mWindow) << "the gesture keeps the pointer while the window grows";
  Send(WM_LBUTTONUP, 0, 1580, 586);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(mEditor.UI().GetDrawScale(), 2.0f);
  EXPECT_EQ(mEditor.PixelSize().cx, 1600);
  EXPECT_EQ(mEditor.PixelSize().cy, 606);
  // The last thing the delegate records is the resize request passed to the host.
  EXPECT_EQ(mEditor.Delegate().mEvents.back(), "host resize 1600x606");
}

TEST_F(EffectEditorInput, AClickTogglesTheSwitchInOneEditADoubleClickTwice)
{
  const double start = Normalized(kBypass);
  // Cleared so that only this click's events are compared.
  mEditor.Delegate().mEvents.clear();
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 649, 161);
  Send(WM_LBUTTONUP, 0, 649, 161);
  EXPECT_EQ(Normalized(kBypass), 1.0 - start);
  // One click makes one gesture on parameter 6: begin, perform, change, end.
  EXPECT_EQ(mEditor.Delegate().mEvents, (Events{"begin 6", "perform 6", "change 6 UI", "end 6"}));

  // As Windows delivers a double-click: press, release, double-click, release.
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 649, 161);
  Send(WM_LBUTTONUP, 0, 649, 161);
  EXPECT_EQ(Normalized(kBypass), start);
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, 649, 161);
  Send(WM_LBUTTONUP, 0, 649, 161);
  EXPECT_EQ(Normalized(kBypass), 1.0 - start);
  // Four events per edit: the single click, the press before the double-click and the double-click
  // itself each toggle once, for 12 events.
  EXPECT_EQ(mEditor.Delegate().mEvents.size(), 12u) << "three edits";
}
} // namespace
