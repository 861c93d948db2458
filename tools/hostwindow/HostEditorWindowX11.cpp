/*
 * Implements the same host window on X11 over a display connection of its own. createParent checks
 * for the XTest and DAMAGE extensions and maps an undecorated parent; watchEditor takes the
 * plug-in's child window, subscribes to its damage and completes the XEmbed handshake. Every pump
 * turns the editor's damage events into mPaints, through the session's EventLoop when useEventLoop
 * gave one, or by polling otherwise. Input goes through XTestInput as real pointer and key events,
 * each followed by a short pump so the editor handles it before the next.
 */
#include "tools/hostwindow/HostEditorWindow.h"
#include "tools/hostwindow/X11Display.h"
#include "tools/hostwindow/XEmbed.h"
#include "tools/hostwindow/XTestInput.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

namespace hostwindow
{
namespace
{
// Desktops on X take a second press within 400 ms as a double-click; so does the
// editor.
constexpr auto kDoubleClickTime = std::chrono::milliseconds(450);
// Input is handled by the editor within this time of the loop.
constexpr int kHandlingMs = 5;
// Wheel delta units per button press: a delta of 240 gives two presses, one of -100 none.
constexpr int kWheelNotch = 120;
} // namespace

struct HostEditorWindow::Platform
{
  // Takes the host connection's events: the editor window's damage becomes paints.
  void readEvents(std::vector<Rect>& paints) const;
  Size windowSize(Window window) const;
  // The left button pressed with `keys` held, the time noted for double-clicks.
  void pressLeft(unsigned keys);

  Display* display = nullptr;
  std::unique_ptr<XTestInput> input;
  // Not owned; destroyParent forgets it.
  EventLoop* loop = nullptr;
  Window parent = 0;
  Window editor = 0;
  // Added to XDamageNotify, it gives the event type readEvents looks for.
  int damageEventBase = 0;
  Damage damage = 0;
  // Starts at the clock's epoch, so the first mouseDown does not wait.
  std::chrono::steady_clock::time_point lastPress{};
};

HostEditorWindow::HostEditorWindow()
  : mPlatform(std::make_unique<Platform>())
{
}

HostEditorWindow::~HostEditorWindow()
{
  unwatchEditor();
  destroyParent();
}

bool HostEditorWindow::createParent(int width, int height, const char* title, std::string* error)
{
  Platform& platform = *mPlatform;
  platform.display = OpenDisplay();
  if (platform.display == nullptr)
    return Fail(error, "no X display (DISPLAY)");
  // Called before any editor opens in this process.
  KeepGLDriverLoaded();
  platform.input = std::make_unique<XTestInput>(platform.display);
  // Failures from here on leave the display open; destroyParent, which the destructor also runs,
  // closes it.
  if (!platform.input->available())
    return Fail(error, "the X server has no XTest extension");
  int damageErrorBase = 0;
  if (!XDamageQueryExtension(platform.display, &platform.damageEventBase, &damageErrorBase))
    return Fail(error, "the X server has no DAMAGE extension");
  Display* display = platform.display;
  platform.parent =
    XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                        static_cast<unsigned>(height), 0, 0, BlackPixel(display, DefaultScreen(display)));
  XStoreName(display, platform.parent, title);
  // No window manager decorates or places it: the test display has none.
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  XChangeWindowAttributes(display, platform.parent, CWOverrideRedirect, &attributes);
  XMapRaised(display, platform.parent);
  // Synced so the parent exists on the server before the plug-in is given it.
  XSync(display, False);
  return true;
}

void HostEditorWindow::useEventLoop(EventLoop& loop) { mPlatform->loop = &loop; }

bool HostEditorWindow::watchEditor(std::string* error)
{
  Platform& platform = *mPlatform;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // XQueryTree lists children bottom to top, so the lowest of the plug-in's windows is the one
  // watched.
  if (platform.parent != 0 && XQueryTree(platform.display, platform.parent, &root, &parent, &children, &count) != 0)
  {
    platform.editor = count > 0 ? children[0] : 0;
    if (children != nullptr)
      XFree(children);
  }
  if (platform.editor == 0)
    return Fail(error, "the plug-in opened no window in the host's window");
  // Every rectangle the editor draws is reported as it is drawn, from its first
  // frame on.
  platform.damage = XDamageCreate(platform.display, platform.editor, XDamageReportRawRectangles);
  // The window must speak XEmbed, which says whether it wants to be shown.
  if (!EmbedClient(platform.display, platform.parent, platform.editor))
    return Fail(error, "the plug-in's window has no _XEMBED_INFO");
  return true;
}

void HostEditorWindow::unwatchEditor()
{
  Platform& platform = *mPlatform;
  if (platform.damage != 0)
  {
    XDamageDestroy(platform.display, std::exchange(platform.damage, 0));
    // Synced so the server has dropped the damage before the caller goes on.
    XSync(platform.display, False);
  }
  // The editor window is the plug-in's and is not destroyed here.
  platform.editor = 0;
}

void HostEditorWindow::destroyParent()
{
  Platform& platform = *mPlatform;
  // The loop is the session's, and may be gone before this window.
  platform.loop = nullptr;
  if (platform.display == nullptr)
    return;
  // Lets go of any modifiers this connection still holds before the window and connection go.
  platform.input->holdKeys(kNoKeys);
  if (platform.parent != 0)
    XDestroyWindow(platform.display, std::exchange(platform.parent, 0));
  // XTestInput keeps the display pointer, so it goes before the display is closed.
  platform.input.reset();
  XCloseDisplay(std::exchange(platform.display, nullptr));
}

NativeWindow HostEditorWindow::parentWindow() const { return mPlatform->parent; }

NativeWindow HostEditorWindow::editorWindow() const { return mPlatform->editor; }

Size HostEditorWindow::Platform::windowSize(Window window) const
{
  Window root = 0;
  int x = 0, y = 0;
  unsigned int width = 0, height = 0, border = 0, depth = 0;
  // No window or a failed query gives a 0 x 0 size.
  if (window == 0 || XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) == 0)
    return {};
  return {static_cast<int>(width), static_cast<int>(height)};
}

void HostEditorWindow::Platform::pressLeft(unsigned keys)
{
  input->holdKeys(keys);
  input->press(Button1);
  lastPress = std::chrono::steady_clock::now();
}

Size HostEditorWindow::parentClientSize() const { return mPlatform->windowSize(mPlatform->parent); }

Size HostEditorWindow::editorWindowSize() const { return mPlatform->windowSize(mPlatform->editor); }

void HostEditorWindow::Platform::readEvents(std::vector<Rect>& paints) const
{
  // Drains what has arrived without blocking; every other event is dropped, and damage from
  // another damage object ignored.
  while (display != nullptr && XPending(display) > 0)
  {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != damageEventBase + XDamageNotify)
      continue;
    const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
    if (notify.damage == damage)
      paints.push_back(
        {notify.area.x, notify.area.y, notify.area.x + notify.area.width, notify.area.y + notify.area.height});
  }
}

bool HostEditorWindow::pumpUntil(const std::function<bool()>& done, int timeoutMilliseconds)
{
  const auto turn = [this, &done]
  {
    mPlatform->readEvents(mPaints);
    return done();
  };
  if (mPlatform->loop != nullptr)
    return mPlatform->loop->runUntil(turn, timeoutMilliseconds);
  // Without the host's loop only its own connection is served.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMilliseconds, 0));
  // turn runs before the first deadline check, so a timeout of 0 still looks once; after that it
  // polls every millisecond.
  while (!turn())
  {
    if (std::chrono::steady_clock::now() >= end)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::optional<Image> HostEditorWindow::screenshot(int timeoutMilliseconds)
{
  Platform& platform = *mPlatform;
  if (platform.editor == 0)
    return std::nullopt;
  const Size size = editorWindowSize();
  // The server clears nothing (the editor's window has no background) and sends
  // the editor an expose, which it answers with a whole frame.
  const std::size_t before = mPaints.size();
  // Width and height 0 mean up to the window's edges, and True asks for the expose.
  XClearArea(platform.display, platform.editor, 0, 0, 0, 0, True);
  XSync(platform.display, False);
  const auto repainted = [&]
  {
    if (mPaints.size() <= before)
      return false;
    // The new rectangles' bounding box must hold the whole window: in a 100 x 50 window, paints
    // {0,0,100,20} and {0,20,100,50} cover {0,0,100,50}.
    Rect covered = mPaints[before];
    for (std::size_t i = before + 1; i < mPaints.size(); ++i)
      covered = {std::min(covered.left, mPaints[i].left), std::min(covered.top, mPaints[i].top),
                 std::max(covered.right, mPaints[i].right), std::max(covered.bottom, mPaints[i].bottom)};
    return covered.contains({0, 0, size.width, size.height});
  };
  // No full repaint in time gives nothing.
  if (!pumpUntil(repainted, timeoutMilliseconds))
    return std::nullopt;
  XImage* captured = XGetImage(platform.display, platform.editor, 0, 0, static_cast<unsigned>(size.width),
                               static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
  if (captured == nullptr)
    return std::nullopt;
  Image image{size.width, size.height,
              std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4)};
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
    {
      const unsigned long pixel = XGetPixel(captured, x, y);
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * size.width + x) * 4];
      // Red is taken from bits 16 to 23 of the masked pixel, green from 8 to 15 and blue from 0 to
      // 7.
      out[0] = static_cast<std::uint8_t>((pixel & captured->red_mask) >> 16);
      out[1] = static_cast<std::uint8_t>((pixel & captured->green_mask) >> 8);
      out[2] = static_cast<std::uint8_t>(pixel & captured->blue_mask);
      out[3] = 255;
    }
  XDestroyImage(captured);
  return image;
}

bool HostEditorWindow::resizeParent(int width, int height)
{
  // Non-positive sizes are refused before the cast to unsigned.
  if (width <= 0 || height <= 0)
    return false;
  XResizeWindow(mPlatform->display, mPlatform->parent, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(mPlatform->display, False);
  return true;
}

Point HostEditorWindow::cursor() const
{
  Point at;
  mPlatform->input->position(mPlatform->editor, at.x, at.y);
  return at;
}

void HostEditorWindow::hover(int x, int y)
{
  mPlatform->input->moveTo(mPlatform->editor, x, y);
  // Pumps for kHandlingMs after the move so the editor handles it.
  pump(kHandlingMs);
}

void HostEditorWindow::mouseDown(int x, int y, unsigned keys)
{
  Platform& platform = *mPlatform;
  const auto since = std::chrono::steady_clock::now() - platform.lastPress;
  // Waits out kDoubleClickTime since the last press so separate clicks are not read as a
  // double-click: a press 100 ms ago means a 350 ms sleep.
  if (since < kDoubleClickTime)
    std::this_thread::sleep_for(kDoubleClickTime - since);
  hover(x, y);
  platform.pressLeft(keys);
  pump(kHandlingMs);
}

void HostEditorWindow::mouseMoveBy(int dx, int dy, unsigned keys, int step)
{
  mPlatform->input->holdKeys(keys);
  // Modifiers first, then relative moves with a 1 ms pump after each step.
  mPlatform->input->moveInSteps(dx, dy, step, [this] { pump(1); });
  pump(kHandlingMs);
}

void HostEditorWindow::mouseUp(unsigned keys)
{
  XTestInput& input = *mPlatform->input;
  input.holdKeys(keys);
  input.release(Button1);
  pump(kHandlingMs);
  // Modifiers are let go only after the release has been handled.
  input.holdKeys(kNoKeys);
}

void HostEditorWindow::doubleClick(int x, int y, unsigned keys)
{
  mouseDown(x, y, keys);
  mouseUp(keys);
  // The second press at once, where the first was.
  mPlatform->pressLeft(keys);
  pump(kHandlingMs);
  mouseUp(keys);
}

void HostEditorWindow::rightClick(int x, int y)
{
  hover(x, y);
  XTestInput& input = *mPlatform->input;
  input.press(Button3);
  pump(kHandlingMs);
  input.release(Button3);
  pump(kHandlingMs);
}

void HostEditorWindow::wheel(int x, int y, int delta, unsigned keys)
{
  hover(x, y);
  XTestInput& input = *mPlatform->input;
  // Positive deltas press Button4, the rest Button5; delta -250 gives two presses of Button5.
  const unsigned int button = delta > 0 ? Button4 : Button5;
  input.holdKeys(keys);
  for (int notch = 0; notch < std::abs(delta) / kWheelNotch; ++notch)
  {
    input.press(button);
    input.release(button);
    pump(kHandlingMs);
  }
  input.holdKeys(kNoKeys);
}
} // namespace hostwindow
