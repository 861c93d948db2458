#pragma once

#include "tools/vst3host/HostObject.h"
#include "vst3sdk/pluginterfaces/LinuxRunLoop.h"
#include "vst3sdk/pluginterfaces/PlugView.h"

#include <functional>
#include <vector>

namespace vst3host
{
// The host's frame around a view. A resize request is recorded and answered as
// the frame's sizing says; the parent window follows through the function the
// editor session gives. Linux hosts implement their run loop on the frame: a loop
// given with offerRunLoop is answered for IRunLoop.
class PlugFrame : public HostObject<IPlugFrame>
{
public:
  // How the host answers a view's request to be resized.
  enum class Sizing
  {
    // The parent follows at once and the view is told with onSize.
    kFollow,
    // The parent follows at once and the request is answered ok; the view is not
    // told (hosts that resize and say nothing).
    kFollowSilently,
    // As the interface asks: the host asks the view's size first, which is still
    // the current one, and has nothing to do when it already is the one asked for;
    // otherwise the parent takes the size asked for and the view is told with
    // onSize.
    kContract,
    // Every request is refused (kResultFalse); the parent keeps its size.
    kRefuse,
  };

  using ResizeParent = std::function<bool(int32 width, int32 height)>;
  explicit PlugFrame(ResizeParent resizeParent = {});

  void setSizing(Sizing sizing) { mSizing = sizing; }
  const std::vector<ViewRect>& requests() const { return mRequests; }
  // The sizes the parent took for the view, in order.
  const std::vector<ViewRect>& agreed() const { return mAgreed; }
  void clear()
  {
    mRequests.clear();
    mAgreed.clear();
  }

  void offerRunLoop(Linux::IRunLoop* runLoop) { mRunLoop = runLoop; }

  tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* newSize) override;
  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;

private:
  // The parent takes the size; false when it cannot.
  bool resizeParent(const ViewRect& size);

  ResizeParent mResizeParent;
  Sizing mSizing = Sizing::kFollow;
  std::vector<ViewRect> mRequests;
  std::vector<ViewRect> mAgreed;
  Linux::IRunLoop* mRunLoop = nullptr;
};
} // namespace vst3host
