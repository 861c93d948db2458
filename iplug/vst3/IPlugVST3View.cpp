#include "IPlugVST3View.h"

#include "IGraphics.h"
#include "IPlugVST3.h"

#include <algorithm>
#include <cstring>

namespace iplug
{
using namespace Steinberg;

namespace
{
bool IsSupportedPlatformType([[maybe_unused]] FIDString type)
{
#if defined(_WIN32)
  return type != nullptr && std::strcmp(type, kPlatformTypeHWND) == 0;
#elif defined(__linux__)
  return type != nullptr && std::strcmp(type, kPlatformTypeX11EmbedWindowID) == 0;
#else
  return false;
#endif
}
} // namespace

IPlugVST3View::IPlugVST3View(IPlugVST3& plug)
  : CPluginView({0, 0, plug.GetEditorStartWidth(), plug.GetEditorStartHeight()})
  , mPlug(plug)
{
  mPlug.addRef();
}

IPlugVST3View::~IPlugVST3View()
{
  // A host that releases the view without removing it first still closes the editor.
  if (isAttached())
    mPlug.CloseEditor();
  mPlug.ViewDestroyed(this);
  mPlug.release();
}

tresult PLUGIN_API IPlugVST3View::isPlatformTypeSupported(FIDString type)
{
  return IsSupportedPlatformType(type) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API IPlugVST3View::attached(void* parent, FIDString type)
{
  if (parent == nullptr)
    return kInvalidArgument;
  if (isAttached() || isPlatformTypeSupported(type) != kResultTrue)
    return kResultFalse;
  // Linux hosts implement the run loop on the frame they gave; the editor takes
  // it while it is open.
  if (IPlugFrame* frame = getFrame())
  {
    Linux::IRunLoop* runLoop = nullptr;
    if (frame->queryInterface(Linux::IRunLoop::iid.toTUID(), reinterpret_cast<void**>(&runLoop)) == kResultOk)
      mRunLoop = IPtr<Linux::IRunLoop>::adopt(runLoop);
  }
  if (mPlug.OpenEditor(parent) == nullptr)
  {
    mPlug.CloseEditor();
    mRunLoop.reset();
    return kResultFalse;
  }
  CPluginView::attached(parent, type);
  // The window may open at another size than the host knows (a screen scale other
  // than 1, a state loaded since it asked): the host is asked to follow.
  const ViewRect opened = EditorSize();
  if (opened.right != getRect().right || opened.bottom != getRect().bottom)
    ResizeFromEditor(opened.right, opened.bottom);
  return kResultTrue;
}

tresult PLUGIN_API IPlugVST3View::removed()
{
  if (!isAttached())
    return kResultFalse;
  mPlug.CloseEditor();
  mRunLoop.reset();
  return CPluginView::removed();
}

tresult PLUGIN_API IPlugVST3View::getSize(ViewRect* size)
{
  if (size == nullptr)
    return kInvalidArgument;
  // The view's rectangle is the size the host knows.
  setRect(EditorSize());
  *size = getRect();
  return kResultTrue;
}

tresult PLUGIN_API IPlugVST3View::canResize() { return mPlug.GetHostResizeEnabled() ? kResultTrue : kResultFalse; }

tresult PLUGIN_API IPlugVST3View::checkSizeConstraint(ViewRect* rect)
{
  if (rect == nullptr)
    return kInvalidArgument;
  const EditorLimits& limits = mPlug.GetEditorLimits();
  rect->right = rect->left + std::clamp(rect->right - rect->left, limits.mMinWidth, limits.mMaxWidth);
  rect->bottom = rect->top + std::clamp(rect->bottom - rect->top, limits.mMinHeight, limits.mMaxHeight);
  return kResultTrue;
}

void IPlugVST3View::ResizeFromEditor(int windowWidth, int windowHeight)
{
  ViewRect size{0, 0, windowWidth, windowHeight};
  // The host answers a resize request with onSize, which keeps the new rectangle;
  // without a frame the view keeps it itself.
  if (IPlugFrame* frame = getFrame())
    frame->resizeView(this, &size);
  else
    setRect(size);
}

ViewRect IPlugVST3View::EditorSize() const
{
  const IPluginBase::EditorWindowSize size = mPlug.GetEditorWindowSize();
  return {0, 0, size.mWidth, size.mHeight};
}
} // namespace iplug
