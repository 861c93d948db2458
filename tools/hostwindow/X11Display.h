#pragma once

#include <X11/Xlib.h>

namespace hostwindow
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
} // namespace hostwindow
