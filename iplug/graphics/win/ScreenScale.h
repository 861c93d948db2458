#pragma once

#include <windows.h>

namespace iplug
{
// The scale of the monitor a window is on: its DPI over 96. GetDpiForWindow is
// looked up in user32.dll at run time (Windows 10 1607 and later); where it is
// missing or answers nothing, the scale is 1.
float ScreenScaleOfWindow(HWND window);
} // namespace iplug
