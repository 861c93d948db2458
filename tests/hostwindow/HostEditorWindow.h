#pragma once

#include "Image.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace hostwindow
{
// A plug-in's editor as a Windows host shows it, whatever the plug-in format: a
// top-level window of the host that the plug-in opens its editor window in. The host
// pumps messages itself (pump), sends input as window messages to the editor's
// window and watches that window's paints through a subclassed window procedure,
// without help from the plug-in. Screenshots are read back from the editor's OpenGL
// back buffer right after it painted, through a context of the host's own on the
// editor's device context (GDI reads back nothing of an OpenGL window under wine).
// Format sessions derive from it and attach the plug-in's view. User-interface
// thread only.
class HostEditorWindow
{
public:
  HostEditorWindow(const HostEditorWindow&) = delete;
  HostEditorWindow& operator=(const HostEditorWindow&) = delete;
  virtual ~HostEditorWindow();

  HWND parentWindow() const { return mParent; }
  // The plug-in's window in the parent (its first child).
  HWND editorWindow() const { return mEditor; }
  SIZE parentClientSize() const;
  SIZE editorWindowSize() const;

  // Handles messages for the given time.
  void pump(int milliseconds);
  // Handles messages until done answers true or the time is up; answers done().
  bool pumpUntil(const std::function<bool()>& done, int timeoutMilliseconds);

  // The editor window's paints since the last clear, each with its update rectangle.
  const std::vector<RECT>& paints() const { return mPaints; }
  void clearPaints() { mPaints.clear(); }

  // The editor window invalidated whole and read back after it painted; nothing when
  // no paint came within the time.
  std::optional<Image> screenshot(int timeoutMilliseconds = 5000);

  // Input as a person gives it, in editor window pixels: the system cursor is put
  // where the pointer is, and moves go from wherever the cursor is then (a plug-in
  // that holds the cursor in place during a drag sees what it would see of a real
  // mouse). `keys` adds MK_SHIFT or MK_CONTROL to the messages.
  void mouseDown(int x, int y, WPARAM keys = 0);
  // Moves the cursor by (dx, dy) in steps of at most `step` pixels along each axis,
  // the left button held.
  void mouseMoveBy(int dx, int dy, WPARAM keys = 0, int step = 1);
  // Moves the cursor without a button (hovering).
  void hover(int x, int y);
  // Releases the left button where the cursor is.
  void mouseUp(WPARAM keys = 0);
  void drag(int x, int y, int dx, int dy, WPARAM keys = 0, int step = 1);
  void doubleClick(int x, int y, WPARAM keys = 0);
  void rightClick(int x, int y);
  void wheel(int x, int y, int delta, WPARAM keys = 0);
  // The cursor's position in editor window pixels.
  POINT cursor() const;

protected:
  HostEditorWindow() = default;
  // Creates and shows the host's window with a client area of width x height.
  bool createParent(int width, int height, const char* title, std::string* error);
  // The plug-in opened its window in the parent: its paints are watched from now on.
  bool watchEditor(std::string* error);
  // Gives the editor window its own procedure back, before the plug-in closes it.
  void unwatchEditor();
  void destroyParent();
  // The parent's client area follows the editor's size.
  bool resizeParent(int width, int height);

private:
  static LRESULT CALLBACK EditorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void placeCursor(int x, int y);
  void send(UINT message, POINT at, WPARAM buttons, WPARAM keys);
  std::optional<Image> readBackBuffer() const;

  HWND mParent = nullptr;
  HWND mEditor = nullptr;
  WNDPROC mEditorProcedure = nullptr;
  HGLRC mReadContext = nullptr;
  std::vector<RECT> mPaints;
  bool mCaptureWanted = false;
  std::optional<Image> mCapture;
};
} // namespace hostwindow
