/*
 * Records each resize request, lets the parent window follow, and then tells the view its new
 * size.
 */
#include "PlugFrame.h"

namespace vst3host
{
PlugFrame::PlugFrame(ResizeParent resizeParent)
  : mResizeParent(std::move(resizeParent))
{
}

// Null arguments return kInvalidArgument and record nothing. Other requests are recorded even if
// refused. When the parent function returns false, onSize is never called. Width and height come
// from right - left and bottom - top.
tresult PLUGIN_API PlugFrame::resizeView(IPlugView* view, ViewRect* newSize)
{
  if (view == nullptr || newSize == nullptr)
    return kInvalidArgument;
  mRequests.push_back(*newSize);
  if (mResizeParent && !mResizeParent(newSize->right - newSize->left, newSize->bottom - newSize->top))
    return kResultFalse;
  return view->onSize(newSize);
}
} // namespace vst3host
