#pragma once

#include "tests/support/MessagePump.h"

#include <windows.h>

// A visible top-level window standing in for the host's parent window, made once
// for the whole program: under wine without a window manager, hiding or destroying
// a visible top-level window waits two seconds for the X server. Null without a
// display (under wine, an X server named by $DISPLAY); the test then fails.
HWND TestHostWindow();
