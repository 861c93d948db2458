#pragma once

#include "aaxsdk/AAX_IEffectGUI.h"
#include "tests/aaxhost/RecordingViewContainer.h"
#include "tools/hostwindow/HostEditorWindow.h"

#include <memory>
#include <string>

// <windows.h> defines `interface` for its COM headers; the AAX interfaces name their
// query parameters so.
#undef interface

// An AAX editor as a Windows host shows it: a top-level window of the host
// (HostEditorWindow) sized as GetViewSize answers, held by a recording view container
// of type HWND that resizes it when the editor asks, and given to the editor with
// SetViewContainer. User-interface thread only.
class AaxEditorSession final : public hostwindow::HostEditorWindow
{
public:
  // `editor` is initialised with its instance and outlives the session. Null, with
  // the reason in error, when the editor answers no size or opens no window.
  static std::unique_ptr<AaxEditorSession> Open(AAX_IEffectGUI& editor, std::string* error);
  ~AaxEditorSession() override;

  RecordingViewContainer& container() { return mContainer; }

  // The container taken from the editor, the parent window destroyed. Runs at
  // destruction when not called before.
  void close();

private:
  explicit AaxEditorSession(AAX_IEffectGUI& editor)
    : mEditor(&editor)
  {
  }

  AAX_IEffectGUI* mEditor;
  RecordingViewContainer mContainer;
};
