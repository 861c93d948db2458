#pragma once

#include <GL/glx.h>

namespace iplug
{
// The editor window's OpenGL context: a legacy GLX context (OpenGL 2 and the
// compatibility profile) on a double-buffered visual with 8 bits per colour and a
// stencil buffer, which the path filling needs; no alpha, so the window embeds in
// a host's window of the screen's usual depth. User-interface thread only; the
// display connection is the editor's own.
class GlxContext
{
public:
  GlxContext() = default;
  ~GlxContext() { Destroy(); }
  GlxContext(const GlxContext&) = delete;
  GlxContext& operator=(const GlxContext&) = delete;

  // The visual the window must be created with; null when GLX offers none. The
  // caller frees it with XFree.
  static XVisualInfo* ChooseVisual(Display* display, int screen);

  // Creates the context for `window` (made with `visual`); answers whether it exists.
  bool Create(Display* display, XVisualInfo* visual, Window window);
  void Destroy();

  bool MakeCurrent() const;
  void ReleaseCurrent() const;
  void SwapBuffers() const;
  // Shows the back buffer's pixels (left, top)-(right, bottom) of a window
  // `windowHeight` pixels high, where GLX_MESA_copy_sub_buffer is there; the whole
  // buffer otherwise. The back buffer keeps its content either way.
  void PresentRegion(int left, int top, int right, int bottom, int windowHeight) const;

private:
  using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);

  Display* mDisplay = nullptr;
  Window mWindow = 0;
  GLXContext mContext = nullptr;
  CopySubBuffer mCopySubBuffer = nullptr;
};
} // namespace iplug
