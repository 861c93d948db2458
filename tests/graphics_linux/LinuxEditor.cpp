/*
 * Implements the LinuxEditorTest fixture. SetUp opens an X display, creates XTest input, creates a
 * mapped parent window that stands in for the host's, and creates the delegate bound to the host
 * run loop. TearDown closes the editor before it releases keys and destroys the parent window and
 * display. Each input helper pumps the run loop after every step, so the editor handles one event
 * before the next one arrives.
 */
#include "tests/graphics_linux/LinuxEditor.h"

#include "iplug/graphics/linux/X11Input.h"

#include <thread>

void LinuxEditorTest::SetUp()
{
  mDisplay = hostwindow::OpenDisplay();
  ASSERT_NE(mDisplay, nullptr) << "these tests need an X display (DISPLAY)";
  hostwindow::KeepGLDriverLoaded();
  mInput = std::make_unique<hostwindow::XTestInput>(mDisplay);
  ASSERT_TRUE(mInput->available()) << "the X server has no XTest extension";
  // The parent window is 1600 by 606, twice the editor's 800 by 303, so an editor at scale 2 still
  // fits.
  mParent = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 0, 0, 1600, 606, 0, 0, 0);
  XMapWindow(mDisplay, mParent);
  // Syncing makes sure the parent exists on the server before any editor is created as its child.
  XSync(mDisplay, False);
  mDelegate = std::make_unique<LinuxEditorDelegate>(&mHostLoop);
}

void LinuxEditorTest::TearDown()
{
  // The editor is closed while its parent window and the display still exist.
  if (mDelegate)
    mDelegate->CloseEditor();
  mDelegate.reset();
  // If SetUp failed before the display opened, there is nothing else to tear down.
  if (mDisplay == nullptr)
    return;
  // Releases any modifier keys a failed test left held through XTest, so they do not carry into
  // the next test.
  mInput->holdKeys(hostwindow::kNoKeys);
  XDestroyWindow(mDisplay, mParent);
  XCloseDisplay(mDisplay);
}

void LinuxEditorTest::Open()
{
  ASSERT_NE(mDelegate->OpenEditor(reinterpret_cast<void*>(mParent)), nullptr);
  ASSERT_TRUE(hostwindow::EmbedClient(mDisplay, mParent, EditorWindow())) << "no _XEMBED_INFO";
  // Waiting 100 ms gives the embedder's map request and the first paint time to be handled.
  Pump(100);
}

void LinuxEditorTest::MoveTo(int x, int y)
{
  mInput->moveTo(EditorWindow(), x, y);
  Pump(5);
}

void LinuxEditorTest::Press(unsigned int button)
{
  mInput->press(button);
  Pump(5);
}

void LinuxEditorTest::Release(unsigned int button)
{
  mInput->release(button);
  Pump(5);
}

void LinuxEditorTest::Click(int x, int y, unsigned int button)
{
  MoveTo(x, y);
  Press(button);
  Release(button);
}

void LinuxEditorTest::Drag(int x, int y, int dx, int dy, unsigned keys, int step)
{
  MoveTo(x, y);
  mInput->holdKeys(keys);
  Press();
  // The loop is pumped between steps, so the editor sees each intermediate position.
  mInput->moveInSteps(dx, dy, step, [this] { Pump(1); });
  Release();
  // The keys are released only after the button, so the release event still carries them.
  mInput->holdKeys(hostwindow::kNoKeys);
}

void LinuxEditorTest::WaitOutDoubleClick()
{
  // The extra 50 ms keeps the next press clearly outside the detector's time window.
  std::this_thread::sleep_for(std::chrono::milliseconds(iplug::DoubleClickDetector::kTimeMs + 50));
}

void LinuxEditorTest::WindowSize(unsigned& width, unsigned& height) const
{
  Window root = 0;
  int x = 0, y = 0;
  unsigned border = 0, depth = 0;
  // Only the width and height are used; the position, border and depth are discarded.
  XGetGeometry(mDisplay, EditorWindow(), &root, &x, &y, &width, &height, &border, &depth);
}
