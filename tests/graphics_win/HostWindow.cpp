#include "HostWindow.h"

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
  EXPECT_NE(window, nullptr) << "no window: these tests need a display (under wine an X server, $DISPLAY)";
  return window;
}

bool PumpMessagesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                       const std::function<void(const MSG&)>& inspect)
{
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done())
  {
    const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
      if (inspect)
        inspect(message);
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

void PumpMessagesFor(std::chrono::milliseconds duration, const std::function<void(const MSG&)>& inspect)
{
  PumpMessagesUntil([] { return false; }, duration, inspect);
}
