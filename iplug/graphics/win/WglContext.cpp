/*
 * Owns one WGL context tied to a window's DC. Create sets a fixed pixel format and makes the
 * context. MakeCurrent, ReleaseCurrent and SwapBuffers act only while a context exists. Destroy
 * unbinds the context from this thread before deleting it.
 */
#include "iplug/graphics/win/WglContext.h"

namespace iplug
{
bool WglContext::Create(HDC deviceContext)
{
  // Calling Create again drops any earlier context first.
  Destroy();
  PIXELFORMATDESCRIPTOR format{};
  format.nSize = sizeof(format);
  format.nVersion = 1;
  format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  format.iPixelType = PFD_TYPE_RGBA;
  format.cColorBits = 32;
  format.cAlphaBits = 8;
  format.cDepthBits = 24;
  format.cStencilBits = 8;
  format.iLayerType = PFD_MAIN_PLANE;
  const int index = ChoosePixelFormat(deviceContext, &format);
  if (index == 0 || !SetPixelFormat(deviceContext, index, &format))
    return false;
  mContext = wglCreateContext(deviceContext);
  // The DC is kept only alongside a context, so a failure leaves both null.
  if (mContext)
    mDeviceContext = deviceContext;
  return mContext != nullptr;
}

void WglContext::Destroy()
{
  if (!mContext)
    return;
  if (wglGetCurrentContext() == mContext)
    wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(mContext);
  mContext = nullptr;
  mDeviceContext = nullptr;
}

bool WglContext::MakeCurrent() const { return mContext && wglMakeCurrent(mDeviceContext, mContext); }

void WglContext::ReleaseCurrent() const
{
  if (mContext && wglGetCurrentContext() == mContext)
    wglMakeCurrent(nullptr, nullptr);
}

void WglContext::SwapBuffers() const
{
  if (mContext)
    ::SwapBuffers(mDeviceContext);
}
} // namespace iplug
