#pragma once

#include <windows.h>

namespace iplug
{
// The editor window's OpenGL context: a legacy WGL context (OpenGL 2 and the
// compatibility profile) on a double-buffered 32-bit RGBA pixel format with a
// stencil buffer, which the path filling needs. User-interface thread only.
class WglContext
{
public:
  WglContext() = default;
  ~WglContext() { Destroy(); }
  WglContext(const WglContext&) = delete;
  WglContext& operator=(const WglContext&) = delete;

  // Sets the pixel format on `deviceContext` (a window's own DC) and creates the
  // context; answers whether it exists.
  bool Create(HDC deviceContext);
  void Destroy();

  bool MakeCurrent() const;
  void ReleaseCurrent() const;
  void SwapBuffers() const;

  HGLRC Handle() const { return mContext; }

private:
  HDC mDeviceContext = nullptr;
  HGLRC mContext = nullptr;
};
} // namespace iplug
