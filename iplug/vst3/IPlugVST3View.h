#pragma once

#include "iplug/WindowSize.h"
#include "vst3sdk/CPluginView.h"
#include "vst3sdk/IPtr.h"

#if defined(__linux__)
#include "iplug/vst3/Vst3RunLoop.h"

#include <memory>
#endif

namespace iplug
{
class IPlugVST3;

// The editor view the VST3 binding gives hosts: opens the plug-in's editor in the
// host's window and resizes it as the host agrees. The user cannot resize the
// view through the host; its size changes through the corner handle or a stored
// editor state, which ask the host's frame, and then only once the host agrees:
// getSize answers the size the host agreed to until onSize (or the frame's
// answer of ok without onSize) brings the new one. A size the host gives of its
// own accord is fitted. Holds a reference to the plug-in, so the plug-in outlives
// its view. Called on the host's user-interface thread.
class IPlugVST3View final : public Steinberg::CPluginView
{
public:
  explicit IPlugVST3View(IPlugVST3& plug);
  ~IPlugVST3View() override;

  // "HWND" on Windows, "X11EmbedWindowID" on Linux.
  Steinberg::tresult PLUGIN_API isPlatformTypeSupported(Steinberg::FIDString type) override;
  // Opens the editor in `parent`; asks the frame for the editor's size when it opens
  // at another size than the host was told. On Linux the frame must offer the
  // host's run loop, which the editor's input and redraws go through.
  Steinberg::tresult PLUGIN_API attached(void* parent, Steinberg::FIDString type) override;
  // Closes the editor; a view never attached has nothing to close and answers ok.
  Steinberg::tresult PLUGIN_API removed() override;
  // Attached, the size the host agreed to; until then the size the editor opens at.
  Steinberg::tresult PLUGIN_API getSize(Steinberg::ViewRect* size) override;
  // The host's new size for the view: the editor's window fits it. An empty or
  // inverted rectangle is refused (kInvalidArgument) and changes nothing.
  Steinberg::tresult PLUGIN_API onSize(Steinberg::ViewRect* newSize) override;
  Steinberg::tresult PLUGIN_API canResize() override;
  // Clamps the rectangle's width and height into the editor limits.
  Steinberg::tresult PLUGIN_API checkSizeConstraint(Steinberg::ViewRect* rect) override;

  // The editor asks for a new window size: the host's frame is asked, and the size
  // it agrees to answered (the one asked for when it answers ok without onSize, or
  // without a frame; the current one when it refuses).
  iplug::WindowSize ResizeFromEditor(int windowWidth, int windowHeight);

#if defined(__linux__)
  // The run loop the frame offered when the view was attached; null when detached
  // or none was offered.
  IHostRunLoop* GetRunLoop() const { return mRunLoop.get(); }
#endif

private:
  // The open editor's window size, else the size it will open with.
  Steinberg::ViewRect EditorSize() const;

  IPlugVST3& mPlug;
#if defined(__linux__)
  std::unique_ptr<Vst3RunLoop> mRunLoop;
#endif
  // While the frame answers a request: onSize only keeps the rectangle, which the
  // request then answers.
  bool mRequesting = false;
  bool mSizedDuringRequest = false;
};
} // namespace iplug
