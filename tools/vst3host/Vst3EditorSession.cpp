/*
 * Opens a controller's editor view inside a host window and tears it down again. Open creates the
 * view, checks its platform type and size, builds a parent window of that size, sets the frame and
 * attaches the view; close undoes these steps in reverse. On Linux the run loop becomes the
 * window's event loop and is offered through the frame before the view exists.
 */
#include "tools/vst3host/Vst3EditorSession.h"

namespace vst3host
{
namespace
{
#if defined(_WIN32)
constexpr FIDString kPlatformType = kPlatformTypeHWND;
constexpr const char* kPlatformTypeRefused = "the view does not support HWND";
#else
constexpr FIDString kPlatformType = kPlatformTypeX11EmbedWindowID;
constexpr const char* kPlatformTypeRefused = "the view does not support X11EmbedWindowID";
#endif
} // namespace

std::unique_ptr<Vst3EditorSession> Vst3EditorSession::Open(PluginSession& plugin, std::string* error,
                                                           PlugFrame::Sizing sizing)
{
  const auto fail = [error](const char* reason) -> std::unique_ptr<Vst3EditorSession>
  {
    if (error != nullptr)
      *error = reason;
    return nullptr;
  };
  // Any early return destroys this partly built session, and its destructor runs close.
  std::unique_ptr<Vst3EditorSession> session(new Vst3EditorSession);
  session->mFrame.setSizing(sizing);
#if !defined(_WIN32)
  session->useEventLoop(session->mRunLoop);
  session->mFrame.offerRunLoop(&session->mRunLoop);
#endif
  session->mView = IPtr<IPlugView>::adopt(plugin.controller()->createView(Vst::ViewType::kEditor));
  if (!session->mView)
    return fail("the controller made no editor view");
  if (session->mView->isPlatformTypeSupported(kPlatformType) != kResultTrue)
    return fail(kPlatformTypeRefused);
  ViewRect size{};
  if (session->mView->getSize(&size) != kResultTrue || size.right - size.left <= 0 || size.bottom - size.top <= 0)
    return fail("the view answered no size");
  // createParent and watchEditor fill in error themselves, so their failures skip fail.
  if (!session->createParent(size.right - size.left, size.bottom - size.top, "vst3host editor", error))
    return nullptr;
  // The frame is set before attaching so that the view can reach it, and its resize requests,
  // while it attaches.
  session->mView->setFrame(&session->mFrame);
  // A Windows view takes the parent's HWND, an X11 view the parent's XID as the
  // pointer's value.
  void* parent = reinterpret_cast<void*>(session->parentWindow());
  if (session->mView->attached(parent, kPlatformType) != kResultTrue)
    return fail("the view refused to attach");
  if (!session->watchEditor(error))
    return nullptr;
  return session;
}

Vst3EditorSession::~Vst3EditorSession() { close(); }

void Vst3EditorSession::close()
{
  // The view is removed before its parent window is destroyed. Resetting mView keeps a later call,
  // such as the destructor's, from notifying the view again.
  unwatchEditor();
  if (mView)
  {
    mView->removed();
    mView->setFrame(nullptr);
    mView.reset();
  }
  destroyParent();
}

std::optional<ViewRect> Vst3EditorSession::viewSize() const
{
  ViewRect size{};
  if (!mView || mView->getSize(&size) != kResultTrue)
    return std::nullopt;
  return size;
}
} // namespace vst3host
