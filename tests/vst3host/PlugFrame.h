#pragma once

#include "HostObject.h"
#include "pluginterfaces/PlugView.h"

#include <functional>
#include <vector>

namespace vst3host
{
// The host's frame around a view. A resize request is recorded, the parent window
// follows (through the function the editor session gives) and the view is told its
// new size with onSize, as hosts answer it.
class PlugFrame : public HostObject<IPlugFrame>
{
public:
  using ResizeParent = std::function<bool(int32 width, int32 height)>;
  explicit PlugFrame(ResizeParent resizeParent = {});

  const std::vector<ViewRect>& requests() const { return mRequests; }
  void clear() { mRequests.clear(); }

  tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* newSize) override;

private:
  ResizeParent mResizeParent;
  std::vector<ViewRect> mRequests;
};
} // namespace vst3host
