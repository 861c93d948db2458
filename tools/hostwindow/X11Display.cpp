/*
 * Opens display connections with retries and keeps an OpenGL driver loaded for the process through
 * one GLX context on a connection that is never closed.
 */
#include "tools/hostwindow/X11Display.h"

#include <GL/glx.h>
#include <chrono>
#include <thread>

namespace hostwindow
{
Display* OpenDisplay()
{
  // 50 tries 20 ms apart, about one second, before null.
  for (int attempt = 0; attempt < 50; ++attempt)
  {
    if (Display* display = XOpenDisplay(nullptr))
      return display;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

void KeepGLDriverLoaded()
{
  // A context that exists until the process ends holds the driver.
  static const bool loaded = []
  {
    Display* display = OpenDisplay();
    // Any failure is kept in the static and never retried.
    if (display == nullptr)
      return false;
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (visual == nullptr)
      return false;
    const GLXContext context = glXCreateContext(display, visual, nullptr, True);
    XFree(visual);
    return context != nullptr;
  }();
  static_cast<void>(loaded);
}
} // namespace hostwindow
