/*
 * Implements the test context on Windows. Open registers a window class and creates an unshown
 * pop-up window of the given size. It then takes the window's device context and creates and makes
 * current a WGL context on it. The destructor undoes these steps in reverse.
 */
#include "iplug/graphics/win/WglContext.h"
#include "tests/graphics_gl/TestGLContext.h"

#include <windows.h>

namespace
{
constexpr const wchar_t* kWindowClass = L"MorvanteGLTestWindow";

class Win32GLContext final : public TestGLContext
{
public:
  Win32GLContext(int width, int height)
    : TestGLContext(width, height)
  {
  }
  ~Win32GLContext() override
  {
    // The context goes before the device context and window it was made on.
    mContext.Destroy();
    if (mDC)
      ReleaseDC(mWindow, mDC);
    if (mWindow)
      DestroyWindow(mWindow);
    // The class is unregistered with each context, and the next Open registers it again.
    UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
  }

  bool Open(std::string& error) override
  {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    // Gives the window its own device context, kept for the context's whole life.
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    // The result is not checked, so an already registered class still serves CreateWindowExW.
    RegisterClassW(&windowClass);
    // A pop-up window's client area is the whole window; it is never shown.
    mWindow =
      CreateWindowExW(0, kWindowClass, L"", WS_POPUP, 0, 0, Width(), Height(), nullptr, nullptr, instance, nullptr);
    if (!mWindow)
    {
      error = "cannot create a window (under wine, is DISPLAY set?)";
      return false;
    }
    // The editor's own pixel format and context.
    mDC = GetDC(mWindow);
    // After a failure here, mDC and mWindow stay set and the destructor releases them.
    if (!mContext.Create(mDC) || !mContext.MakeCurrent())
    {
      error = "cannot create or make current a WGL context";
      return false;
    }
    return true;
  }

private:
  HWND mWindow = nullptr;
  HDC mDC = nullptr;
  iplug::WglContext mContext;
};
} // namespace

std::unique_ptr<TestGLContext> TestGLContext::MakePlatformContext(int width, int height)
{
  return std::make_unique<Win32GLContext>(width, height);
}
