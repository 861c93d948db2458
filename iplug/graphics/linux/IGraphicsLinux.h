#pragma once

#include "iplug/graphics/gl/IGraphicsNanoVG.h"
#include "iplug/graphics/linux/EmbeddedResources.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace iplug
{
// The editor on Linux: a child X11 window of the host's window (the VST3 platform
// type "X11EmbedWindowID": the parent is an X window id of an XEmbed embedder,
// which maps the window as its _XEMBED_INFO asks), on a display connection
// of its own, with a GLX OpenGL 2 context the drawing back end draws into. X
// events and redraw ticks arrive through the host's run loop, which the delegate
// offers (IHostRunLoopProvider): a handler for the connection's file descriptor
// and a timer. X events become the graphics' pointer events in logical
// coordinates.
//
// The screen scale stays 1: X11 has no per-monitor scale a plug-in can rely on
// (desktops that scale tell their own toolkits, not X clients).
//
// User-interface thread only (the host's run-loop thread). The header keeps the
// X headers out: their macros (None, Bool, Status) clash with other code.
class IGraphicsLinux final : public IGraphicsNanoVG
{
public:
  // The redraw timer's interval: about one frame at 60 frames per second.
  static constexpr unsigned kTimerIntervalMs = 16;

  IGraphicsLinux(IGEditorDelegate& delegate, int width, int height, int fps, float scale);
  // Closes the window if it is still open.
  ~IGraphicsLinux() override;

  // The embedded resources the editor's images and font are found among; the
  // module's own by default.
  std::span<const EmbeddedResource> mModuleResources;

  // `parent` is the host's X window id. Fails (nullptr) without a display, GLX or
  // a host run loop.
  void* OpenWindow(void* parent) override;
  void CloseWindow() override;
  bool WindowIsOpen() const override;
  void PlatformResize() override;
  void PlatformHideMouseCursor(bool hide, bool lock) override;
  void PlatformSetMouseCursor(ECursor cursor) override;
  void PlatformReleaseMouseCapture() override;
  bool HasMultiTouchInput() const override { return false; }
  bool FindModuleResource(const std::string& fileName, const std::string& type,
                          std::vector<unsigned char>& bytes) override;
  std::string ResourceFolder() const override;

  // The editor's X window id; 0 while closed.
  unsigned long GetWindow() const;

  struct Window;

private:
  std::unique_ptr<Window> mWindow;
};
} // namespace iplug
