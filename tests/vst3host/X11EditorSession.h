#pragma once

#include "Image.h"
#include "PlugFrame.h"
#include "PluginSession.h"
#include "RunLoop.h"
#include "XTestInput.h"

#include <X11/Xlib.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vst3host
{
using hostwindow::Image;
// A plug-in's editor as a Linux host shows it: the controller's "editor" view in a
// top-level X window of the host's own display connection, sized as getSize
// answers, attached as "X11EmbedWindowID", with a frame that offers the host's run
// loop, as Linux hosts do. The host runs the loop itself (pump). Input goes through
// the X server (XTest), as a person's mouse and keyboard give it: the server
// delivers it to the editor's window under the pointer. Screenshots are read back
// from the server (XGetImage) after the editor repainted an exposed window: under
// Xvfb with Mesa's software renderer the swapped frame is the window's content.
// User-interface thread only.
class X11EditorSession
{
public:
  using Keys = XTestInput::Keys;

  // Null, with the reason in error, when there is no display, no XTest, no view,
  // the window type is not supported or attaching fails.
  static std::unique_ptr<X11EditorSession> Open(PluginSession& plugin, std::string* error);
  X11EditorSession(const X11EditorSession&) = delete;
  X11EditorSession& operator=(const X11EditorSession&) = delete;
  ~X11EditorSession();

  IPlugView* view() const { return mView.get(); }
  PlugFrame& frame() { return mFrame; }
  RunLoop& runLoop() { return mRunLoop; }
  Window parentWindow() const { return mParent; }
  // The plug-in's window in the parent (its first child); 0 when there is none.
  Window editorWindow() const;
  // A window's size as the server has it.
  void windowSize(Window window, int& width, int& height) const;
  // What getSize answers now.
  std::optional<ViewRect> viewSize() const;

  // Runs the host's loop for the given time.
  void pump(int milliseconds) { mRunLoop.run(milliseconds); }
  bool pumpUntil(const std::function<bool()>& done, int timeoutMilliseconds)
  {
    return mRunLoop.runUntil(done, timeoutMilliseconds);
  }

  // The editor window exposed whole and read back after the editor handled it;
  // nothing when it did not within the time.
  std::optional<Image> screenshot(int timeoutMilliseconds = 5000);

  // Input in editor window pixels, each step handled by the editor before the
  // next. `keys` are held meanwhile.
  void mouseDown(int x, int y, unsigned keys = Keys::kNoKeys);
  // Moves the pointer by (dx, dy) in steps of at most `step` pixels along each
  // axis, from wherever it is (the left button held if it was pressed).
  void mouseMoveBy(int dx, int dy, unsigned keys = Keys::kNoKeys, int step = 1);
  void hover(int x, int y);
  void mouseUp(unsigned keys = Keys::kNoKeys);
  void drag(int x, int y, int dx, int dy, unsigned keys = Keys::kNoKeys, int step = 1);
  void doubleClick(int x, int y, unsigned keys = Keys::kNoKeys);
  void rightClick(int x, int y);
  // A raw wheel delta as whole notches of the wheel buttons (4 up, 5 down): X has
  // no partial notches, so a delta below 120 sends nothing.
  void wheel(int x, int y, int delta, unsigned keys = Keys::kNoKeys);
  // The pointer's position in editor window pixels.
  void cursor(int& x, int& y) const;

  // Removed, frame withdrawn, view released, parent window destroyed. Runs at
  // destruction when not called before.
  void close();

private:
  X11EditorSession() = default;
  bool resizeParent(int32 width, int32 height);
  void press(unsigned int button, unsigned keys);
  void release(unsigned int button, unsigned keys);
  // A single press waits out the double-click time since the last press.
  void waitForSinglePress();

  RunLoop mRunLoop;
  PlugFrame mFrame{[this](int32 width, int32 height) { return resizeParent(width, height); }};
  IPtr<IPlugView> mView;
  Display* mDisplay = nullptr;
  std::unique_ptr<XTestInput> mInput;
  Window mParent = 0;
  std::chrono::steady_clock::time_point mLastPress{};
};
} // namespace vst3host
