#pragma once

#include <X11/Xlib.h>
#include <functional>

namespace hostwindow
{
// Input as a person gives it on X11, through the XTest extension of the host's
// display connection: the server moves the one pointer and presses buttons and
// keys, and delivers the events to whichever window is under the pointer (or
// holds it) with the state it keeps, as for a real mouse and keyboard.
class XTestInput
{
public:
  explicit XTestInput(Display* display);

  // Whether the server has the extension.
  bool available() const { return mAvailable; }

  // The pointer to (x, y) of `window`.
  void moveTo(Window window, int x, int y);
  // The pointer by (dx, dy) from wherever it is now.
  void moveBy(int dx, int dy);
  // The pointer by (dx, dy) in steps of at most `step` pixels along each axis,
  // `afterEachStep` called after each (the host lets the editor handle it).
  void moveInSteps(int dx, int dy, int step, const std::function<void()>& afterEachStep);
  void press(unsigned int button);
  void release(unsigned int button);
  // Keys (hostwindow::Keys bits) held during the following input.
  void holdKeys(unsigned keys);
  // Where the pointer is, in `window`'s coordinates.
  void position(Window window, int& x, int& y) const;

private:
  void key(KeySym symbol, bool down);

  Display* mDisplay;
  bool mAvailable = false;
  unsigned mHeld = 0;
};
} // namespace hostwindow
