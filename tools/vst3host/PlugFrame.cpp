/*
 * Answers a view's resize requests as the chosen Sizing says. Every request is logged.
 * resizeParent asks the optional callback for the new width and height, and logs the size only
 * when the callback agrees. Under kFollow and kContract the view is then told with onSize.
 * queryInterface also hands out the run loop offered by offerRunLoop.
 */
#include "tools/vst3host/PlugFrame.h"

namespace vst3host
{
namespace
{
bool SameSize(const ViewRect& a, const ViewRect& b)
{
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}
} // namespace

PlugFrame::PlugFrame(ResizeParent resizeParent)
  : mResizeParent(std::move(resizeParent))
{
}

bool PlugFrame::resizeParent(const ViewRect& size)
{
  // Without a callback the parent always agrees.
  if (mResizeParent && !mResizeParent(size.right - size.left, size.bottom - size.top))
    return false;
  mAgreed.push_back(size);
  return true;
}

tresult PLUGIN_API PlugFrame::resizeView(IPlugView* view, ViewRect* newSize)
{
  if (view == nullptr || newSize == nullptr)
    return kInvalidArgument;
  mRequests.push_back(*newSize);
  switch (mSizing)
  {
  case Sizing::kFollow:
    return resizeParent(*newSize) ? view->onSize(newSize) : kResultFalse;
  case Sizing::kFollowSilently:
    return resizeParent(*newSize) ? kResultOk : kResultFalse;
  case Sizing::kContract:
  {
    ViewRect current{};
    // A view that cannot report its size leaves nothing to compare against, so the request ends as
    // an internal error.
    if (view->getSize(&current) != kResultTrue)
      return kInternalError;
    if (SameSize(current, *newSize))
      return kResultTrue;
    ViewRect agreed = *newSize;
    return resizeParent(agreed) ? view->onSize(&agreed) : kResultFalse;
  }
  case Sizing::kRefuse:
    break;
  }
  return kResultFalse;
}

tresult PLUGIN_API PlugFrame::queryInterface(const TUID iid, void** obj)
{
  if (obj != nullptr && mRunLoop != nullptr && iidEqual(iid, Linux::IRunLoop::iid.toTUID()))
  {
    // The loop gets a reference, as any queried interface does; the frame only keeps the pointer.
    mRunLoop->addRef();
    *obj = mRunLoop;
    return kResultOk;
  }
  return HostObject::queryInterface(iid, obj);
}
} // namespace vst3host
