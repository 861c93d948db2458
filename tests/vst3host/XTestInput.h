#pragma once

#include <X11/Xlib.h>
#include <functional>

namespace vst3host
{
// A connection to the display (DISPLAY), null when there is none. A server that
// resets as its last client leaves refuses connections for a few milliseconds:
// it is tried again for up to a second.
Display* OpenDisplay();

// Loads the display's OpenGL driver for the rest of the process, as a host whose
// own interface draws with OpenGL has it. Editors then open and close without
// the driver being unloaded each time its last connection closes, which also
// keeps its code known to the leak checker of the sanitizer builds.
void KeepGLDriverLoaded();

// Input as a person gives it on X11, through the XTest extension of the host's
// display connection: the server moves the one pointer and presses buttons and
// keys, and delivers the events to whichever window is under the pointer (or
// holds it) with the state it keeps, as for a real mouse and keyboard.
class XTestInput
{
public:
  // Keys held during the following input.
  enum Keys : unsigned
  {
    kNoKeys = 0,
    kShift = 1,
    kControl = 2,
    kAlt = 4,
  };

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
  void holdKeys(unsigned keys);
  // Where the pointer is, in `window`'s coordinates.
  void position(Window window, int& x, int& y) const;

private:
  void key(KeySym symbol, bool down);

  Display* mDisplay;
  bool mAvailable = false;
  unsigned mHeld = kNoKeys;
};
} // namespace vst3host
