#pragma once

#include "tools/hostwindow/HostEditorWindow.h"
#include "tools/vst3host/PlugFrame.h"
#include "tools/vst3host/PluginSession.h"

#if !defined(_WIN32)
#include "tools/vst3host/RunLoop.h"
#endif

#include <memory>
#include <optional>
#include <string>

namespace vst3host
{
using hostwindow::Image;
using hostwindow::WritePng;

// A plug-in's editor as a host of the platform shows it: the controller's "editor"
// view in a top-level window of the host (HostEditorWindow) sized as getSize
// answers, with this session's frame, attached as "HWND" on Windows and as
// "X11EmbedWindowID" on Linux, where the frame offers the host's run loop as Linux
// hosts do and the window runs that loop. User-interface thread only.
class Vst3EditorSession final : public hostwindow::HostEditorWindow
{
public:
  // Null, with the reason in error, when there is no display, no view, the
  // platform's window type is not supported or attaching fails. The frame answers
  // resize requests as `sizing` says.
  static std::unique_ptr<Vst3EditorSession> Open(PluginSession& plugin, std::string* error,
                                                 PlugFrame::Sizing sizing = PlugFrame::Sizing::kFollow);
  ~Vst3EditorSession() override;

  IPlugView* view() const { return mView.get(); }
  PlugFrame& frame() { return mFrame; }
#if !defined(_WIN32)
  RunLoop& runLoop() { return mRunLoop; }
#endif
  // What getSize answers now.
  std::optional<ViewRect> viewSize() const;

  // Removed, frame withdrawn, view released, parent window destroyed. Runs at
  // destruction when not called before.
  void close();

private:
  Vst3EditorSession() = default;

#if !defined(_WIN32)
  RunLoop mRunLoop;
#endif
  PlugFrame mFrame{[this](int32 width, int32 height) { return resizeParent(width, height); }};
  IPtr<IPlugView> mView;
};
} // namespace vst3host
