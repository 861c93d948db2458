/*
 * Opens an editor session for an effect's GUI. It asks the GUI for its view size, creates a parent
 * window of that size, and gives the GUI a view container on that window whose resize requests
 * resize the window. It then starts watching the editor. close undoes these steps in reverse order
 * and is also run by the destructor.
 */
#include "tests/aaxhost/AaxEditorSession.h"

#include "aaxsdk/AAX_Errors.h"

#include <utility>

std::unique_ptr<AaxEditorSession> AaxEditorSession::Open(AAX_IEffectGUI& editor, std::string* error)
{
  AAX_Point size{};
  // A zero or negative width or height counts as no size, so no window is created.
  if (editor.GetViewSize(&size) != AAX_SUCCESS || size.horz <= 0.0f || size.vert <= 0.0f)
  {
    if (error != nullptr)
      *error = "the editor answered no size";
    return nullptr;
  }
  std::unique_ptr<AaxEditorSession> session(new AaxEditorSession(editor));
  if (!session->createParent(static_cast<int>(size.horz), static_cast<int>(size.vert), "aaxhost editor", error))
    return nullptr;
  session->mContainer.SetWindow(session->parentWindow(), AAX_eViewContainer_Type_HWND);
  // Sizes the GUI asks for resize the parent window, truncated to whole pixels.
  session->mContainer.FollowSizes(
    [window = session.get()](const AAX_Point& asked)
    { window->resizeParent(static_cast<int>(asked.horz), static_cast<int>(asked.vert)); });
  editor.SetViewContainer(&session->mContainer);
  if (!session->watchEditor(error))
    return nullptr;
  return session;
}

AaxEditorSession::~AaxEditorSession() { close(); }

void AaxEditorSession::close()
{
  unwatchEditor();
  if (mEditor != nullptr)
    std::exchange(mEditor, nullptr)->SetViewContainer(nullptr);
  destroyParent();
}
