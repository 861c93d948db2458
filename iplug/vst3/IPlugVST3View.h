#pragma once

#include "CPluginView.h"

namespace iplug
{
class IPlugVST3;

// The editor view the VST3 binding gives hosts: opens the plug-in's editor in the
// host's window, answers size queries with the editor's window size and passes the
// editor's own resizing on to the host's frame. The editor cannot be resized by the
// host; its size only changes through its corner handle or a stored editor state.
// Holds a reference to the plug-in, so the plug-in outlives its view. Called on the
// host's user-interface thread.
class IPlugVST3View final : public Steinberg::CPluginView
{
public:
  explicit IPlugVST3View(IPlugVST3& plug);
  ~IPlugVST3View() override;

  // "HWND" on Windows; no other platform yet.
  Steinberg::tresult PLUGIN_API isPlatformTypeSupported(Steinberg::FIDString type) override;
  // Opens the editor in `parent`; asks the frame for the editor's size when it opens
  // at another size than the host was told.
  Steinberg::tresult PLUGIN_API attached(void* parent, Steinberg::FIDString type) override;
  Steinberg::tresult PLUGIN_API removed() override;
  Steinberg::tresult PLUGIN_API getSize(Steinberg::ViewRect* size) override;
  Steinberg::tresult PLUGIN_API canResize() override;
  // Clamps the rectangle's width and height into the editor limits.
  Steinberg::tresult PLUGIN_API checkSizeConstraint(Steinberg::ViewRect* rect) override;

  // The editor's window changed its size: the host's frame is asked to follow.
  void ResizeFromEditor(int windowWidth, int windowHeight);

private:
  // The open editor's window size, else the size it will open with.
  Steinberg::ViewRect EditorSize() const;

  IPlugVST3& mPlug;
};
} // namespace iplug
