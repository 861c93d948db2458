#pragma once

#include "iplug/graphics/IGraphicsStructs.h"

#include <X11/Xlib.h>

namespace iplug
{
// The modifiers of an X event's state: Shift, Control, Mod1 (Alt on every usual
// keyboard map), and the left (1) and right (3) buttons.
IMouseMod ModFromState(unsigned int state);

// A button event's modifiers as the platform's others give them: a press counts
// its own button as held (the state holds the buttons before the event), a release
// no longer does.
IMouseMod ModFromButtonEvent(const XButtonEvent& event);

// X delivers presses only: a second press of the same button within kTimeMs and
// kDistance pixels of the first is a double-click, as desktops on X decide it; a
// third press starts over.
class DoubleClickDetector
{
public:
  static constexpr Time kTimeMs = 400;
  static constexpr int kDistance = 5;

  // Answers whether this press completes a double-click.
  bool IsDoubleClick(unsigned int button, Time time, int x, int y);
  void Reset() { mPending = false; }

private:
  bool mPending = false;
  unsigned int mButton = 0;
  Time mTime = 0;
  int mX = 0, mY = 0;
};

// The wheel buttons: 4 is a notch up (a raw delta of +120), 5 a notch down; 0
// for other buttons.
int WheelNotchesOfButton(unsigned int button);
} // namespace iplug
