/*
 * Hosts a plug-in's editor in a frameless popup window and drives it as a test would. The expected
 * order is createParent, then the plug-in opens its child window, then watchEditor, then input,
 * screenshots and pumping, then unwatchEditor before the plug-in closes its window, then
 * destroyParent. watchEditor stores this object as a property of the editor window and swaps in
 * EditorProcedure, which looks the object up again on every message. EditorProcedure forwards each
 * message, records paint rectangles and, when screenshot has set mCaptureWanted, reads the OpenGL
 * back buffer right after the editor's own paint and clears the flag.
 */
#include "HostEditorWindow.h"

#include <GL/gl.h>
#include <algorithm>
#include <utility>

namespace hostwindow
{
namespace
{
constexpr const char* kParentClassName = "hostwindowParent";
// Key under which watchEditor stores this object on the editor window, so that the static
// EditorProcedure can find its session.
constexpr const char* kWindowProperty = "hostwindow.HostEditorWindow";
// A frameless tool window that does not activate: wine leaves it to no window
// manager, and so does not wait up to 2 s for one to withdraw it on each close.
constexpr DWORD kParentStyle = WS_POPUP | WS_CLIPCHILDREN;
// CreateWindowExA and OuterSize both read these two constants, so the outer size computed for a
// client area fits the window actually created.
constexpr DWORD kParentExtendedStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;

LRESULT CALLBACK ParentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  // The parent has no behaviour of its own; the plug-in's child window handles everything.
  return DefWindowProcA(window, message, wParam, lParam);
}

// The host's window class, registered once for the process.
bool RegisterParentClass()
{
  // The lambda runs only on the first call, so a failed registration is not retried and every
  // later call answers the same result.
  static const bool registered = []
  {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ParentProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kParentClassName;
    return RegisterClassA(&windowClass) != 0;
  }();
  return registered;
}

// The outer size of a parent window whose client area is width x height.
SIZE OuterSize(int width, int height)
{
  RECT bounds{0, 0, width, height};
  // Grows the rectangle by whatever non-client frame these styles add, so the client area comes
  // out at width x height.
  AdjustWindowRectEx(&bounds, kParentStyle, FALSE, kParentExtendedStyle);
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// Each coordinate is cut to 16 bits, so a negative value keeps its two's-complement bits: x = -3
// becomes 0xFFFD, which a signed read of the low word turns back into -3.
LPARAM PointParameter(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
} // namespace

HostEditorWindow::~HostEditorWindow()
{
  // Runs before destroyParent, so the editor gets its own procedure back and the read context is
  // freed while its window still exists.
  unwatchEditor();
  destroyParent();
}

bool HostEditorWindow::createParent(int width, int height, const char* title, std::string* error)
{
  // Writes the reason only when the caller passed somewhere to put it, and answers false so each
  // failure is a single return.
  const auto fail = [error](const char* reason)
  {
    if (error != nullptr)
      *error = reason;
    return false;
  };
  if (!RegisterParentClass())
    return fail("the host's window class cannot be registered");
  const SIZE outer = OuterSize(width, height);
  // Placed at the screen origin, sized so that the client area, not the outer frame, is width x
  // height.
  mParent = CreateWindowExA(kParentExtendedStyle, kParentClassName, title, kParentStyle, 0, 0, outer.cx, outer.cy,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (mParent == nullptr)
    return fail("the host's window cannot be created");
  // Shown without taking focus, matching WS_EX_NOACTIVATE.
  ShowWindow(mParent, SW_SHOWNOACTIVATE);
  return true;
}

bool HostEditorWindow::watchEditor(std::string* error)
{
  const auto fail = [error](const char* reason)
  {
    if (error != nullptr)
      *error = reason;
    return false;
  };
  // Takes the parent's first child, so this must run after the plug-in has opened its window in
  // the parent.
  mEditor = GetWindow(mParent, GW_CHILD);
  if (mEditor == nullptr)
    return fail("the plug-in opened no window in the host's window");
  // The property is set before the procedure is swapped, so the first message that reaches
  // EditorProcedure already finds its session.
  SetPropA(mEditor, kWindowProperty, this);
  // SetWindowLongPtrA answers the previous procedure; it is kept both for forwarding and for
  // unwatchEditor to put back.
  mEditorProcedure =
    reinterpret_cast<WNDPROC>(SetWindowLongPtrA(mEditor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditorProcedure)));
  // The editor set its pixel format on its own device context (a class with its own
  // DC), so a context of ours reads the same buffers.
  mReadContext = wglCreateContext(GetDC(mEditor));
  // On failure mEditor and the swapped procedure stay in place; unwatchEditor undoes them.
  if (mReadContext == nullptr)
    return fail("no OpenGL context can be made on the editor's device context");
  return true;
}

void HostEditorWindow::unwatchEditor()
{
  if (mReadContext != nullptr)
  {
    // A context cannot be deleted while current on this thread without first releasing it.
    if (wglGetCurrentContext() == mReadContext)
      wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(std::exchange(mReadContext, nullptr));
  }
  // The window may already be gone, for example when the plug-in destroyed it; only a live window
  // gets its procedure back and loses the property.
  if (mEditor != nullptr && mEditorProcedure != nullptr && IsWindow(mEditor))
  {
    SetWindowLongPtrA(mEditor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mEditorProcedure));
    RemovePropA(mEditor, kWindowProperty);
  }
  // Cleared in every case, so a second call, such as the one the destructor makes, does nothing.
  mEditor = nullptr;
  mEditorProcedure = nullptr;
}

void HostEditorWindow::destroyParent()
{
  if (mParent != nullptr)
    DestroyWindow(std::exchange(mParent, nullptr));
  // Handles the messages the destruction queued; with 0 ms, pumpUntil still empties the queue
  // once.
  pump(0);
}

SIZE HostEditorWindow::parentClientSize() const
{
  RECT client{};
  GetClientRect(mParent, &client);
  // A client rectangle always starts at (0, 0), so right and bottom are the width and height.
  return {client.right, client.bottom};
}

SIZE HostEditorWindow::editorWindowSize() const
{
  RECT client{};
  GetClientRect(mEditor, &client);
  return {client.right, client.bottom};
}

void HostEditorWindow::pump(int milliseconds)
{
  // A condition that never holds, so the pump runs the whole time.
  pumpUntil([] { return false; }, milliseconds);
}

bool HostEditorWindow::pumpUntil(const std::function<bool()>& done, int timeoutMilliseconds)
{
  // A negative timeout counts as 0, which still empties the queue and asks done once.
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(std::max(timeoutMilliseconds, 0));
  while (true)
  {
    MSG message;
    // Empties everything queued for this thread before done is asked, so a condition set by a
    // handler is seen in the same round.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (done())
      return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= end)
      return false;
    // Sleeps until input arrives or at most 5 ms, so done is asked again soon even when nothing is
    // queued; with 3 ms left it waits at most 3.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 5)), QS_ALLINPUT);
  }
}

LRESULT CALLBACK HostEditorWindow::EditorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  auto* session = static_cast<HostEditorWindow*>(GetPropA(window, kWindowProperty));
  if (session == nullptr)
    return DefWindowProcA(window, message, wParam, lParam);
  if (message != WM_PAINT)
    return CallWindowProcA(session->mEditorProcedure, window, message, wParam, lParam);
  RECT update{};
  // Read before the editor's own procedure paints, because validating the region during the paint
  // would leave the update rectangle empty.
  GetUpdateRect(window, &update, FALSE);
  const LRESULT result = CallWindowProcA(session->mEditorProcedure, window, message, wParam, lParam);
  session->mPaints.push_back(update);
  // The read happens after the editor painted, so the back buffer holds the frame just drawn;
  // clearing the flag makes one request give one capture and ends screenshot's pump.
  if (session->mCaptureWanted)
  {
    session->mCapture = session->readBackBuffer();
    session->mCaptureWanted = false;
  }
  return result;
}

std::optional<Image> HostEditorWindow::screenshot(int timeoutMilliseconds)
{
  mCapture.reset();
  mCaptureWanted = true;
  // Invalidates the whole client area without erasing it, which makes the editor paint and so run
  // the capture.
  InvalidateRect(mEditor, nullptr, FALSE);
  pumpUntil([this] { return !mCaptureWanted; }, timeoutMilliseconds);
  // Cleared again in case no paint came in time, so a later paint does not take a capture nobody
  // asked for.
  mCaptureWanted = false;
  // Answers the capture and leaves the member empty for the next request.
  return std::exchange(mCapture, std::nullopt);
}

std::optional<Image> HostEditorWindow::readBackBuffer() const
{
  const SIZE size = editorWindowSize();
  if (size.cx <= 0 || size.cy <= 0)
    return std::nullopt;
  // The read runs inside the editor's paint, where its own context may be current; both are saved
  // so the editor continues with its state unchanged.
  const HGLRC editorContext = wglGetCurrentContext();
  const HDC editorDC = wglGetCurrentDC();
  if (!wglMakeCurrent(GetDC(mEditor), mReadContext))
    return std::nullopt;
  // Four bytes a pixel; the width is widened to size_t before multiplying, so 1600 x 606 gives
  // 3,878,400 bytes with no int arithmetic.
  Image image{size.cx, size.cy, std::vector<std::uint8_t>(static_cast<std::size_t>(size.cx) * size.cy * 4)};
  std::vector<std::uint8_t> bottomUp(image.rgba.size());
  glReadBuffer(GL_BACK);
  // Rows are packed with no padding, so each row is exactly width x 4 bytes, as the flip below
  // assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.cx, size.cy, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // The error state is read before the editor's context is restored, since restoring would switch
  // to that context's own error state.
  const bool read = glGetError() == GL_NO_ERROR;
  // Restored on both success and failure.
  wglMakeCurrent(editorDC, editorContext);
  if (!read)
    return std::nullopt;
  const std::size_t row = static_cast<std::size_t>(size.cx) * 4;
  // OpenGL rows run bottom up; with a height of 3, image row 0 comes from buffer row 2 and row 2
  // from row 0.
  for (int y = 0; y < size.cy; ++y)
    std::copy_n(&bottomUp[(size.cy - 1 - y) * row], row, &image.rgba[y * row]);
  // A window shows no transparency, whatever the buffer's alpha holds.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4)
    image.rgba[i] = 255;
  return image;
}

bool HostEditorWindow::resizeParent(int width, int height)
{
  const SIZE outer = OuterSize(width, height);
  // Only the size changes; the window keeps its place and stacking and is not activated.
  return SetWindowPos(mParent, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != 0;
}

POINT HostEditorWindow::cursor() const
{
  POINT at{};
  GetCursorPos(&at);
  // GetCursorPos answers screen coordinates; these are turned into the editor's client pixels.
  ScreenToClient(mEditor, &at);
  return at;
}

void HostEditorWindow::placeCursor(int x, int y)
{
  POINT screen{x, y};
  ClientToScreen(mEditor, &screen);
  SetCursorPos(screen.x, screen.y);
}

void HostEditorWindow::send(UINT message, POINT at, WPARAM buttons, WPARAM keys)
{
  // The held buttons and modifier keys share wParam; the point is in editor client coordinates.
  SendMessageA(mEditor, message, buttons | keys, PointParameter(at.x, at.y));
}

void HostEditorWindow::mouseDown(int x, int y, WPARAM keys)
{
  // The system cursor moves first, so a plug-in that asks for the cursor position while handling
  // the message sees the same point.
  placeCursor(x, y);
  send(WM_LBUTTONDOWN, {x, y}, MK_LBUTTON, keys);
}

void HostEditorWindow::mouseMoveBy(int dx, int dy, WPARAM keys, int step)
{
  while (dx != 0 || dy != 0)
  {
    // Each axis moves at most step pixels per message: dx = 3, dy = -1 and step = 2 give a move of
    // (2, -1) and then one of (1, 0).
    const int stepX = std::clamp(dx, -step, step);
    const int stepY = std::clamp(dy, -step, step);
    // Each step starts from where the cursor is now, so a plug-in that moved the cursor back keeps
    // receiving moves relative to its own position.
    const POINT from = cursor();
    placeCursor(from.x + stepX, from.y + stepY);
    send(WM_MOUSEMOVE, {from.x + stepX, from.y + stepY}, MK_LBUTTON, keys);
    dx -= stepX;
    dy -= stepY;
  }
}

// No button flag, since the left button is no longer down once it is released.
void HostEditorWindow::mouseUp(WPARAM keys) { send(WM_LBUTTONUP, cursor(), 0, keys); }

void HostEditorWindow::drag(int x, int y, int dx, int dy, WPARAM keys, int step)
{
  mouseDown(x, y, keys);
  mouseMoveBy(dx, dy, keys, step);
  mouseUp(keys);
}

void HostEditorWindow::hover(int x, int y)
{
  placeCursor(x, y);
  send(WM_MOUSEMOVE, {x, y}, 0, 0);
}

void HostEditorWindow::doubleClick(int x, int y, WPARAM keys)
{
  // The order Windows delivers a double-click in.
  mouseDown(x, y, keys);
  mouseUp(keys);
  // The second press arrives as a double-click message and is followed by a second release.
  send(WM_LBUTTONDBLCLK, {x, y}, MK_LBUTTON, keys);
  mouseUp(keys);
}

void HostEditorWindow::rightClick(int x, int y)
{
  placeCursor(x, y);
  send(WM_RBUTTONDOWN, {x, y}, MK_RBUTTON, 0);
  // The release carries no button flags, as the button is up by then.
  send(WM_RBUTTONUP, {x, y}, 0, 0);
}

void HostEditorWindow::wheel(int x, int y, int delta, WPARAM keys)
{
  // The wheel message carries screen coordinates.
  POINT screen{x, y};
  ClientToScreen(mEditor, &screen);
  SetCursorPos(screen.x, screen.y);
  SendMessageA(mEditor, WM_MOUSEWHEEL,
               MAKEWPARAM(static_cast<WORD>(keys), static_cast<WORD>(static_cast<short>(delta))),
               PointParameter(screen.x, screen.y));
}
} // namespace hostwindow
