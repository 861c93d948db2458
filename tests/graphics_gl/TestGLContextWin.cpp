#include "TestGLContext.h"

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
    wglMakeCurrent(nullptr, nullptr);
    if (mContext)
      wglDeleteContext(mContext);
    if (mDC)
      ReleaseDC(mWindow, mDC);
    if (mWindow)
      DestroyWindow(mWindow);
    UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
  }

  bool Open(std::string& error)
  {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);
    // A pop-up window's client area is the whole window; it is never shown.
    mWindow =
      CreateWindowExW(0, kWindowClass, L"", WS_POPUP, 0, 0, Width(), Height(), nullptr, nullptr, instance, nullptr);
    if (!mWindow)
    {
      error = "cannot create a window (under wine, is DISPLAY set?)";
      return false;
    }
    mDC = GetDC(mWindow);
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof(format);
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.iLayerType = PFD_MAIN_PLANE;
    const int chosen = ChoosePixelFormat(mDC, &format);
    if (!chosen || !SetPixelFormat(mDC, chosen, &format))
    {
      error = "the window has no OpenGL pixel format";
      return false;
    }
    mContext = wglCreateContext(mDC);
    if (!mContext || !wglMakeCurrent(mDC, mContext))
    {
      error = "cannot create or make current a WGL context";
      return false;
    }
    return true;
  }

private:
  HWND mWindow = nullptr;
  HDC mDC = nullptr;
  HGLRC mContext = nullptr;
};
} // namespace

std::unique_ptr<TestGLContext> TestGLContext::Create(int width, int height, std::string& error)
{
  auto context = std::make_unique<Win32GLContext>(width, height);
  if (!context->Open(error))
    return nullptr;
  return context;
}
