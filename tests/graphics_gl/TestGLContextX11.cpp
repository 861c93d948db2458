#include "tests/graphics_gl/TestGLContext.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{
// Xlib's default error handler ends the process; a failed request here should
// fail the test instead.
int gXErrors = 0;
int RecordXError(Display*, XErrorEvent*)
{
  ++gXErrors;
  return 0;
}

// One connection for the whole process, never closed: closing the last one
// unloads Mesa's driver, whose blocks the leak checker would then report with
// stacks it can no longer name. An X server started without -noreset resets
// when its last client leaves and drops connections meanwhile (for a few
// milliseconds), so opening is retried briefly.
Display* SharedDisplay()
{
  static Display* const display = []
  {
    XSetErrorHandler(RecordXError);
    Display* opened = nullptr;
    for (int attempt = 0; attempt < 100 && !opened; ++attempt)
    {
      opened = XOpenDisplay(nullptr);
      if (!opened && std::getenv("DISPLAY") && *std::getenv("DISPLAY"))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return opened;
  }();
  return display;
}

class X11GLContext final : public TestGLContext
{
public:
  X11GLContext(int width, int height)
    : TestGLContext(width, height)
  {
  }
  ~X11GLContext() override
  {
    if (!mDisplay)
      return;
    glXMakeCurrent(mDisplay, None, nullptr);
    if (mContext)
      glXDestroyContext(mDisplay, mContext);
    if (mWindow)
      XDestroyWindow(mDisplay, mWindow);
    if (mColormap)
      XFreeColormap(mDisplay, mColormap);
    XSync(mDisplay, False);
  }

  bool Open(std::string& error) override
  {
    mDisplay = SharedDisplay();
    if (!mDisplay)
    {
      const char* displayName = std::getenv("DISPLAY");
      error = std::string("cannot open the X display \"") + (displayName ? displayName : "") +
              "\": these tests need one (the test command provides it)";
      return false;
    }
    gXErrors = 0;
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, None};
    XVisualInfo* visual = glXChooseVisual(mDisplay, DefaultScreen(mDisplay), attributes);
    if (!visual)
    {
      error = "the X display has no double-buffered RGB visual with GLX";
      return false;
    }
    const Window root = RootWindow(mDisplay, visual->screen);
    mColormap = XCreateColormap(mDisplay, root, visual->visual, AllocNone);
    XSetWindowAttributes windowAttributes{};
    windowAttributes.colormap = mColormap;
    mWindow = XCreateWindow(mDisplay, root, 0, 0, static_cast<unsigned>(Width()), static_cast<unsigned>(Height()), 0,
                            visual->depth, InputOutput, visual->visual, CWColormap, &windowAttributes);
    mContext = glXCreateContext(mDisplay, visual, nullptr, True);
    XFree(visual);
    XSync(mDisplay, False);
    if (!mWindow || !mContext || gXErrors)
    {
      error = "cannot create an X window with a GLX context";
      return false;
    }
    if (!glXMakeCurrent(mDisplay, mWindow, mContext))
    {
      error = "cannot make the GLX context current";
      return false;
    }
    return true;
  }

private:
  Display* mDisplay = nullptr;
  Colormap mColormap = 0;
  Window mWindow = 0;
  ::GLXContext mContext = nullptr;
};
} // namespace

std::unique_ptr<TestGLContext> TestGLContext::MakePlatformContext(int width, int height)
{
  return std::make_unique<X11GLContext>(width, height);
}
