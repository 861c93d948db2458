#include "GlxContext.h"

namespace iplug
{
XVisualInfo* GlxContext::ChooseVisual(Display* display, int screen)
{
  int attributes[] = {
    GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_STENCIL_SIZE, 8, None};
  return glXChooseVisual(display, screen, attributes);
}

bool GlxContext::Create(Display* display, XVisualInfo* visual, Window window)
{
  Destroy();
  mContext = glXCreateContext(display, visual, nullptr, True);
  if (mContext == nullptr)
    return false;
  mDisplay = display;
  mWindow = window;
  return true;
}

void GlxContext::Destroy()
{
  if (mContext == nullptr)
    return;
  if (glXGetCurrentContext() == mContext)
    glXMakeCurrent(mDisplay, None, nullptr);
  glXDestroyContext(mDisplay, mContext);
  mContext = nullptr;
  mDisplay = nullptr;
  mWindow = 0;
}

bool GlxContext::MakeCurrent() const
{
  return mContext != nullptr && glXMakeCurrent(mDisplay, mWindow, mContext) == True;
}

void GlxContext::ReleaseCurrent() const
{
  if (mContext != nullptr && glXGetCurrentContext() == mContext)
    glXMakeCurrent(mDisplay, None, nullptr);
}

void GlxContext::SwapBuffers() const
{
  if (mContext != nullptr)
    glXSwapBuffers(mDisplay, mWindow);
}
} // namespace iplug
