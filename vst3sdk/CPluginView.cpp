/*
 * Stores the view state hosts set. attached and removed keep or clear the parent window, onSize
 * and getSize write and read the rectangle, and setFrame keeps the frame. All other calls answer
 * fixed refusals without reading their arguments.
 */
#include "vst3sdk/CPluginView.h"

namespace Steinberg
{
CPluginView::CPluginView(const ViewRect& rect)
  : mRect(rect)
{
}

tresult PLUGIN_API CPluginView::isPlatformTypeSupported(FIDString) { return kNotImplemented; }

tresult PLUGIN_API CPluginView::attached(void* parent, FIDString)
{
  if (parent == nullptr)
    return kInvalidArgument;
  // The platform type is not checked; any non-null parent counts as attached.
  mSystemWindow = parent;
  return kResultOk;
}

tresult PLUGIN_API CPluginView::removed()
{
  // Clearing the parent makes isAttached false until the next attached call.
  mSystemWindow = nullptr;
  return kResultOk;
}

tresult PLUGIN_API CPluginView::onWheel(float) { return kResultFalse; }

tresult PLUGIN_API CPluginView::onKeyDown(char16, int16, int16) { return kResultFalse; }

tresult PLUGIN_API CPluginView::onKeyUp(char16, int16, int16) { return kResultFalse; }

tresult PLUGIN_API CPluginView::getSize(ViewRect* size)
{
  if (size == nullptr)
    return kInvalidArgument;
  *size = mRect;
  return kResultTrue;
}

tresult PLUGIN_API CPluginView::onSize(ViewRect* newSize)
{
  if (newSize == nullptr)
    return kInvalidArgument;
  mRect = *newSize;
  return kResultTrue;
}

tresult PLUGIN_API CPluginView::onFocus(TBool) { return kResultFalse; }

tresult PLUGIN_API CPluginView::setFrame(IPlugFrame* frame)
{
  // The IPtr now holds the new frame in place of any earlier one; a null frame leaves the view
  // with none.
  mFrame = frame;
  return kResultTrue;
}

tresult PLUGIN_API CPluginView::canResize() { return kResultFalse; }

tresult PLUGIN_API CPluginView::checkSizeConstraint(ViewRect*) { return kResultFalse; }

tresult PLUGIN_API CPluginView::queryInterface(const TUID iid, void** obj)
{
  if (obj == nullptr)
    return kInvalidArgument;
  if (answerInterface<IPlugView>(iid, obj, this))
    return kResultOk;
  return FObject::queryInterface(iid, obj);
}
} // namespace Steinberg
