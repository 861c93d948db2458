#pragma once

#include "HostEditorWindow.h"
#include "PlugFrame.h"
#include "PluginSession.h"

#include <memory>
#include <optional>
#include <string>

namespace vst3host
{
using hostwindow::Image;
using hostwindow::WritePng;

// A plug-in's editor as a Windows host shows it: the controller's "editor" view in
// a top-level window of the host (HostEditorWindow) sized as getSize answers, with this
// session's frame, attached as "HWND". User-interface thread only.
class EditorSession final : public hostwindow::HostEditorWindow
{
public:
  // Null, with the reason in error, when there is no view, "HWND" is not supported
  // or attaching fails.
  static std::unique_ptr<EditorSession> Open(PluginSession& plugin, std::string* error);
  ~EditorSession() override;

  IPlugView* view() const { return mView.get(); }
  PlugFrame& frame() { return mFrame; }
  // What getSize answers now.
  std::optional<ViewRect> viewSize() const;

  // Removed, frame withdrawn, view released, parent window destroyed. Runs at
  // destruction when not called before.
  void close();

private:
  EditorSession() = default;

  PlugFrame mFrame{[this](int32 width, int32 height) { return resizeParent(width, height); }};
  IPtr<IPlugView> mView;
};
} // namespace vst3host
