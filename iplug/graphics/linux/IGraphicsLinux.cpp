#include "iplug/graphics/linux/IGraphicsLinux.h"

#include "iplug/IGEditorDelegate.h"
#include "iplug/graphics/linux/GlxContext.h"
#include "iplug/graphics/linux/HostRunLoopProvider.h"
#include "iplug/graphics/linux/X11Input.h"

#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace iplug
{
namespace
{
unsigned int FontCursorOf(ECursor cursor)
{
  switch (cursor)
  {
  case ECursor::IBEAM:
    return XC_xterm;
  case ECursor::WAIT:
  case ECursor::APPSTARTING:
    return XC_watch;
  case ECursor::CROSS:
    return XC_crosshair;
  case ECursor::UPARROW:
    return XC_sb_up_arrow;
  case ECursor::SIZENWSE:
    return XC_bottom_right_corner;
  case ECursor::SIZENESW:
    return XC_bottom_left_corner;
  case ECursor::SIZEWE:
    return XC_sb_h_double_arrow;
  case ECursor::SIZENS:
    return XC_sb_v_double_arrow;
  case ECursor::SIZEALL:
    return XC_fleur;
  case ECursor::INO:
    return XC_X_cursor;
  case ECursor::HAND:
    return XC_hand2;
  case ECursor::HELP:
    return XC_question_arrow;
  default:
    return XC_left_ptr;
  }
}

struct PixelPoint
{
  int x = 0, y = 0;
};

constexpr long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask |
                            LeaveWindowMask | StructureNotifyMask;

// The XEmbed protocol version spoken, and the flag that asks the embedder to map
// the window.
constexpr long kXEmbedVersion = 0;
constexpr long kXEmbedMapped = 1;

bool HoldsButton(unsigned int state) { return (state & (Button1Mask | Button3Mask)) != 0; }

// A connection of the editor's own to the display the host shows. A server that
// resets as its last client leaves refuses connections for a few milliseconds; a
// few attempts ride that out.
Display* OpenDisplay()
{
  constexpr int kAttempts = 5;
  for (int attempt = 0; attempt < kAttempts; ++attempt)
  {
    if (Display* display = XOpenDisplay(nullptr))
      return display;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

bool Covers(const IRECT& outer, const IRECT& inner)
{
  return outer.L <= inner.L && outer.T <= inner.T && outer.R >= inner.R && outer.B >= inner.B;
}

// X errors of the editor's own requests (a parent window that is gone) are
// answered by failing to open, not by the default handler's exit of the host.
int gErrorCount = 0;
int CountError(Display*, XErrorEvent*)
{
  ++gErrorCount;
  return 0;
}
} // namespace

// The open window and everything that lives as long as it: the display
// connection, the GL context, the cursors and the registration in the host's run
// loop.
struct IGraphicsLinux::Window final : IRunLoopHandler
{
  explicit Window(IGraphicsLinux& graphics)
    : mGraphics(graphics)
  {
  }
  ~Window();

  bool Open(::Window parent);
  bool Register(IHostRunLoop& runLoop);
  void OnDescriptorReadable() override { ProcessEvents(); }
  void OnTimer() override { OnRedrawTick(); }
  void ProcessEvents();
  void Handle(XEvent& event);
  void OnPress(const XButtonEvent& event);
  void OnRelease(const XButtonEvent& event);
  void OnMotion(const XMotionEvent& event);
  void OnExpose(const XExposeEvent& event);
  void OnRedrawTick();
  void Paint(const IRECT* exposed);
  void ShowCursor();
  void WarpTo(PixelPoint at);
  float Logical(int pixels) const { return static_cast<float>(pixels) / mGraphics.GetTotalScale(); }

  IGraphicsLinux& mGraphics;
  Display* mDisplay = nullptr;
  XVisualInfo* mVisual = nullptr;
  Colormap mColormap = 0;
  ::Window mHandle = 0;
  GlxContext mGL;
  IHostRunLoop* mRunLoop = nullptr;

  ::Cursor mCursor = 0;
  ::Cursor mInvisibleCursor = 0;
  bool mCursorHidden = false;
  bool mCursorHeld = false;
  PixelPoint mHeldAt;
  // A warp back to mHeldAt is on its way: events whose serial precedes it were
  // generated before the pointer jumped, and measure from the last event.
  bool mWarpPending = false;
  unsigned long mWarpSerial = 0;

  PixelPoint mLast;
  DoubleClickDetector mDoubleClicks;
  IRECT mExposed;
  bool mProcessing = false;
  // After a resize the driver learns the drawable's new size from a whole swap;
  // a partial present of the new size's pixels before it would reach past its
  // buffers.
  bool mWholeFrameDue = true;
};

IGraphicsLinux::Window::~Window()
{
  if (mRunLoop != nullptr)
    mRunLoop->Unregister(*this);
  if (mDisplay == nullptr)
    return;
  if (mGL.MakeCurrent())
    mGraphics.OnViewDestroyed();
  mGL.Destroy();
  if (mHandle != 0)
    XDestroyWindow(mDisplay, mHandle);
  if (mCursor != 0)
    XFreeCursor(mDisplay, mCursor);
  if (mInvisibleCursor != 0)
    XFreeCursor(mDisplay, mInvisibleCursor);
  if (mColormap != 0)
    XFreeColormap(mDisplay, mColormap);
  if (mVisual != nullptr)
    XFree(mVisual);
  XCloseDisplay(mDisplay);
}

bool IGraphicsLinux::Window::Open(::Window parent)
{
  mDisplay = OpenDisplay();
  if (mDisplay == nullptr)
    return false;
  const int screen = DefaultScreen(mDisplay);
  mVisual = GlxContext::ChooseVisual(mDisplay, screen);
  if (mVisual == nullptr)
    return false;
  mColormap = XCreateColormap(mDisplay, RootWindow(mDisplay, screen), mVisual->visual, AllocNone);

  XSetWindowAttributes attributes{};
  attributes.colormap = mColormap;
  attributes.border_pixel = 0;
  // Everything is painted with OpenGL: the server clears nothing first.
  attributes.background_pixmap = None;
  attributes.event_mask = kEventMask;
  gErrorCount = 0;
  const auto previousHandler = XSetErrorHandler(CountError);
  mHandle = XCreateWindow(mDisplay, parent, 0, 0, static_cast<unsigned>(mGraphics.WindowWidth()),
                          static_cast<unsigned>(mGraphics.WindowHeight()), 0, mVisual->depth, InputOutput,
                          mVisual->visual, CWColormap | CWBorderPixel | CWBackPixmap | CWEventMask, &attributes);
  // A bad parent shows as an X error at the next round trip.
  XSync(mDisplay, False);
  XSetErrorHandler(previousHandler);
  if (gErrorCount != 0)
    mHandle = 0;
  if (mHandle == 0)
    return false;
  XStoreName(mDisplay, mHandle, "IPlug");

  // An invisible cursor hides the pointer while a knob holds it.
  char blank = 0;
  const Pixmap empty = XCreateBitmapFromData(mDisplay, mHandle, &blank, 1, 1);
  XColor black{};
  mInvisibleCursor = XCreatePixmapCursor(mDisplay, empty, empty, &black, &black, 0, 0);
  XFreePixmap(mDisplay, empty);
  mCursor = XCreateFontCursor(mDisplay, XC_left_ptr);
  XDefineCursor(mDisplay, mHandle, mCursor);

  // The host's window is an XEmbed embedder: it reads the protocol version and
  // the flags, and maps the window as they ask.
  const Atom xembedInfo = XInternAtom(mDisplay, "_XEMBED_INFO", False);
  const long info[2] = {kXEmbedVersion, kXEmbedMapped};
  XChangeProperty(mDisplay, mHandle, xembedInfo, xembedInfo, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(info), 2);
  XSync(mDisplay, False);
  return mGL.Create(mDisplay, mVisual, mHandle) && mGL.MakeCurrent();
}

bool IGraphicsLinux::Window::Register(IHostRunLoop& runLoop)
{
  if (!runLoop.Register(*this, ConnectionNumber(mDisplay), kTimerIntervalMs))
    return false;
  mRunLoop = &runLoop;
  return true;
}

void IGraphicsLinux::Window::ProcessEvents()
{
  // A handler may run the loop again (a modal host dialog): events are handled
  // once, by the outermost call.
  if (mProcessing)
    return;
  mProcessing = true;
  while (mHandle != 0 && XPending(mDisplay) > 0)
  {
    XEvent event;
    XNextEvent(mDisplay, &event);
    Handle(event);
  }
  mProcessing = false;
}

void IGraphicsLinux::Window::Handle(XEvent& event)
{
  if (event.xany.window != mHandle)
    return;
  switch (event.type)
  {
  case ButtonPress:
    OnPress(event.xbutton);
    break;
  case ButtonRelease:
    OnRelease(event.xbutton);
    break;
  case MotionNotify:
    OnMotion(event.xmotion);
    break;
  case EnterNotify:
    if (!HoldsButton(event.xcrossing.state))
    {
      mLast = {event.xcrossing.x, event.xcrossing.y};
      mGraphics.OnMouseOver(Logical(mLast.x), Logical(mLast.y), ModFromState(event.xcrossing.state));
    }
    break;
  case LeaveNotify:
    // While a button is held the window keeps the pointer (the press grabbed it).
    if (event.xcrossing.mode == NotifyNormal && !HoldsButton(event.xcrossing.state))
      mGraphics.OnMouseOut();
    break;
  case Expose:
    OnExpose(event.xexpose);
    break;
  default:
    break;
  }
}

void IGraphicsLinux::Window::OnPress(const XButtonEvent& event)
{
  if (const int notches = WheelNotchesOfButton(event.button); notches != 0)
  {
    mGraphics.OnMouseWheel(Logical(event.x), Logical(event.y), ModFromState(event.state), notches);
    return;
  }
  if (event.button != Button1 && event.button != Button3)
    return;
  mLast = {event.x, event.y};
  mWarpPending = false;
  const IMouseMod mod = ModFromButtonEvent(event);
  // Only the left button double-clicks; a quick second right click is still a
  // right click, which opens the menu.
  const bool doubleClick =
    event.button == Button1 && mDoubleClicks.IsDoubleClick(event.button, event.time, event.x, event.y);
  if (event.button != Button1)
    mDoubleClicks.Reset();
  if (doubleClick)
    mGraphics.OnMouseDblClick(Logical(event.x), Logical(event.y), mod);
  else
    mGraphics.OnMouseDown(Logical(event.x), Logical(event.y), mod);
}

void IGraphicsLinux::Window::OnRelease(const XButtonEvent& event)
{
  if (event.button != Button1 && event.button != Button3)
    return;
  mGraphics.OnMouseUp(Logical(event.x), Logical(event.y), ModFromButtonEvent(event));
}

void IGraphicsLinux::Window::OnMotion(const XMotionEvent& event)
{
  const IMouseMod mod = ModFromState(event.state);
  if (!HoldsButton(event.state))
  {
    mLast = {event.x, event.y};
    mGraphics.OnMouseOver(Logical(event.x), Logical(event.y), mod);
    return;
  }
  if (mWarpPending && event.serial >= mWarpSerial)
  {
    mWarpPending = false;
    mLast = mHeldAt;
  }
  const int dX = event.x - mLast.x;
  const int dY = event.y - mLast.y;
  mLast = {event.x, event.y};
  if (dX == 0 && dY == 0)
    return;
  // Back to where it was pressed, so that the pointer never meets the screen's
  // edge during a long drag.
  if (mCursorHeld && !mWarpPending)
    WarpTo(mHeldAt);
  mGraphics.OnMouseDrag(Logical(event.x), Logical(event.y), Logical(dX), Logical(dY), mod);
}

void IGraphicsLinux::Window::OnExpose(const XExposeEvent& event)
{
  const IRECT area{Logical(event.x), Logical(event.y), Logical(event.x + event.width), Logical(event.y + event.height)};
  mExposed = mExposed.Empty() ? area : mExposed.Union(area);
  // The last of a series: paint once.
  if (event.count == 0)
  {
    const IRECT exposed = std::exchange(mExposed, IRECT{});
    Paint(&exposed);
  }
}

void IGraphicsLinux::Window::OnRedrawTick()
{
  // Events read while waiting for replies stay in the connection's queue without
  // the descriptor becoming readable again.
  ProcessEvents();
  mGraphics.OnTick();
  IRECT dirty;
  if (mGraphics.IsDirty(dirty))
    Paint(nullptr);
}

void IGraphicsLinux::Window::Paint(const IRECT* exposed)
{
  if (!mGL.MakeCurrent())
    return;
  IRECT dirty;
  const bool changed = mGraphics.IsDirty(dirty);
  if (changed)
    mGraphics.Draw();
  if (exposed != nullptr && (!changed || !Covers(dirty, *exposed)))
    mGraphics.Draw(*exposed);
  if (exposed != nullptr || !changed || mWholeFrameDue)
  {
    mGL.SwapBuffers();
    mWholeFrameDue = false;
  }
  else
  {
    // The pixels the drawing was clipped to.
    const IPixelRect pixels = PixelsAround(dirty, mGraphics.GetTotalScale());
    const int width = mGraphics.WindowWidth();
    const int height = mGraphics.WindowHeight();
    const int left = std::clamp(pixels.L, 0, width);
    const int top = std::clamp(pixels.T, 0, height);
    const int right = std::clamp(pixels.R, left, width);
    const int bottom = std::clamp(pixels.B, top, height);
    mGL.PresentRegion(left, top, right, bottom, height);
  }
  // The frame is on the screen before the next events are handled.
  XSync(mDisplay, False);
}

void IGraphicsLinux::Window::ShowCursor()
{
  XDefineCursor(mDisplay, mHandle, mCursorHidden ? mInvisibleCursor : mCursor);
  XFlush(mDisplay);
}

void IGraphicsLinux::Window::WarpTo(PixelPoint at)
{
  mWarpSerial = NextRequest(mDisplay);
  mWarpPending = true;
  XWarpPointer(mDisplay, None, mHandle, 0, 0, 0, 0, at.x, at.y);
  XFlush(mDisplay);
}

IGraphicsLinux::IGraphicsLinux(IGEditorDelegate& delegate, int width, int height, int fps, float scale)
  : IGraphicsNanoVG(delegate, width, height, fps, scale)
  , mModuleResources(ModuleEmbeddedResources ? ModuleEmbeddedResources() : std::span<const EmbeddedResource>())
{
}

IGraphicsLinux::~IGraphicsLinux() { CloseWindow(); }

void* IGraphicsLinux::OpenWindow(void* parent)
{
  if (mWindow)
    return reinterpret_cast<void*>(mWindow->mHandle);
  const auto* provider = dynamic_cast<const IHostRunLoopProvider*>(&GetDelegate());
  IHostRunLoop* runLoop = provider != nullptr ? provider->GetHostRunLoop() : nullptr;
  if (runLoop == nullptr || parent == nullptr)
    return nullptr;

  mWindow = std::make_unique<Window>(*this);
  Window& window = *mWindow;
  std::string error;
  if (!window.Open(static_cast<::Window>(reinterpret_cast<std::uintptr_t>(parent))) || !OnViewInitialized(error))
  {
    CloseWindow();
    return nullptr;
  }
  RunLayout();
  if (!window.Register(*runLoop))
  {
    CloseWindow();
    return nullptr;
  }
  return reinterpret_cast<void*>(window.mHandle);
}

void IGraphicsLinux::CloseWindow()
{
  if (!mWindow)
    return;
  // Controls let go first, so that no edit gesture stays open and the cursor shows.
  ReleaseMouseCapture();
  mWindow.reset();
}

bool IGraphicsLinux::WindowIsOpen() const { return mWindow != nullptr; }

unsigned long IGraphicsLinux::GetWindow() const { return mWindow ? mWindow->mHandle : 0; }

void IGraphicsLinux::PlatformResize()
{
  if (!mWindow)
    return;
  XResizeWindow(mWindow->mDisplay, mWindow->mHandle, static_cast<unsigned>(WindowWidth()),
                static_cast<unsigned>(WindowHeight()));
  mWindow->mWholeFrameDue = true;
  XFlush(mWindow->mDisplay);
}

void IGraphicsLinux::PlatformHideMouseCursor(bool hide, bool lock)
{
  if (!mWindow)
    return;
  Window& window = *mWindow;
  if (hide)
  {
    window.mCursorHidden = true;
    if (lock)
    {
      window.mHeldAt = window.mLast;
      window.mCursorHeld = true;
    }
    window.ShowCursor();
    return;
  }
  // It reappears where it was pressed.
  if (window.mCursorHeld)
    window.WarpTo(window.mHeldAt);
  window.mCursorHeld = false;
  window.mCursorHidden = false;
  window.ShowCursor();
}

void IGraphicsLinux::PlatformSetMouseCursor(ECursor cursor)
{
  if (!mWindow)
    return;
  Window& window = *mWindow;
  const ::Cursor previous = window.mCursor;
  window.mCursor = XCreateFontCursor(window.mDisplay, FontCursorOf(cursor));
  window.ShowCursor();
  XFreeCursor(window.mDisplay, previous);
}

void IGraphicsLinux::PlatformReleaseMouseCapture()
{
  // Ends the grab a press made, so that the pointer's next events go where it is
  // (a host's context menu takes the pointer). A resize gesture keeps it: every
  // rescale releases the controls, and the growing window lags behind the pointer.
  if (!mWindow || ResizingInProgress())
    return;
  XUngrabPointer(mWindow->mDisplay, CurrentTime);
  XFlush(mWindow->mDisplay);
}

bool IGraphicsLinux::FindModuleResource(const std::string& fileName, const std::string& type,
                                        std::vector<unsigned char>& bytes)
{
  return FindEmbeddedResource(mModuleResources, fileName, type, bytes);
}

std::string IGraphicsLinux::ResourceFolder() const
{
  // This code is linked into the module whose bundle holds the resources.
  return BundleResourceFolder(ModulePathOf(reinterpret_cast<const void*>(&BundleResourceFolder)));
}
} // namespace iplug
