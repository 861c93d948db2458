/*
 * Makes the host window on the first call and hands back the same handle on every later call: the
 * static's lambda runs once, registers a window class that leaves every message to DefWindowProcW,
 * and opens a visible 1700 by 700 window at the screen's corner.
 */
#include "tests/graphics_win/HostWindow.h"

#include <gtest/gtest.h>

HWND TestHostWindow()
{
  static const HWND window = []
  {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"MorvanteTestHostWindow";
    RegisterClassW(&windowClass);
    return CreateWindowW(windowClass.lpszClassName, L"MORVANTE test host",
                         WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 1700, 700, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
  }();
  // This is checked on every call, so each test that asks for the window fails without a display,
  // and not only the first one.
  EXPECT_NE(window, nullptr) << "no window: these tests need a display (under wine an X server, $DISPLAY)";
  return window;
}
