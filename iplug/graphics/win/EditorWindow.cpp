#include "iplug/graphics/win/EditorWindow.h"

#include "iplug/graphics/IGraphics.h"

// After the framework's headers: <windows.h> defines macros such as DrawText.
#include "iplug/graphics/win/EditorWindowClass.h"
#include "iplug/graphics/win/ScreenScale.h"
#include "iplug/graphics/win/VBlankFunctions.h"
#include "iplug/graphics/win/VBlankThread.h"
#include "iplug/graphics/win/WglContext.h"
#include "iplug/graphics/win/WindowsVersion.h"

#include <windows.h>
#include <windowsx.h>

namespace iplug
{
namespace
{
// Mouse messages that Windows made from a pen or a touch carry this signature in
// their extra information.
constexpr LPARAM kPenOrTouchSignatureMask = 0xFFFFFF00;
constexpr LPARAM kPenOrTouchSignature = 0xFF515700;
constexpr int kDigitizerMultiInput = 0x40; // NID_MULTI_INPUT

LPCSTR CursorResource(ECursor cursor)
{
  switch (cursor)
  {
  case ECursor::ARROW:
    return IDC_ARROW;
  case ECursor::IBEAM:
    return IDC_IBEAM;
  case ECursor::WAIT:
    return IDC_WAIT;
  case ECursor::CROSS:
    return IDC_CROSS;
  case ECursor::UPARROW:
    return IDC_UPARROW;
  case ECursor::SIZENWSE:
    return IDC_SIZENWSE;
  case ECursor::SIZENESW:
    return IDC_SIZENESW;
  case ECursor::SIZEWE:
    return IDC_SIZEWE;
  case ECursor::SIZENS:
    return IDC_SIZENS;
  case ECursor::SIZEALL:
    return IDC_SIZEALL;
  case ECursor::INO:
    return IDC_NO;
  case ECursor::HAND:
    return IDC_HAND;
  case ECursor::APPSTARTING:
    return IDC_APPSTARTING;
  case ECursor::HELP:
    return IDC_HELP;
  }
  return IDC_ARROW;
}

// Buttons and keys as a mouse message's key state gives them; Alt from the keyboard.
IMouseMod Modifiers(WPARAM keyState)
{
  IMouseMod mod;
  mod.L = (keyState & MK_LBUTTON) != 0;
  mod.R = (keyState & MK_RBUTTON) != 0;
  mod.S = (keyState & MK_SHIFT) != 0;
  mod.C = (keyState & MK_CONTROL) != 0;
  mod.A = GetKeyState(VK_MENU) < 0;
  mod.pen = (GetMessageExtraInfo() & kPenOrTouchSignatureMask) == kPenOrTouchSignature;
  return mod;
}

POINT PixelPosition(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Whole pixels around a logical region.
RECT PixelRect(const IRECT& region, float scale)
{
  const IPixelRect pixels = PixelsAround(region, scale);
  return {pixels.L, pixels.T, pixels.R, pixels.B};
}

IRECT LogicalRect(const RECT& pixels, float scale)
{
  return {static_cast<float>(pixels.left) / scale, static_cast<float>(pixels.top) / scale,
          static_cast<float>(pixels.right) / scale, static_cast<float>(pixels.bottom) / scale};
}

bool Covers(const RECT& outer, const RECT& inner)
{
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace

// The open window and what lives as long as it: the OpenGL context, the redraw
// source, the pointer's state between messages.
struct EditorWindow::Window
{
  explicit Window(IGraphics& graphics)
    : mGraphics(graphics)
  {
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  float Scale() const { return mGraphics.GetTotalScale(); }
  float Logical(LONG pixels) const { return static_cast<float>(pixels) / Scale(); }

  void OnPress(POINT at, WPARAM keyState, bool doubleClick);
  void OnRelease(POINT at, WPARAM keyState);
  void OnMove(POINT at, WPARAM keyState);
  void OnWheel(LPARAM screenPosition, WPARAM wParam);
  void OnRedrawTick();
  void OnPaint();

  IGraphics& mGraphics;
  HWND mHandle = nullptr;
  HDC mDeviceContext = nullptr;
  WglContext mGL;
  std::unique_ptr<VBlankThread> mVBlankThread;
  bool mTimer = false;
  bool mTrackingLeave = false;
  bool mCursorHidden = false;
  // While a control holds the pointer in place: where it was pressed (screen).
  bool mCursorHeld = false;
  POINT mHeldAt{};
  // The pixel position of the last pointer message, for drag distances.
  POINT mLast{};
  HCURSOR mCursor = LoadCursor(nullptr, IDC_ARROW);
};

namespace
{
LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_NCCREATE)
  {
    auto* window = static_cast<EditorWindow::Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    window->mHandle = handle;
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  auto* window = reinterpret_cast<EditorWindow::Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  if (message == WM_NCDESTROY)
    SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
  return window ? window->Handle(message, wParam, lParam) : DefWindowProcW(handle, message, wParam, lParam);
}
} // namespace

LRESULT EditorWindow::Window::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message)
  {
  case WM_LBUTTONDOWN:
  case WM_RBUTTONDOWN:
  // A quick second right click is still a right click: it opens the menu.
  case WM_RBUTTONDBLCLK:
    OnPress(PixelPosition(lParam), wParam, false);
    return 0;
  case WM_LBUTTONDBLCLK:
    OnPress(PixelPosition(lParam), wParam, true);
    return 0;
  case WM_LBUTTONUP:
  case WM_RBUTTONUP:
    OnRelease(PixelPosition(lParam), wParam);
    return 0;
  case WM_MOUSEMOVE:
    OnMove(PixelPosition(lParam), wParam);
    return 0;
  case WM_MOUSEWHEEL:
    OnWheel(lParam, wParam);
    return 0;
  case WM_MOUSELEAVE:
    mTrackingLeave = false;
    mGraphics.OnMouseOut();
    return 0;
  case WM_CAPTURECHANGED:
    // Another window took the pointer (a dialog, a drag elsewhere): controls let
    // go and the host's edit gestures end.
    if (reinterpret_cast<HWND>(lParam) != mHandle)
      mGraphics.ReleaseMouseCapture();
    return 0;
  case WM_SETCURSOR:
    if (LOWORD(lParam) != HTCLIENT)
      break;
    ::SetCursor(mCursorHidden ? nullptr : mCursor);
    return TRUE;
  case WM_TIMER:
    if (wParam == kTimerID)
      OnRedrawTick();
    return 0;
  case VBlankThread::kTickMessage:
    if (mVBlankThread && mVBlankThread->IsLatestTick(wParam))
      OnRedrawTick();
    return 0;
  case WM_PAINT:
    OnPaint();
    return 0;
  case WM_ERASEBKGND:
    return 1; // everything is painted with OpenGL
  default:
    break;
  }
  return DefWindowProcW(mHandle, message, wParam, lParam);
}

void EditorWindow::Window::OnPress(POINT at, WPARAM keyState, bool doubleClick)
{
  SetCapture(mHandle);
  mLast = at;
  const float x = Logical(at.x);
  const float y = Logical(at.y);
  if (doubleClick)
    mGraphics.OnMouseDblClick(x, y, Modifiers(keyState));
  else
    mGraphics.OnMouseDown(x, y, Modifiers(keyState));
}

void EditorWindow::Window::OnRelease(POINT at, WPARAM keyState)
{
  mGraphics.OnMouseUp(Logical(at.x), Logical(at.y), Modifiers(keyState));
  if (!(keyState & (MK_LBUTTON | MK_RBUTTON)) && GetCapture() == mHandle)
    ::ReleaseCapture();
}

void EditorWindow::Window::OnMove(POINT at, WPARAM keyState)
{
  const IMouseMod mod = Modifiers(keyState);
  if (!(keyState & (MK_LBUTTON | MK_RBUTTON)))
  {
    if (!mTrackingLeave)
    {
      TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, mHandle, 0};
      mTrackingLeave = TrackMouseEvent(&track) != 0;
    }
    mLast = at;
    mGraphics.OnMouseOver(Logical(at.x), Logical(at.y), mod);
    return;
  }
  // Windows repeats moves to the same position; a drag without distance is none.
  if (at.x == mLast.x && at.y == mLast.y)
    return;
  const float dX = Logical(at.x - mLast.x);
  const float dY = Logical(at.y - mLast.y);
  mLast = at;
  if (mCursorHeld)
  {
    // Back to where it was pressed, so that the next move measures from there.
    SetCursorPos(mHeldAt.x, mHeldAt.y);
    mLast = mHeldAt;
    ScreenToClient(mHandle, &mLast);
  }
  mGraphics.OnMouseDrag(Logical(at.x), Logical(at.y), dX, dY, mod);
}

void EditorWindow::Window::OnWheel(LPARAM screenPosition, WPARAM wParam)
{
  POINT at = PixelPosition(screenPosition);
  ScreenToClient(mHandle, &at);
  mGraphics.OnMouseWheel(Logical(at.x), Logical(at.y), Modifiers(GET_KEYSTATE_WPARAM(wParam)),
                         WheelNotches(GET_WHEEL_DELTA_WPARAM(wParam)));
}

void EditorWindow::Window::OnRedrawTick()
{
  // A monitor's scale is followed between gestures, never under the pointer.
  if (GetCapture() != mHandle)
    mGraphics.SetScreenScale(ScreenScaleOfWindow(mHandle));
  mGraphics.OnTick();
  IRECT dirty;
  if (mGraphics.IsDirty(dirty))
  {
    const RECT pixels = PixelRect(dirty, Scale());
    InvalidateRect(mHandle, &pixels, FALSE);
  }
}

void EditorWindow::Window::OnPaint()
{
  PAINTSTRUCT paint;
  BeginPaint(mHandle, &paint);
  if (mGL.MakeCurrent())
  {
    // Ticks invalidate what changed; the system adds what was exposed. Usually
    // the one covers the other and one frame draws the changes.
    IRECT dirty;
    const bool changed = mGraphics.IsDirty(dirty);
    if (changed)
      mGraphics.Draw();
    if (!changed || !Covers(PixelRect(dirty, Scale()), paint.rcPaint))
      mGraphics.Draw(LogicalRect(paint.rcPaint, Scale()));
    mGL.SwapBuffers();
  }
  EndPaint(mHandle, &paint);
}

EditorWindow::EditorWindow(IGraphics& graphics)
  : mGraphics(graphics)
  , mVBlankFunctions(std::make_unique<VBlankFunctions>(VBlankFunctions::FromGdi32()))
  , mVBlankTicks(IsWindows8OrLater())
{
}

EditorWindow::~EditorWindow() { Close(); }

void EditorWindow::SetVBlankFunctions(const VBlankFunctions& functions) { *mVBlankFunctions = functions; }

unsigned EditorWindow::TimerIntervalMs(int fps)
{
  const int interval = fps > 0 ? 1000 / fps : 0;
  return interval >= 20 ? static_cast<unsigned>(interval) : 15u;
}

void* EditorWindow::Open(void* parent, void* module, const std::function<bool()>& createBackEnd)
{
  if (mWindow)
    return mWindow->mHandle;
  const auto instance = static_cast<HINSTANCE>(module);
  if (!EditorWindowClass::Acquire(instance, WindowProcedure))
    return nullptr;
  mModule = module;
  // The window opens at the size of the monitor it appears on.
  const auto parentWindow = static_cast<HWND>(parent);
  mGraphics.SetScreenScale(ScreenScaleOfWindow(parentWindow));

  mWindow = std::make_unique<Window>(mGraphics);
  Window& window = *mWindow;
  CreateWindowExW(0, EditorWindowClass::kName, L"IPlug", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                  0, mGraphics.WindowWidth(), mGraphics.WindowHeight(), parentWindow, nullptr, instance, &window);
  if (window.mHandle)
    window.mDeviceContext = GetDC(window.mHandle); // the window's own (CS_OWNDC)
  if (!window.mDeviceContext || !window.mGL.Create(window.mDeviceContext) || !window.mGL.MakeCurrent() ||
      !createBackEnd())
  {
    Close();
    return nullptr;
  }
  mGraphics.RunLayout();
  if (mGraphics.MultiTouchEnabled() && HasMultiTouchDigitizer())
    RegisterTouchWindow(window.mHandle, 0);

  if (mVBlankTicks)
  {
    window.mVBlankThread = std::make_unique<VBlankThread>(window.mHandle, *mVBlankFunctions);
    window.mVBlankThread->Start();
  }
  else
    window.mTimer = SetTimer(window.mHandle, kTimerID, TimerIntervalMs(mGraphics.FPS()), nullptr) != 0;
  return window.mHandle;
}

void EditorWindow::Close()
{
  if (!mWindow)
    return;
  Window& window = *mWindow;
  // Controls let go first, so that no edit gesture stays open and the cursor shows.
  mGraphics.ReleaseMouseCapture();
  if (window.mVBlankThread)
    window.mVBlankThread->Stop();
  if (window.mTimer)
    KillTimer(window.mHandle, kTimerID);
  if (window.mGL.MakeCurrent())
    mGraphics.ReleaseBackEnd();
  window.mGL.Destroy();
  if (window.mHandle)
    DestroyWindow(window.mHandle);
  mWindow.reset();
  EditorWindowClass::Release(static_cast<HINSTANCE>(mModule));
}

bool EditorWindow::IsOpen() const { return mWindow != nullptr; }

void* EditorWindow::Handle() const { return mWindow ? mWindow->mHandle : nullptr; }

void EditorWindow::Resize()
{
  if (mWindow)
    SetWindowPos(mWindow->mHandle, nullptr, 0, 0, mGraphics.WindowWidth(), mGraphics.WindowHeight(),
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

void EditorWindow::HideCursor(bool hide, bool lock)
{
  if (!mWindow)
    return;
  Window& window = *mWindow;
  if (hide)
  {
    if (!window.mCursorHidden)
      ShowCursor(FALSE);
    window.mCursorHidden = true;
    if (lock)
    {
      window.mHeldAt = window.mLast;
      ClientToScreen(window.mHandle, &window.mHeldAt);
      window.mCursorHeld = true;
    }
    return;
  }
  if (window.mCursorHeld)
    SetCursorPos(window.mHeldAt.x, window.mHeldAt.y);
  window.mCursorHeld = false;
  if (window.mCursorHidden)
    ShowCursor(TRUE);
  window.mCursorHidden = false;
}

void EditorWindow::SetCursor(ECursor cursor)
{
  if (!mWindow)
    return;
  mWindow->mCursor = LoadCursor(nullptr, CursorResource(cursor));
  if (!mWindow->mCursorHidden)
    ::SetCursor(mWindow->mCursor);
}

void EditorWindow::ReleaseCapture()
{
  // A resize gesture keeps the pointer: the window grows and shrinks under it, and
  // the release that ends the gesture must arrive wherever it happens.
  if (mWindow && GetCapture() == mWindow->mHandle && !mGraphics.ResizingInProgress())
    ::ReleaseCapture();
}

bool HasMultiTouchDigitizer() { return (GetSystemMetrics(SM_DIGITIZER) & kDigitizerMultiInput) != 0; }
} // namespace iplug
