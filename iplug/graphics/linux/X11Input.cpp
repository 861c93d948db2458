/*
 * Turns X pointer events into the graphics' input: state masks become modifiers, wheel buttons
 * become notches, and a small state pairs presses into double-clicks.
 */
#include "iplug/graphics/linux/X11Input.h"

#include <cstdlib>

namespace iplug
{
IMouseMod ModFromState(unsigned int state)
{
  IMouseMod mod;
  mod.L = (state & Button1Mask) != 0;
  mod.R = (state & Button3Mask) != 0;
  mod.S = (state & ShiftMask) != 0;
  mod.C = (state & ControlMask) != 0;
  mod.A = (state & Mod1Mask) != 0;
  return mod;
}

IMouseMod ModFromButtonEvent(const XButtonEvent& event)
{
  IMouseMod mod = ModFromState(event.state);
  const bool pressed = event.type == ButtonPress;
  if (event.button == Button1)
    mod.L = pressed;
  else if (event.button == Button3)
    mod.R = pressed;
  return mod;
}

bool DoubleClickDetector::IsDoubleClick(unsigned int button, Time time, int x, int y)
{
  // For example, a press at 1000 ms at (10,10) and then one at 1300 at (13,12) make a
  // double-click. mPending then clears, so a third press only starts a new pair.
  const bool doubleClick = mPending && button == mButton && time - mTime <= kTimeMs && std::abs(x - mX) <= kDistance &&
                           std::abs(y - mY) <= kDistance;
  mPending = !doubleClick;
  mButton = button;
  mTime = time;
  mX = x;
  mY = y;
  return doubleClick;
}

int WheelNotchesOfButton(unsigned int button)
{
  switch (button)
  {
  case Button4:
    return 1;
  case Button5:
    return -1;
  default:
    return 0;
  }
}
} // namespace iplug
