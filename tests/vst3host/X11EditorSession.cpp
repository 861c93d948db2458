/*
 * Implements the Linux editor session. Open builds the pieces in order (display connection, XTest
 * input, view, a bare parent window sized by getSize) and then attaches, and close tears them down
 * in reverse. The frame's resize function resizes the parent before PlugFrame tells the view.
 * Every input method drives the X server through XTest and then pumps the run loop so the editor
 * handles each step before the next. Screenshots force an expose and wait for the run loop to
 * dispatch it before reading pixels back.
 */
#include "X11EditorSession.h"

#include <GL/glx.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <thread>

namespace vst3host
{
namespace
{
// Desktops on X take a second press within 400 ms as a double-click; so does the
// editor.
constexpr auto kDoubleClickTime = std::chrono::milliseconds(450);
// Input is handled by the editor within this time of the run loop.
constexpr int kHandlingMs = 5;

} // namespace

// The static lambda runs once per process. Its context is never destroyed and its display
// connection never closed, so the driver stays loaded when sessions close their own displays.
// Failure only means nothing is held.
void KeepGLDriverLoaded()
{
  // A context that exists until the process ends holds the driver.
  static const bool loaded = []
  {
    Display* display = OpenDisplay();
    if (display == nullptr)
      return false;
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (visual == nullptr)
      return false;
    const GLXContext context = glXCreateContext(display, visual, nullptr, True);
    XFree(visual);
    return context != nullptr;
  }();
  static_cast<void>(loaded);
}

std::unique_ptr<X11EditorSession> X11EditorSession::Open(PluginSession& plugin, std::string* error)
{
  // Each failure returns null. The half-built session's destructor then runs close to undo what
  // was set up.
  const auto fail = [error](const char* reason) -> std::unique_ptr<X11EditorSession>
  {
    if (error != nullptr)
      *error = reason;
    return nullptr;
  };
  std::unique_ptr<X11EditorSession> session(new X11EditorSession);
  session->mDisplay = OpenDisplay();
  if (session->mDisplay == nullptr)
    return fail("no X display (DISPLAY)");
  KeepGLDriverLoaded();
  session->mInput = std::make_unique<XTestInput>(session->mDisplay);
  if (!session->mInput->available())
    return fail("the X server has no XTest extension");
  // The run loop is offered before setFrame and attached, so the view can reach it while
  // attaching.
  session->mFrame.offerRunLoop(&session->mRunLoop);
  // adopt takes over the reference createView returns, without adding another.
  session->mView = IPtr<IPlugView>::adopt(plugin.controller()->createView(Vst::ViewType::kEditor));
  if (!session->mView)
    return fail("the controller made no editor view");
  if (session->mView->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID) != kResultTrue)
    return fail("the view does not support X11EmbedWindowID");
  ViewRect size{};
  // A view answering zero or negative width or height, such as 0, 0, 0, 0, is refused before any
  // window is made.
  if (session->mView->getSize(&size) != kResultTrue || size.right - size.left <= 0 || size.bottom - size.top <= 0)
    return fail("the view answered no size");
  Display* display = session->mDisplay;
  session->mParent = XCreateSimpleWindow(
    display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(size.right - size.left),
    static_cast<unsigned>(size.bottom - size.top), 0, 0, BlackPixel(display, DefaultScreen(display)));
  // No window manager decorates or places it: the test display has none.
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  XChangeWindowAttributes(display, session->mParent, CWOverrideRedirect, &attributes);
  // The parent is mapped and synced so it exists on the server when the view creates its child in
  // it.
  XMapRaised(display, session->mParent);
  XSync(display, False);
  session->mView->setFrame(&session->mFrame);
  if (session->mView->attached(reinterpret_cast<void*>(session->mParent), kPlatformTypeX11EmbedWindowID) != kResultTrue)
    return fail("the view refused to attach");
  if (session->editorWindow() == 0)
    return fail("the view opened no window in the host's window");
  return session;
}

X11EditorSession::~X11EditorSession() { close(); }

void X11EditorSession::close()
{
  // The view is removed before its frame is withdrawn and it is released.
  if (mView)
  {
    mView->removed();
    mView->setFrame(nullptr);
    mView.reset();
  }
  // A second call, or a session that never opened a display, stops here.
  if (mDisplay == nullptr)
    return;
  // Keys are let go while the input and display still exist. The input is reset before the display
  // it was built on is closed.
  mInput->holdKeys(Keys::kNoKeys);
  if (mParent != 0)
    XDestroyWindow(mDisplay, std::exchange(mParent, 0));
  mInput.reset();
  XCloseDisplay(std::exchange(mDisplay, nullptr));
}

Window X11EditorSession::editorWindow() const
{
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // A failed query or an absent parent gives 0. The child list from XQueryTree is freed after its
  // first entry is copied.
  if (mParent == 0 || XQueryTree(mDisplay, mParent, &root, &parent, &children, &count) == 0)
    return 0;
  const Window first = count > 0 ? children[0] : 0;
  if (children != nullptr)
    XFree(children);
  return first;
}

void X11EditorSession::windowSize(Window window, int& width, int& height) const
{
  Window root = 0;
  int x = 0, y = 0;
  unsigned int w = 0, h = 0, border = 0, depth = 0;
  // Only the width and height are used; position, border and depth are ignored.
  XGetGeometry(mDisplay, window, &root, &x, &y, &w, &h, &border, &depth);
  width = static_cast<int>(w);
  height = static_cast<int>(h);
}

std::optional<ViewRect> X11EditorSession::viewSize() const
{
  ViewRect size{};
  if (!mView || mView->getSize(&size) != kResultTrue)
    return std::nullopt;
  return size;
}

// Non-positive sizes return false, so PlugFrame skips onSize. Otherwise the parent is resized and
// synced before the view is told.
bool X11EditorSession::resizeParent(int32 width, int32 height)
{
  if (width <= 0 || height <= 0)
    return false;
  XResizeWindow(mDisplay, mParent, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(mDisplay, False);
  return true;
}

std::optional<Image> X11EditorSession::screenshot(int timeoutMilliseconds)
{
  const Window editor = editorWindow();
  if (editor == 0)
    return std::nullopt;
  // The server clears nothing (the editor's window has no background) and sends
  // the editor an expose, which it answers with a whole frame.
  const int dispatched = mRunLoop.eventDispatches();
  // A width and height of 0 reach to the window's edges, and True makes the server send an expose
  // for the whole area.
  XClearArea(mDisplay, editor, 0, 0, 0, 0, True);
  XSync(mDisplay, False);
  if (!pumpUntil([&] { return mRunLoop.eventDispatches() > dispatched; }, timeoutMilliseconds))
    return std::nullopt;
  // Gives the editor time to finish drawing after the expose was dispatched.
  pump(50);
  int width = 0, height = 0;
  windowSize(editor, width, height);
  XImage* captured =
    XGetImage(mDisplay, editor, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (captured == nullptr)
    return std::nullopt;
  Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
    {
      const unsigned long pixel = XGetPixel(captured, x, y);
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // Each channel is masked and shifted down to one byte; a pixel of 0xFF0000 becomes red 255.
      // Alpha is always 255.
      out[0] = static_cast<std::uint8_t>((pixel & captured->red_mask) >> 16);
      out[1] = static_cast<std::uint8_t>((pixel & captured->green_mask) >> 8);
      out[2] = static_cast<std::uint8_t>(pixel & captured->blue_mask);
      out[3] = 255;
    }
  XDestroyImage(captured);
  return image;
}

void X11EditorSession::waitForSinglePress()
{
  // If the last press was 100 ms ago, this sleeps 350 ms. The default mLastPress lies far in the
  // past, so the first press never waits.
  const auto since = std::chrono::steady_clock::now() - mLastPress;
  if (since < kDoubleClickTime)
    std::this_thread::sleep_for(kDoubleClickTime - since);
}

void X11EditorSession::press(unsigned int button, unsigned keys)
{
  // Keys are held before the press so they apply to it, and the press time is recorded for
  // waitForSinglePress.
  mInput->holdKeys(keys);
  mInput->press(button);
  mLastPress = std::chrono::steady_clock::now();
  pump(kHandlingMs);
}

void X11EditorSession::release(unsigned int button, unsigned keys)
{
  mInput->release(button);
  // Keys stay held through the release and are let go only after the editor has handled it.
  mInput->holdKeys(keys);
  pump(kHandlingMs);
  mInput->holdKeys(Keys::kNoKeys);
}

void X11EditorSession::hover(int x, int y)
{
  mInput->moveTo(editorWindow(), x, y);
  pump(kHandlingMs);
}

void X11EditorSession::mouseDown(int x, int y, unsigned keys)
{
  waitForSinglePress();
  hover(x, y);
  press(Button1, keys);
}

void X11EditorSession::mouseMoveBy(int dx, int dy, unsigned keys, int step)
{
  mInput->holdKeys(keys);
  // The loop is pumped for 1 ms after each step, so every intermediate position reaches the
  // editor.
  mInput->moveInSteps(dx, dy, step, [this] { pump(1); });
  pump(kHandlingMs);
}

void X11EditorSession::mouseUp(unsigned keys) { release(Button1, keys); }

void X11EditorSession::drag(int x, int y, int dx, int dy, unsigned keys, int step)
{
  mouseDown(x, y, keys);
  mouseMoveBy(dx, dy, keys, step);
  mouseUp(keys);
}

void X11EditorSession::doubleClick(int x, int y, unsigned keys)
{
  mouseDown(x, y, keys);
  mouseUp(keys);
  // The second press skips waitForSinglePress, so both presses fall within the double-click time.
  press(Button1, keys);
  mouseUp(keys);
}

void X11EditorSession::rightClick(int x, int y)
{
  hover(x, y);
  press(Button3, Keys::kNoKeys);
  release(Button3, Keys::kNoKeys);
}

void X11EditorSession::wheel(int x, int y, int delta, unsigned keys)
{
  hover(x, y);
  const unsigned int button = delta > 0 ? Button4 : Button5;
  // Integer division truncates: 250 gives 2 notches up, -119 gives none. Keys are held again
  // before each notch.
  for (int notch = 0; notch < std::abs(delta) / 120; ++notch)
  {
    mInput->holdKeys(keys);
    mInput->press(button);
    mInput->release(button);
    pump(kHandlingMs);
  }
  mInput->holdKeys(Keys::kNoKeys);
}

void X11EditorSession::cursor(int& x, int& y) const { mInput->position(editorWindow(), x, y); }
} // namespace vst3host
