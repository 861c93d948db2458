/*
 * Hosts a plug-in editor inside a Win32 popup window and drives it for tests. createParent makes
 * the parent and the plug-in opens its child window in it. watchEditor then stores the Platform
 * pointer on that child as a property, replaces its window procedure and makes an OpenGL context
 * on its device context. The replacement procedure forwards every message, records each WM_PAINT's
 * update rectangle in mPaints and, when screenshot asks, reads the back buffer right after the
 * editor paints. unwatchEditor has to run before destroyParent, as the destructor does.
 */
#include "tools/hostwindow/HostEditorWindow.h"

#include <GL/gl.h>
#include <algorithm>
#include <utility>

namespace hostwindow
{
namespace
{
constexpr const char* kParentClassName = "hostwindowParent";
// The property under which watchEditor stores the Platform pointer on the editor window;
// EditorProcedure reads it back to reach the host's state.
constexpr const char* kWindowProperty = "hostwindow.HostEditorWindow";
// A frameless tool window that does not activate: wine leaves it to no window
// manager, and so does not wait up to 2 s for one to withdraw it on each close.
constexpr DWORD kParentStyle = WS_POPUP | WS_CLIPCHILDREN;
constexpr DWORD kParentExtendedStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;

LRESULT CALLBACK ParentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  return DefWindowProcA(window, message, wParam, lParam);
}

// The host's window class, registered once for the process.
bool RegisterParentClass()
{
  // The lambda runs once; a failed registration is remembered and not tried again in this process.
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
  // Grows the client rectangle by whatever frame these styles add (no menu), so a 400 x 300
  // request yields a window whose client area is 400 x 300.
  AdjustWindowRectEx(&bounds, kParentStyle, FALSE, kParentExtendedStyle);
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// Packs x in the low word and y in the high word; a negative coordinate such as -1 travels as
// 0xFFFF, which a receiver reading signed words turns back into -1.
LPARAM PointParameter(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// The key bits of mouse messages. Alt has none: the editor asks the keyboard state.
WPARAM MessageKeys(unsigned keys)
{
  return ((keys & kShift) != 0 ? MK_SHIFT : 0) | ((keys & kControl) != 0 ? MK_CONTROL : 0);
}

// Alt down or up in this thread's keyboard state, as GetKeyState sees it.
void HoldAlt(bool down)
{
  BYTE state[256]{};
  if (GetKeyboardState(state) == 0)
    return;
  // The high bit marks a key as down for GetKeyState; the rest of the state is written back
  // unchanged, and if it cannot be read nothing changes.
  state[VK_MENU] = down ? 0x80 : 0;
  SetKeyboardState(state);
}

Size ClientSize(HWND window)
{
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}
} // namespace

// Win32 state behind HostEditorWindow; owner lets the static EditorProcedure reach mPaints.
struct HostEditorWindow::Platform
{
  static LRESULT CALLBACK EditorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void placeCursor(int x, int y) const;
  void send(UINT message, Point at, WPARAM buttons, unsigned keys) const;
  std::optional<Image> readBackBuffer() const;

  HostEditorWindow* owner = nullptr;
  HWND parent = nullptr;
  HWND editor = nullptr;
  WNDPROC editorProcedure = nullptr;
  HGLRC readContext = nullptr;
  // Set by screenshot and cleared by the next WM_PAINT once capture has been filled, or by
  // screenshot itself after a timeout.
  bool captureWanted = false;
  std::optional<Image> capture;
};

HostEditorWindow::HostEditorWindow()
  : mPlatform(std::make_unique<Platform>())
{
  mPlatform->owner = this;
}

HostEditorWindow::~HostEditorWindow()
{
  // Restores the editor's procedure while the editor still exists; destroying the parent destroys
  // its child windows with it.
  unwatchEditor();
  destroyParent();
}

bool HostEditorWindow::createParent(int width, int height, const char* title, std::string* error)
{
  if (!RegisterParentClass())
    return Fail(error, "the host's window class cannot be registered");
  const SIZE outer = OuterSize(width, height);
  mPlatform->parent = CreateWindowExA(kParentExtendedStyle, kParentClassName, title, kParentStyle, 0, 0, outer.cx,
                                      outer.cy, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (mPlatform->parent == nullptr)
    return Fail(error, "the host's window cannot be created");
  ShowWindow(mPlatform->parent, SW_SHOWNOACTIVATE);
  return true;
}

bool HostEditorWindow::watchEditor(std::string* error)
{
  Platform& platform = *mPlatform;
  // GW_CHILD gives the child at the top of the z order, so only that window of the plug-in is
  // watched.
  platform.editor = GetWindow(platform.parent, GW_CHILD);
  if (platform.editor == nullptr)
    return Fail(error, "the plug-in opened no window in the host's window");
  // The property is set before the procedure is replaced, so EditorProcedure finds the Platform
  // from the first message it gets.
  SetPropA(platform.editor, kWindowProperty, &platform);
  platform.editorProcedure = reinterpret_cast<WNDPROC>(
    SetWindowLongPtrA(platform.editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Platform::EditorProcedure)));
  // The editor set its pixel format on its own device context (a class with its own
  // DC), so a context of ours reads the same buffers.
  platform.readContext = wglCreateContext(GetDC(platform.editor));
  if (platform.readContext == nullptr)
    return Fail(error, "no OpenGL context can be made on the editor's device context");
  return true;
}

void HostEditorWindow::unwatchEditor()
{
  Platform& platform = *mPlatform;
  if (platform.readContext != nullptr)
  {
    // The context is released from this thread before it is deleted.
    if (wglGetCurrentContext() == platform.readContext)
      wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(std::exchange(platform.readContext, nullptr));
  }
  if (platform.editor != nullptr && platform.editorProcedure != nullptr && IsWindow(platform.editor))
  {
    SetWindowLongPtrA(platform.editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(platform.editorProcedure));
    RemovePropA(platform.editor, kWindowProperty);
  }
  platform.editor = nullptr;
  platform.editorProcedure = nullptr;
}

void HostEditorWindow::destroyParent()
{
  if (mPlatform->parent != nullptr)
    DestroyWindow(std::exchange(mPlatform->parent, nullptr));
  pump(0);
}

NativeWindow HostEditorWindow::parentWindow() const { return mPlatform->parent; }

NativeWindow HostEditorWindow::editorWindow() const { return mPlatform->editor; }

Size HostEditorWindow::parentClientSize() const { return ClientSize(mPlatform->parent); }

Size HostEditorWindow::editorWindowSize() const { return ClientSize(mPlatform->editor); }

bool HostEditorWindow::pumpUntil(const std::function<bool()>& done, int timeoutMilliseconds)
{
  // A negative timeout counts as 0: messages are dispatched and done is checked once before false
  // is returned.
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(std::max(timeoutMilliseconds, 0));
  while (true)
  {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    // done is checked after the queue is drained, so a paint dispatched in this pass already
    // counts.
    if (done())
      return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= end)
      return false;
    // Waits for new input but at most 5 ms, so done is checked again at least that often; with 12
    // ms left it waits 5.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 5)), QS_ALLINPUT);
  }
}

LRESULT CALLBACK HostEditorWindow::Platform::EditorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  auto* platform = static_cast<Platform*>(GetPropA(window, kWindowProperty));
  if (platform == nullptr)
    return DefWindowProcA(window, message, wParam, lParam);
  if (message != WM_PAINT)
    return CallWindowProcA(platform->editorProcedure, window, message, wParam, lParam);
  RECT update{};
  // Read before the editor paints, since its BeginPaint validates the region and leaves the update
  // rectangle empty afterwards.
  GetUpdateRect(window, &update, FALSE);
  const LRESULT result = CallWindowProcA(platform->editorProcedure, window, message, wParam, lParam);
  platform->owner->mPaints.push_back({update.left, update.top, update.right, update.bottom});
  if (platform->captureWanted)
  {
    // The buffers are read within the same WM_PAINT, right after the editor drew the frame.
    platform->capture = platform->readBackBuffer();
    platform->captureWanted = false;
  }
  return result;
}

std::optional<Image> HostEditorWindow::screenshot(int timeoutMilliseconds)
{
  Platform& platform = *mPlatform;
  platform.capture.reset();
  platform.captureWanted = true;
  // The whole client area is invalidated without erasing, to make the editor paint a full frame.
  InvalidateRect(platform.editor, nullptr, FALSE);
  pumpUntil([&platform] { return !platform.captureWanted; }, timeoutMilliseconds);
  // Cleared here too, so a paint after a timeout does not capture into a result nobody waits for.
  platform.captureWanted = false;
  // Empty when the wait timed out or the read failed; capture is left empty for the next call.
  return std::exchange(platform.capture, std::nullopt);
}

std::optional<Image> HostEditorWindow::Platform::readBackBuffer() const
{
  const Size size = ClientSize(editor);
  if (size.width <= 0 || size.height <= 0)
    return std::nullopt;
  // Whatever context and DC the editor left current on this thread are saved and made current
  // again after the read.
  const HGLRC editorContext = wglGetCurrentContext();
  const HDC editorDC = wglGetCurrentDC();
  if (!wglMakeCurrent(GetDC(editor), readContext))
    return std::nullopt;
  Image image{size.width, size.height,
              std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4)};
  std::vector<std::uint8_t> bottomUp(image.rgba.size());
  glReadBuffer(GL_BACK);
  // Rows are packed with no padding, so the buffer holds exactly width x height x 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const bool read = glGetError() == GL_NO_ERROR;
  wglMakeCurrent(editorDC, editorContext);
  if (!read)
    return std::nullopt;
  const std::size_t row = static_cast<std::size_t>(size.width) * 4;
  // OpenGL returns the bottom row first; with height 3, output row 0 takes row 2 of the read.
  for (int y = 0; y < size.height; ++y)
    std::copy_n(&bottomUp[(size.height - 1 - y) * row], row, &image.rgba[y * row]);
  // A window shows no transparency, whatever the buffer's alpha holds.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4)
    image.rgba[i] = 255;
  return image;
}

bool HostEditorWindow::resizeParent(int width, int height)
{
  const SIZE outer = OuterSize(width, height);
  return SetWindowPos(mPlatform->parent, nullptr, 0, 0, outer.cx, outer.cy,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != 0;
}

Point HostEditorWindow::cursor() const
{
  POINT at{};
  GetCursorPos(&at);
  // Screen position converted to the editor's client coordinates, the ones every input method
  // takes.
  ScreenToClient(mPlatform->editor, &at);
  return {at.x, at.y};
}

void HostEditorWindow::Platform::placeCursor(int x, int y) const
{
  POINT screen{x, y};
  ClientToScreen(editor, &screen);
  SetCursorPos(screen.x, screen.y);
}

void HostEditorWindow::Platform::send(UINT message, Point at, WPARAM buttons, unsigned keys) const
{
  // Alt is held only while SendMessageA runs, which returns after the editor's handler has
  // finished.
  HoldAlt((keys & kAlt) != 0);
  SendMessageA(editor, message, buttons | MessageKeys(keys), PointParameter(at.x, at.y));
  HoldAlt(false);
}

void HostEditorWindow::mouseDown(int x, int y, unsigned keys)
{
  mPlatform->placeCursor(x, y);
  mPlatform->send(WM_LBUTTONDOWN, {x, y}, MK_LBUTTON, keys);
}

void HostEditorWindow::mouseMoveBy(int dx, int dy, unsigned keys, int step)
{
  // step must be positive. With dx 25, dy -7 and step 10 the moves are (10,-7), (10,0), (5,0),
  // each from where cursor() reads the pointer now.
  while (dx != 0 || dy != 0)
  {
    const int stepX = std::clamp(dx, -step, step);
    const int stepY = std::clamp(dy, -step, step);
    const Point from = cursor();
    mPlatform->placeCursor(from.x + stepX, from.y + stepY);
    mPlatform->send(WM_MOUSEMOVE, {from.x + stepX, from.y + stepY}, MK_LBUTTON, keys);
    dx -= stepX;
    dy -= stepY;
  }
}

void HostEditorWindow::mouseUp(unsigned keys) { mPlatform->send(WM_LBUTTONUP, cursor(), 0, keys); }

void HostEditorWindow::hover(int x, int y)
{
  mPlatform->placeCursor(x, y);
  mPlatform->send(WM_MOUSEMOVE, {x, y}, 0, kNoKeys);
}

void HostEditorWindow::doubleClick(int x, int y, unsigned keys)
{
  // The order Windows delivers a double-click in.
  mouseDown(x, y, keys);
  mouseUp(keys);
  mPlatform->send(WM_LBUTTONDBLCLK, {x, y}, MK_LBUTTON, keys);
  mouseUp(keys);
}

void HostEditorWindow::rightClick(int x, int y)
{
  mPlatform->placeCursor(x, y);
  mPlatform->send(WM_RBUTTONDOWN, {x, y}, MK_RBUTTON, kNoKeys);
  mPlatform->send(WM_RBUTTONUP, {x, y}, 0, kNoKeys);
}

void HostEditorWindow::wheel(int x, int y, int delta, unsigned keys)
{
  // The wheel message carries screen coordinates.
  POINT screen{x, y};
  ClientToScreen(mPlatform->editor, &screen);
  SetCursorPos(screen.x, screen.y);
  HoldAlt((keys & kAlt) != 0);
  // The high word is the signed delta and the low word the key bits: -120 travels as 0xFF88, and
  // the point is in screen coordinates.
  SendMessageA(mPlatform->editor, WM_MOUSEWHEEL,
               MAKEWPARAM(static_cast<WORD>(MessageKeys(keys)), static_cast<WORD>(static_cast<short>(delta))),
               PointParameter(screen.x, screen.y));
  HoldAlt(false);
}
} // namespace hostwindow
