/*
 * Fakes pointer and keyboard input through XTest on one display connection, syncing after each
 * action so the server has taken it before the caller pumps. holdKeys tracks which modifiers are
 * down in mHeld and presses or releases only the ones that change.
 */
#include "tools/hostwindow/XTestInput.h"

#include "tools/hostwindow/Keys.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>

namespace hostwindow
{
XTestInput::XTestInput(Display* display)
  : mDisplay(display)
{
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  mAvailable = XTestQueryExtension(mDisplay, &eventBase, &errorBase, &major, &minor) == True;
}

void XTestInput::moveTo(Window window, int x, int y)
{
  int rootX = 0, rootY = 0;
  Window child = 0;
  const Window root = DefaultRootWindow(mDisplay);
  // Window coordinates to root coordinates, which the absolute motion event takes.
  XTranslateCoordinates(mDisplay, window, root, x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(mDisplay, DefaultScreen(mDisplay), rootX, rootY, CurrentTime);
  XSync(mDisplay, False);
}

void XTestInput::moveBy(int dx, int dy)
{
  XTestFakeRelativeMotionEvent(mDisplay, dx, dy, CurrentTime);
  XSync(mDisplay, False);
}

void XTestInput::moveInSteps(int dx, int dy, int step, const std::function<void()>& afterEachStep)
{
  while (dx != 0 || dy != 0)
  {
    const int stepX = std::clamp(dx, -step, step);
    const int stepY = std::clamp(dy, -step, step);
    // With dx 25 and step 10 the pointer moves by 10, 10, then 5; step must be positive.
    moveBy(stepX, stepY);
    dx -= stepX;
    dy -= stepY;
    afterEachStep();
  }
}

void XTestInput::press(unsigned int button)
{
  XTestFakeButtonEvent(mDisplay, button, True, CurrentTime);
  XSync(mDisplay, False);
}

void XTestInput::release(unsigned int button)
{
  XTestFakeButtonEvent(mDisplay, button, False, CurrentTime);
  XSync(mDisplay, False);
}

void XTestInput::holdKeys(unsigned keys)
{
  const struct
  {
    unsigned key;
    KeySym symbol;
  } modifiers[] = {{kShift, XK_Shift_L}, {kControl, XK_Control_L}, {kAlt, XK_Alt_L}};
  for (const auto& modifier : modifiers)
  {
    const bool wanted = (keys & modifier.key) != 0;
    // Only changed keys are sent: holding Shift and asking for Shift | Control presses Control
    // alone.
    if (wanted != ((mHeld & modifier.key) != 0))
      key(modifier.symbol, wanted);
  }
  mHeld = keys;
  XSync(mDisplay, False);
}

void XTestInput::position(Window window, int& x, int& y) const
{
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0;
  unsigned int mask = 0;
  XQueryPointer(mDisplay, window, &root, &child, &rootX, &rootY, &x, &y, &mask);
}

void XTestInput::key(KeySym symbol, bool down)
{
  // Not synced here; holdKeys syncs once after all its keys.
  XTestFakeKeyEvent(mDisplay, XKeysymToKeycode(mDisplay, symbol), down ? True : False, CurrentTime);
}
} // namespace hostwindow
