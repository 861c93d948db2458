/*
 * Tests the Windows editor window, driven through WinEditor inside the test host window. The
 * factory must build an IGraphicsWin for this module at 800 by 303 and 60 fps, and the window's
 * pixel size must follow the draw scale. The window class is registered with the first window and
 * unregistered with the last. Redraws come either from a vertical-blank thread that posts WM_USER
 * + 1 or from window timer 2. In every redraw source, only dirty controls are redrawn.
 * CountingAdapter provides vertical-blank functions that count their calls, to show that closing
 * the window stops the thread and closes the adapter.
 */
#include "iplug/graphics/win/EditorWindowClass.h"
#include "iplug/graphics/win/VBlankFunctions.h"
#include "tests/graphics_win/HostWindow.h"
#include "tests/graphics_win/WinEditor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

using namespace std::chrono_literals;
using iplug::EditorWindow;
using iplug::IRECT;

namespace
{
// Looks the class up by name in this module's instance; the result is nonzero only while it is
// registered.
bool ClassRegistered()
{
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  return GetClassInfoExW(GetModuleHandleW(nullptr), iplug::EditorWindowClass::kName, &info) != 0;
}

std::wstring ClassOf(HWND window)
{
  // The 64-character buffer is long enough for the names compared here; longer names would be cut
  // short.
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TitleOf(HWND window)
{
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  return title;
}

TEST(EditorWindow, TheFactoryMakesTheEditorOfThisModule)
{
  WinEditor editor;
  ASSERT_NE(editor.Open(), nullptr);
  const iplug::IGraphicsWin& ui = editor.UI();
  EXPECT_EQ(ui.mModuleHandle, GetModuleHandleW(nullptr));
  EXPECT_EQ(ui.Width(), 800);
  EXPECT_EQ(ui.Height(), 303);
  EXPECT_EQ(ui.FPS(), 60);
  EXPECT_EQ(ui.GetDrawScale(), 1.0f);
  EXPECT_EQ(ui.GetScreenScale(), 1.0f) << "wine's monitor has 96 DPI";
  EXPECT_TRUE(ui.HasDrawingContext());
  EXPECT_FALSE(ui.HasMultiTouchInput()) << "wine reports no digitizer";

  // The layout ran with the context: the module's images were decoded and drawn.
  ASSERT_EQ(ui.NControls(), 8);
  // The knob strip has 61 frames. At scale 2 the bitmap is 94 pixels wide and 94 × 61 = 5734 tall,
  // so each frame is 47 logical pixels square.
  const iplug::IImageStrip knob = editor.UI().LoadBitmapResource("KNOB.png", 61);
  ASSERT_TRUE(knob.IsValid());
  EXPECT_EQ(knob.GetAPIBitmap()->W(), 94);
  EXPECT_EQ(knob.GetAPIBitmap()->H(), 5734);
  EXPECT_EQ(knob.GetScale(), 2);
  // A program that is not inside a bundle has an empty resource folder.
  EXPECT_EQ(ui.ResourceFolder(), "") << "a program outside a bundle";
}

TEST(EditorWindow, IsAVisibleChildOfTheHostsWindow)
{
  WinEditor editor;
  const HWND window = editor.Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetParent(window), TestHostWindow());
  EXPECT_EQ(ClassOf(window), L"IPlugWndClass");
  EXPECT_EQ(TitleOf(window), L"IPlug");
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_CHILD);
  editor.Close();
  EXPECT_FALSE(IsWindow(window));
}

// The first assertion requires that no earlier window in this process left the class registered.
TEST(EditorWindow, ClassIsRegisteredWithTheFirstWindowAndUnregisteredWithTheLast)
{
  ASSERT_FALSE(ClassRegistered());
  WinEditor first;
  WinEditor second;
  ASSERT_NE(first.Open(), nullptr);
  // Opening a second window while the class is registered must not fail.
  ASSERT_NE(second.Open(), nullptr) << "the second window uses the registered class";
  EXPECT_TRUE(ClassRegistered());
  first.Close();
  EXPECT_TRUE(ClassRegistered());
  EXPECT_TRUE(IsWindow(second.Window()));
  second.Close();
  EXPECT_FALSE(ClassRegistered());

  ASSERT_NE(first.Open(), nullptr) << "and registered again for the next";
  EXPECT_TRUE(ClassRegistered());
}

TEST(EditorWindow, PixelSizeFollowsTheDrawScale)
{
  struct Case
  {
    float scale;
    LONG width, height;
  };
  // Pixel sizes are rounded down: scale 0.5 gives 151.5 rows, which become 151, and scale 1.5
  // gives 454.5, which become 454.
  for (const Case& c : {Case{1.0f, 800, 303}, Case{2.0f, 1600, 606}, Case{0.5f, 400, 151}, Case{1.5f, 1200, 454}})
  {
    // Opened at the scale a stored state gives, and an open editor rescaled to it.
    WinEditor reopened;
    // The state holds the logical width, the height and the scale, in that order, as the reader
    // expects them.
    reopened.Delegate().ReadEditorState(
      [&]
      {
        iplug::IStateBuffer state;
        state.Put(std::int32_t{800});
        state.Put(std::int32_t{303});
        state.Put(c.scale);
        return state;
      }(),
      0);
    ASSERT_NE(reopened.Open(), nullptr);
    EXPECT_EQ(reopened.PixelSize().cx, c.width) << c.scale;
    EXPECT_EQ(reopened.PixelSize().cy, c.height) << c.scale;

    WinEditor rescaled;
    ASSERT_NE(rescaled.Open(), nullptr);
    rescaled.UI().ResizeEditor(800, 303, c.scale);
    EXPECT_EQ(rescaled.PixelSize().cx, c.width) << c.scale;
    EXPECT_EQ(rescaled.PixelSize().cy, c.height) << c.scale;
  }
}

// Each redraw source paints: the vertical-blank thread with the system's functions
// and without them, and the window timer of older systems (wine's default: it
// reports Windows 7).
class RedrawSource : public ::testing::TestWithParam<std::function<void(EditorWindow&)>>
{
};

// Two recording controls start out drawn once each. While idle, their draw counts stay fixed;
// after control 1 is marked dirty, only control 1 draws again.
TEST_P(RedrawSource, RepaintsOnlyWhatChanged)
{
  WinEditor editor(GetParam());
  editor.UseRecordingLayout({IRECT(0, 0, 100, 100), IRECT(200, 0, 300, 100)});
  ASSERT_NE(editor.Open(), nullptr);
  ASSERT_TRUE(editor.WaitForDraw(0, 0)) << "the first frame draws everything";
  ASSERT_TRUE(editor.WaitForDraw(0, 1));

  PumpMessagesFor(200ms);
  // The draw total is taken after 200 ms have settled, so any later draw in the next 300 ms would
  // come from an idle editor.
  const int idleDraws = editor.Recorder(0).mDraws + editor.Recorder(1).mDraws;
  PumpMessagesFor(300ms);
  EXPECT_EQ(editor.Recorder(0).mDraws + editor.Recorder(1).mDraws, idleDraws) << "an idle editor draws nothing";

  const int untouched = editor.Recorder(0).mDraws;
  const int changed = editor.Recorder(1).mDraws;
  // Marks control 1 for redrawing; control 0 is left untouched.
  editor.Recorder(1).SetDirty(false);
  ASSERT_TRUE(editor.WaitForDraw(changed, 1));
  PumpMessagesFor(100ms);
  EXPECT_EQ(editor.Recorder(0).mDraws, untouched);
}

// The three sources are the thread with the system's functions, the thread with
// default-constructed, empty functions, and the window timer.
INSTANTIATE_TEST_SUITE_P(Sources, RedrawSource,
                         ::testing::Values([](EditorWindow& ui) { ui.UseVBlankThread(true); },
                                           [](EditorWindow& ui)
                                           {
                                             ui.UseVBlankThread(true);
                                             // With empty vertical-blank functions, the thread has
                                             // to pace itself without a display.
                                             ui.SetVBlankFunctions(iplug::VBlankFunctions{});
                                           },
                                           [](EditorWindow& ui) { ui.UseVBlankThread(false); }));

TEST(EditorWindow, TheTimerOfOlderSystemsHasId2AndTheThreadPostsMessage1025)
{
  // Only the chosen source may deliver ticks: timer 2 when the thread is off, and message WM_USER
  // + 1 (1025) when it is on.
  for (const bool timer : {false, true})
  {
    WinEditor editor([timer](EditorWindow& ui) { ui.UseVBlankThread(!timer); });
    const HWND window = editor.Open();
    ASSERT_NE(window, nullptr);
    int timerTicks = 0;
    int threadTicks = 0;
    PumpMessagesUntil([&] { return timerTicks + threadTicks >= 5; }, 5s,
                      [&](const MSG& message)
                      {
                        if (message.hwnd == window && message.message == WM_TIMER && message.wParam == 2)
                          ++timerTicks;
                        if (message.hwnd == window && message.message == WM_USER + 1)
                          ++threadTicks;
                      });
    EXPECT_EQ(timerTicks >= 5, timer);
    EXPECT_EQ(threadTicks >= 5, !timer);
  }
  // 60 fps maps to 15 ms, 50 fps to 20 ms and 30 fps to 33 ms.
  EXPECT_EQ(EditorWindow::TimerIntervalMs(60), 15u);
  EXPECT_EQ(EditorWindow::TimerIntervalMs(50), 20u);
  EXPECT_EQ(EditorWindow::TimerIntervalMs(30), 33u);
}

// A display whose vertical blank the editor's thread waits for.
struct CountingAdapter
{
  // The counters are static atomics because the functions are plain function pointers with no
  // object and are called from the redraw thread.
  static inline std::atomic<int> opens{0};
  static inline std::atomic<int> waits{0};
  static inline std::atomic<int> closes{0};
  static iplug::NtStatus APIENTRY Open(iplug::D3DKMT_OPENADAPTERFROMHDC* open)
  {
    ++opens;
    // Gives back a nonzero adapter handle and a status of 0.
    open->hAdapter = 1;
    return 0;
  }
  static iplug::NtStatus APIENTRY Wait(const iplug::D3DKMT_WAITFORVERTICALBLANKEVENT*)
  {
    ++waits;
    // Waits 16 ms, as a vertical blank at about 60 Hz would, so the thread does not spin.
    Sleep(16);
    return 0;
  }
  static iplug::NtStatus APIENTRY Close(const iplug::D3DKMT_CLOSEADAPTER*)
  {
    ++closes;
    return 0;
  }
};

TEST(EditorWindow, ClosingStopsTheRedrawThread)
{
  WinEditor editor(
    [](EditorWindow& ui)
    {
      ui.UseVBlankThread(true);
      ui.SetVBlankFunctions({CountingAdapter::Open, CountingAdapter::Wait, CountingAdapter::Close});
    });
  ASSERT_NE(editor.Open(), nullptr);
  // Five waits show that the thread is running before the window closes.
  ASSERT_TRUE(PumpMessagesUntil([] { return CountingAdapter::waits >= 5; }, 5s));
  editor.Close();
  // The count is taken right after closing; 100 ms later it must not have grown.
  const int waits = CountingAdapter::waits;
  EXPECT_EQ(CountingAdapter::opens, 1);
  // The adapter is opened once and closed once over the thread's whole life.
  EXPECT_EQ(CountingAdapter::closes, 1) << "the adapter is closed when the thread ends";
  PumpMessagesFor(100ms);
  EXPECT_EQ(CountingAdapter::waits, waits) << "the thread waits no more";
}
} // namespace
