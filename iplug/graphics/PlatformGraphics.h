#pragma once

namespace iplug
{
class IGEditorDelegate;
class IGraphics;

// The editor's graphics for the operating system the module is built for: the
// OpenGL drawing layer in that system's window (a Win32 window, an X11 child
// window), finding its images and font among the module's own resources. Each
// platform folder defines it once; the build picks the folder. The caller owns
// the result.
IGraphics* MakePlatformGraphics(IGEditorDelegate& delegate, int width, int height, int fps, float scale);
} // namespace iplug
