#pragma once

#include "iplug/graphics/IGraphicsStructs.h"

#include <functional>
#include <memory>

namespace iplug
{
class IGraphics;
struct VBlankFunctions;

// The editor's Win32 window for a graphics: a child window "IPlug" of the host's
// window, of the module's window class, with a WGL OpenGL context the drawing back
// end draws into. Redraws are paced by the vertical blank from a thread of their
// own on Windows 8 and later, by a window timer before. Window messages become the
// graphics' pointer events in logical coordinates; the graphics' platform hooks
// (cursor, capture, size) act on the window.
//
// User-interface thread only (the thread that opens the window). The header keeps
// <windows.h> out, handles are void*: its macros would rename members of the
// graphics such as DrawText.
class EditorWindow
{
public:
  // The redraw timer's id on systems before Windows 8.
  static constexpr unsigned kTimerID = 2;

  explicit EditorWindow(IGraphics& graphics);
  // Closes the window if it is still open.
  ~EditorWindow();
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;

  // Opens the window in `parent` (HWND) with `module`'s (HINSTANCE) window class,
  // at the monitor's scale; with the OpenGL context current, `createBackEnd` makes
  // the drawing back end and the layout runs. Answers the window, nullptr when it
  // or its context could not be made.
  void* Open(void* parent, void* module, const std::function<bool()>& createBackEnd);
  // Stops the redraws, frees the back end with its context current and destroys
  // the window.
  void Close();
  bool IsOpen() const;
  // The window (HWND); null while closed.
  void* Handle() const;

  // The graphics' platform hooks.
  void Resize();
  void HideCursor(bool hide, bool lock);
  void SetCursor(ECursor cursor);
  void ReleaseCapture();

  // Before the window opens: whether redraws are paced by the vertical-blank
  // thread (by default on Windows 8 and later) or by the window timer, and the
  // functions the thread uses (gdi32's by default).
  void UseVBlankThread(bool use) { mVBlankTicks = use; }
  void SetVBlankFunctions(const VBlankFunctions& functions);
  // The redraw timer's interval for a frame rate: 1000 / fps when that is at least
  // 20 ms, else 15 ms.
  static unsigned TimerIntervalMs(int fps);

  struct Window;

private:
  IGraphics& mGraphics;
  std::unique_ptr<Window> mWindow;
  std::unique_ptr<VBlankFunctions> mVBlankFunctions;
  void* mModule = nullptr;
  bool mVBlankTicks;
};

// Whether the system's digitizer takes several touches at once (SM_DIGITIZER's
// multi-input bit).
bool HasMultiTouchDigitizer();
} // namespace iplug
