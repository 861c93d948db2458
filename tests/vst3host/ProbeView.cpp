/*
 * Implements the probe's Windows editor. Attaching registers a window class and creates a child of
 * the host's window sized by the view rect. It stores the view pointer in the window's user data
 * and makes an OpenGL context for it. The window procedure finds the view through that pointer: a
 * paint clears the left half red and the right half blue, and a left click asks the frame for
 * twice the size. Removing releases the context and the window in reverse order.
 */
#include "tests/vst3host/ProbeView.h"

#include <GL/gl.h>
#include <cstring>
#include <windows.h>

using namespace Steinberg;

namespace
{
// Used both to register the class and to create the window.
constexpr const char* kClassName = "ProbeViewClass";

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class ProbeView : public CPluginView
{
public:
  ProbeView()
    : CPluginView({0, 0, 200, 100})
  {
  }

  tresult PLUGIN_API isPlatformTypeSupported(FIDString type) override
  {
    return type != nullptr && std::strcmp(type, kPlatformTypeHWND) == 0 ? kResultTrue : kResultFalse;
  }

  tresult PLUGIN_API attached(void* parent, FIDString type) override
  {
    if (isPlatformTypeSupported(type) != kResultTrue || CPluginView::attached(parent, type) != kResultOk)
      return kResultFalse;
    // CS_OWNDC gives the window a private device context. The pixel format and GL context set here
    // then stay valid for the DC that BeginPaint returns later.
    WNDCLASSA windowClass{};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = ProbeProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    mWindow = CreateWindowExA(0, kClassName, "Probe", WS_CHILD | WS_VISIBLE, 0, 0, getRect().right, getRect().bottom,
                              static_cast<HWND>(parent), nullptr, GetModuleHandleA(nullptr), nullptr);
    // Messages arriving before this point, during creation, find no view and go to DefWindowProcA.
    SetWindowLongPtrA(mWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    const HDC dc = GetDC(mWindow);
    // The pixel format must be set on the DC before wglCreateContext can make a matching context.
    SetPixelFormat(dc, ChoosePixelFormat(dc, &format), &format);
    mContext = wglCreateContext(dc);
    return kResultTrue;
  }

  tresult PLUGIN_API removed() override
  {
    // The context is released from the thread before it is deleted, and both happen before the
    // window goes away.
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(mContext);
    DestroyWindow(mWindow);
    return CPluginView::removed();
  }

  tresult PLUGIN_API onSize(ViewRect* newSize) override
  {
    const tresult result = CPluginView::onSize(newSize);
    // The child window follows only a size the base class accepted, using the rect's right and
    // bottom as width and height.
    if (result == kResultTrue && mWindow != nullptr)
      SetWindowPos(mWindow, nullptr, 0, 0, getRect().right, getRect().bottom, SWP_NOMOVE | SWP_NOZORDER);
    return result;
  }

  void paint()
  {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(mWindow, &paint);
    wglMakeCurrent(dc, mContext);
    const int width = getRect().right;
    const int height = getRect().bottom;
    glViewport(0, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
    // For a width of 200, columns 0 to 99 turn red and 100 to 199 blue. For an odd width like 201,
    // the blue half gets the extra column.
    glScissor(0, 0, width / 2, height);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(width / 2, 0, width - width / 2, height);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    SwapBuffers(dc);
    EndPaint(mWindow, &paint);
  }

  void askForTwiceTheSize()
  {
    // For 200 x 100 this asks for 400 x 200. Without a frame nothing happens.
    ViewRect twice{0, 0, 2 * getRect().right, 2 * getRect().bottom};
    if (IPlugFrame* frame = getFrame())
      frame->resizeView(this, &twice);
  }

private:
  HWND mWindow = nullptr;
  HGLRC mContext = nullptr;
};

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  // Reads the view pointer stored at attach time; any other message, or one without a view, goes
  // to DefWindowProcA.
  auto* view = reinterpret_cast<ProbeView*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (view != nullptr && message == WM_PAINT)
  {
    view->paint();
    return 0;
  }
  if (view != nullptr && message == WM_LBUTTONDOWN)
  {
    view->askForTwiceTheSize();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
} // namespace

// The caller owns the new view.
IPlugView* CreateProbeView() { return new ProbeView; }
