/*
 * Wraps a single GLX context tied to a single window. Create makes it, MakeCurrent binds it,
 * SwapBuffers or PresentRegion show the back buffer, and Destroy or the destructor free it. The
 * members that use the context check it first, so they do nothing before Create or after Destroy.
 */
#include "iplug/graphics/linux/GlxContext.h"

#include <cstring>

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
  // Calling Create on a live context replaces it, after freeing the old one.
  Destroy();
  // True asks for direct rendering; no context shares its objects.
  mContext = glXCreateContext(display, visual, nullptr, True);
  if (mContext == nullptr)
    return false;
  mDisplay = display;
  mWindow = window;
  // A partial present costs a fraction of a whole one for the small regions a
  // control's change repaints, and the server sees only what changed.
  const char* extensions = glXQueryExtensionsString(display, visual->screen);
  if (extensions != nullptr && std::strstr(extensions, "GLX_MESA_copy_sub_buffer") != nullptr)
    mCopySubBuffer =
      reinterpret_cast<CopySubBuffer>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
  return true;
}

void GlxContext::Destroy()
{
  if (mContext == nullptr)
    return;
  // Unbinds it first when current, so the thread is left with no context.
  if (glXGetCurrentContext() == mContext)
    glXMakeCurrent(mDisplay, None, nullptr);
  glXDestroyContext(mDisplay, mContext);
  mContext = nullptr;
  mDisplay = nullptr;
  mWindow = 0;
  mCopySubBuffer = nullptr;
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

void GlxContext::PresentRegion(int left, int top, int right, int bottom, int windowHeight) const
{
  if (mContext == nullptr)
    return;
  // Without the extension the whole back buffer is shown. With it, rows are flipped for GLX: in a
  // 100-pixel window, top 10 and bottom 30 copy 20 rows starting at y 70.
  if (mCopySubBuffer == nullptr)
  {
    glXSwapBuffers(mDisplay, mWindow);
    return;
  }
  // GLX counts rows from the bottom.
  mCopySubBuffer(mDisplay, mWindow, left, windowHeight - bottom, right - left, bottom - top);
}
} // namespace iplug
