// The editor's X window: a child of the host's window at the editor's pixel size,
// ticks and X events through the host's run loop, and closing that withdraws both.
#include "tests/graphics_linux/LinuxEditor.h"

#include <X11/Xutil.h>

namespace
{
// The children of `window` as the server has them.
std::vector<Window> Children(Display* display, Window window)
{
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  XQueryTree(display, window, &root, &parent, &children, &count);
  std::vector<Window> list(children, children + count);
  if (children != nullptr)
    XFree(children);
  return list;
}

// The window's pixels, read back from the server as the screen shows them.
std::vector<unsigned long> Pixels(Display* display, Window window, int x, int y, int width, int height)
{
  XImage* image =
    XGetImage(display, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
  std::vector<unsigned long> pixels;
  if (image == nullptr)
    return pixels;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      pixels.push_back(XGetPixel(image, column, row) & 0xFFFFFF);
  XDestroyImage(image);
  return pixels;
}

TEST_F(LinuxEditorTest, OpensAChildWindowOfTheHostsWindowAtTheEditorsSize)
{
  Open();
  ASSERT_EQ(Children(mDisplay, mParent), std::vector<Window>{EditorWindow()});
  unsigned width = 0, height = 0;
  WindowSize(width, height);
  EXPECT_EQ(width, 800u);
  EXPECT_EQ(height, 303u);
  XWindowAttributes attributes{};
  XGetWindowAttributes(mDisplay, EditorWindow(), &attributes);
  EXPECT_EQ(attributes.map_state, IsViewable);
  EXPECT_EQ(UI().GetScreenScale(), 1.0f);

  EXPECT_EQ(mLoop.eventHandlers(), 1) << "the X connection's descriptor";
  EXPECT_EQ(mLoop.timerIntervals(), std::vector<Steinberg::Linux::TimerInterval>{16});
}

TEST_F(LinuxEditorTest, SpeaksXEmbedAndLeavesMappingToTheEmbedder)
{
  ASSERT_NE(mDelegate->OpenEditor(reinterpret_cast<void*>(mParent)), nullptr);
  Pump();
  const auto info = hostwindow::ReadXEmbedInfo(mDisplay, EditorWindow());
  ASSERT_TRUE(info) << "no _XEMBED_INFO";
  EXPECT_EQ(info->version, 0u);
  EXPECT_EQ(info->flags, hostwindow::kXEmbedMapped) << "it asks to be mapped";
  XWindowAttributes attributes{};
  XGetWindowAttributes(mDisplay, EditorWindow(), &attributes);
  EXPECT_EQ(attributes.map_state, IsUnmapped) << "the embedder maps it";

  ASSERT_TRUE(hostwindow::EmbedClient(mDisplay, mParent, EditorWindow()));
  Pump(100);
  XGetWindowAttributes(mDisplay, EditorWindow(), &attributes);
  EXPECT_EQ(attributes.map_state, IsViewable);
  EXPECT_NE(Pixels(mDisplay, EditorWindow(), 10, 10, 1, 1), std::vector<unsigned long>{0}) << "painted once shown";
}

TEST_F(LinuxEditorTest, FollowsARescaleAndReopensAtIt)
{
  Open();
  UI().ResizeEditor(800, 303, 2.0f);
  Pump();
  unsigned width = 0, height = 0;
  WindowSize(width, height);
  EXPECT_EQ(width, 1600u);
  EXPECT_EQ(height, 606u);
  mDelegate->CloseEditor();

  Open();
  WindowSize(width, height);
  EXPECT_EQ(width, 1600u) << "reopened at the scale it closed with";
  EXPECT_EQ(height, 606u);
}

TEST_F(LinuxEditorTest, ClosingWithdrawsTheHandlersAndDestroysTheWindow)
{
  Open();
  mDelegate->CloseEditor();
  EXPECT_TRUE(Children(mDisplay, mParent).empty());
  EXPECT_EQ(mLoop.eventHandlers(), 0);
  EXPECT_EQ(mLoop.timers(), 0);
}

TEST_F(LinuxEditorTest, WithoutARunLoopOrParentNoWindowOpens)
{
  mDelegate->mRunLoop = nullptr;
  EXPECT_EQ(mDelegate->OpenEditor(reinterpret_cast<void*>(mParent)), nullptr);
  EXPECT_TRUE(Children(mDisplay, mParent).empty());
  mDelegate->CloseEditor();

  mDelegate->mRunLoop = &mHostLoop;
  // A window id that names no window: an X error, answered by not opening.
  EXPECT_EQ(mDelegate->OpenEditor(reinterpret_cast<void*>(mParent + 0x100000)), nullptr);
  EXPECT_EQ(mLoop.eventHandlers(), 0);
}

TEST_F(LinuxEditorTest, TicksPaintTheEditorIntoItsWindow)
{
  Open();
  // The background's pixels (not the parent's black) where no control lies, and
  // a knob that follows its parameter.
  const auto corner = Pixels(mDisplay, EditorWindow(), 10, 10, 4, 4);
  ASSERT_EQ(corner.size(), 16u);
  EXPECT_NE(corner[0], 0u);
  const auto knobAt = [this] { return Pixels(mDisplay, EditorWindow(), 101, 101, 47, 47); };
  mDelegate->SendParameterValueFromDelegate(0, 0.0, true);
  Pump(100);
  const auto atMinimum = knobAt();
  mDelegate->SendParameterValueFromDelegate(0, 1.0, true);
  Pump(100);
  EXPECT_NE(knobAt(), atMinimum);
}

TEST_F(LinuxEditorTest, AnExposedWindowIsPaintedAgain)
{
  Open();
  const auto before = Pixels(mDisplay, EditorWindow(), 0, 0, 800, 303);
  // Cleared to the parent's black by the server, then exposed.
  XSetWindowBackground(mDisplay, EditorWindow(), 0);
  XClearArea(mDisplay, EditorWindow(), 0, 0, 0, 0, False);
  XSync(mDisplay, False);
  ASSERT_NE(Pixels(mDisplay, EditorWindow(), 0, 0, 800, 303), before);
  XClearArea(mDisplay, EditorWindow(), 0, 0, 0, 0, True);
  XSync(mDisplay, False);
  Pump(100);
  EXPECT_EQ(Pixels(mDisplay, EditorWindow(), 0, 0, 800, 303), before);
}
} // namespace
