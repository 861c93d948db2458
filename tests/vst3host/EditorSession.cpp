/*
 * Opens a plug-in's editor the way a Windows host does. Open asks the controller for an editor
 * view and requires "HWND" support and a positive size. It then creates the host's parent window
 * at that size, gives the view this session's frame, attaches the view and starts watching it. Any
 * failed step returns null, and the half-built session is destroyed, which runs close. close
 * undoes the steps in reverse. The frame's callback resizes the parent window whenever the view
 * asks for a new size.
 */
#include "EditorSession.h"

namespace vst3host
{
std::unique_ptr<EditorSession> EditorSession::Open(PluginSession& plugin, std::string* error)
{
  // Writes the reason only when the caller passed somewhere to put it, then returns null.
  const auto fail = [error](const char* reason) -> std::unique_ptr<EditorSession>
  {
    if (error != nullptr)
      *error = reason;
    return nullptr;
  };
  std::unique_ptr<EditorSession> session(new EditorSession);
  // createView hands back a reference the caller owns, so the pointer adopts it instead of adding
  // a second reference.
  session->mView = IPtr<IPlugView>::adopt(plugin.controller()->createView(Vst::ViewType::kEditor));
  if (!session->mView)
    return fail("the controller made no editor view");
  if (session->mView->isPlatformTypeSupported(kPlatformTypeHWND) != kResultTrue)
    return fail("the view does not support HWND");
  ViewRect size{};
  // A size of {0, 0, 800, 303} gives an 800 × 303 parent. An empty or inverted rectangle is
  // refused before any window is made.
  if (session->mView->getSize(&size) != kResultTrue || size.right - size.left <= 0 || size.bottom - size.top <= 0)
    return fail("the view answered no size");
  // createParent and watchEditor write their own error, so their failures return without
  // overwriting it.
  if (!session->createParent(size.right - size.left, size.bottom - size.top, "vst3host editor", error))
    return nullptr;
  // The frame is set before attaching, so the view has a frame from the moment it is placed in the
  // parent window.
  session->mView->setFrame(&session->mFrame);
  if (session->mView->attached(session->parentWindow(), kPlatformTypeHWND) != kResultTrue)
    return fail("the view refused to attach");
  if (!session->watchEditor(error))
    return nullptr;
  return session;
}

// Because the destructor calls close, close also runs after an explicit close or a failed Open.
// The mView check keeps the view steps from running twice.
EditorSession::~EditorSession() { close(); }

void EditorSession::close()
{
  unwatchEditor();
  if (mView)
  {
    // The view is told it is removed while its frame and parent still exist. Only then are the
    // frame withdrawn, the view released and the window destroyed.
    mView->removed();
    mView->setFrame(nullptr);
    mView.reset();
  }
  destroyParent();
}

std::optional<ViewRect> EditorSession::viewSize() const
{
  ViewRect size{};
  // Gives no value once the view is closed, or when getSize does not answer kResultTrue.
  if (!mView || mView->getSize(&size) != kResultTrue)
    return std::nullopt;
  return size;
}
} // namespace vst3host
