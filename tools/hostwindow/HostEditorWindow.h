#pragma once

#include "tools/hostwindow/EventLoop.h"
#include "tools/hostwindow/Image.h"
#include "tools/hostwindow/Keys.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace hostwindow
{
#if defined(_WIN32)
using NativeWindow = HWND;
#else
// An X11 window's identifier (XID).
using NativeWindow = unsigned long;
#endif

struct Point
{
  int x = 0;
  int y = 0;
};

struct Size
{
  int width = 0;
  int height = 0;
};

// Window pixels, right and bottom exclusive.
struct Rect
{
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const Rect&) const = default;
  bool contains(const Rect& inner) const
  {
    return inner.left >= left && inner.top >= top && inner.right <= right && inner.bottom <= bottom;
  }
};

// A plug-in's editor as a host shows it, whatever the plug-in format: a top-level
// window of the host that the plug-in opens its editor window in. The host runs
// its own loop (pump), gives input as a person does and watches the editor
// window's paints without help from the plug-in.
//
// On Windows input goes as window messages to the editor's window with the system
// cursor put where the pointer is; paints are seen through a subclassed window
// procedure, and screenshots are read back from the editor's OpenGL back buffer
// right after it painted, through a context of the host's own on the editor's
// device context (GDI reads back nothing of an OpenGL window under wine).
//
// On Linux the window is an override-redirect X window of the host's own display
// connection, an XEmbed embedder: it maps the editor's window as the window's
// _XEMBED_INFO asks and refuses one without it. The loop is the one the host
// offers its plug-ins (useEventLoop).
// Input goes through the X server (XTest), which delivers it to the window under
// the pointer as for a real mouse; paints are the editor window's damage
// (DAMAGE extension), and screenshots are read back from the server after the
// editor repainted an exposed window (under Xvfb the presented frame is the
// window's content).
//
// Format sessions derive from it and attach the plug-in's view. User-interface
// thread only.
class HostEditorWindow
{
public:
  HostEditorWindow(const HostEditorWindow&) = delete;
  HostEditorWindow& operator=(const HostEditorWindow&) = delete;
  virtual ~HostEditorWindow();

  NativeWindow parentWindow() const;
  // The plug-in's window in the parent (its first child).
  NativeWindow editorWindow() const;
  Size parentClientSize() const;
  Size editorWindowSize() const;

  // Handles events for the given time.
  void pump(int milliseconds);
  // Handles events until done answers true or the time is up; answers done().
  bool pumpUntil(const std::function<bool()>& done, int timeoutMilliseconds);

  // Handles events until the editor window has painted once since it was watched
  // (or the time is up); answers whether it did. What it shows before is not the
  // editor's yet.
  bool waitForFirstPaint(int timeoutMilliseconds = 5000);
  // The editor window's paints since the last clear, each with its updated
  // rectangle.
  const std::vector<Rect>& paints() const { return mPaints; }
  void clearPaints() { mPaints.clear(); }

  // The editor window repainted whole and read back; nothing when no paint came
  // within the time. Taken after the first paint (waitForFirstPaint).
  std::optional<Image> screenshot(int timeoutMilliseconds = 5000);

  // Input as a person gives it, in editor window pixels, each step handled by the
  // editor before the next. `keys` (Keys bits) are held meanwhile. Moves go from
  // wherever the pointer is then (a plug-in that holds the pointer in place
  // during a drag sees what it would see of a real mouse).
  void mouseDown(int x, int y, unsigned keys = kNoKeys);
  // Moves the pointer by (dx, dy) in steps of at most `step` pixels along each
  // axis, the left button held.
  void mouseMoveBy(int dx, int dy, unsigned keys = kNoKeys, int step = 1);
  // Moves the pointer without a button (hovering).
  void hover(int x, int y);
  // Releases the left button where the pointer is.
  void mouseUp(unsigned keys = kNoKeys);
  void drag(int x, int y, int dx, int dy, unsigned keys = kNoKeys, int step = 1);
  // On X the editor times double-clicks itself: a single press there waits out
  // the double-click time since the last press.
  void doubleClick(int x, int y, unsigned keys = kNoKeys);
  void rightClick(int x, int y);
  // A raw wheel delta, 120 a notch. X has no partial notches: there it sends
  // whole notches of the wheel buttons, and a delta below 120 sends nothing.
  void wheel(int x, int y, int delta, unsigned keys = kNoKeys);
  // The pointer's position in editor window pixels.
  Point cursor() const;

protected:
  HostEditorWindow();
  // Creates and shows the host's window with a client area of width x height.
  bool createParent(int width, int height, const char* title, std::string* error);
#if !defined(_WIN32)
  // The loop the host runs for its plug-ins, which pump runs until destroyParent.
  void useEventLoop(EventLoop& loop);
#endif
  // The plug-in opened its window in the parent: its paints are watched from now on.
  bool watchEditor(std::string* error);
  // Stops watching the editor window, before the plug-in closes it.
  void unwatchEditor();
  void destroyParent();
  // The parent's client area follows the editor's size.
  bool resizeParent(int width, int height);

private:
  // Answers false with the reason in error (when given).
  static bool Fail(std::string* error, const char* reason);

  // What only one platform's window holds.
  struct Platform;

  std::unique_ptr<Platform> mPlatform;
  std::vector<Rect> mPaints;
};
} // namespace hostwindow
