#include "iplug/vst3/IPlugVST3View.h"

#include "iplug/vst3/IPlugVST3.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace iplug
{
using namespace Steinberg;

namespace
{
WindowSize SizeOf(const ViewRect& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

// Whether the rectangle has a width and a height, computed without overflow.
bool IsPositiveSize(const ViewRect& rect)
{
  const std::int64_t width = std::int64_t{rect.right} - rect.left;
  const std::int64_t height = std::int64_t{rect.bottom} - rect.top;
  return width > 0 && height > 0 && width <= std::numeric_limits<int32>::max() &&
         height <= std::numeric_limits<int32>::max();
}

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
#if defined(__linux__)
  // Linux hosts implement the run loop on the frame they gave; the editor takes
  // it while it is open.
  if (IPtr<Linux::IRunLoop> hostLoop = Steinberg::queryInterface<Linux::IRunLoop>(getFrame()))
    mRunLoop = std::make_unique<Vst3RunLoop>(std::move(hostLoop));
#endif
  if (mPlug.OpenEditor(parent) == nullptr)
  {
    mPlug.CloseEditor();
#if defined(__linux__)
    mRunLoop.reset();
#endif
    return kResultFalse;
  }
  CPluginView::attached(parent, type);
  // The window may open at another size than the host knows (a screen scale other
  // than 1, a state loaded since it asked): the host is asked to follow, and the
  // editor fits what it gives.
  const WindowSize opened = SizeOf(EditorSize());
  if (!(opened == SizeOf(getRect())))
  {
    const WindowSize given = ResizeFromEditor(opened.mWidth, opened.mHeight);
    if (!(given == opened))
      mPlug.EditorResizedByHost(given.mWidth, given.mHeight);
  }
  return kResultTrue;
}

tresult PLUGIN_API IPlugVST3View::removed()
{
  if (!isAttached())
    return kResultOk;
  mPlug.CloseEditor();
#if defined(__linux__)
  mRunLoop.reset();
#endif
  return CPluginView::removed();
}

tresult PLUGIN_API IPlugVST3View::getSize(ViewRect* size)
{
  if (size == nullptr)
    return kInvalidArgument;
  if (!isAttached())
    setRect(EditorSize());
  *size = getRect();
  return kResultTrue;
}

tresult PLUGIN_API IPlugVST3View::onSize(ViewRect* newSize)
{
  if (newSize == nullptr || !IsPositiveSize(*newSize))
    return kInvalidArgument;
  setRect(*newSize);
  if (mRequesting)
    mSizedDuringRequest = true;
  else if (isAttached())
    mPlug.EditorResizedByHost(newSize->right - newSize->left, newSize->bottom - newSize->top);
  return kResultTrue;
}

tresult PLUGIN_API IPlugVST3View::canResize() { return mPlug.GetHostResizeEnabled() ? kResultTrue : kResultFalse; }

tresult PLUGIN_API IPlugVST3View::checkSizeConstraint(ViewRect* rect)
{
  if (rect == nullptr)
    return kInvalidArgument;
  // Edges a host may give anywhere in the 32-bit range: the sizes are formed wide,
  // and a corner the limited size would put beyond that range is refused.
  const EditorLimits& limits = mPlug.GetEditorLimits();
  const std::int64_t right =
    rect->left + std::clamp<std::int64_t>(std::int64_t{rect->right} - rect->left, limits.mMinWidth, limits.mMaxWidth);
  const std::int64_t bottom =
    rect->top + std::clamp<std::int64_t>(std::int64_t{rect->bottom} - rect->top, limits.mMinHeight, limits.mMaxHeight);
  if (right > std::numeric_limits<int32>::max() || bottom > std::numeric_limits<int32>::max())
    return kInvalidArgument;
  rect->right = static_cast<int32>(right);
  rect->bottom = static_cast<int32>(bottom);
  return kResultTrue;
}

WindowSize IPlugVST3View::ResizeFromEditor(int windowWidth, int windowHeight)
{
  const ViewRect asked{0, 0, windowWidth, windowHeight};
  IPlugFrame* frame = getFrame();
  if (frame == nullptr)
  {
    setRect(asked);
    return SizeOf(asked);
  }
  // Hosts that follow the interface answer with onSize within this call, having
  // asked getSize, which still answers the current size; others resize their
  // window and answer ok without onSize. A request the host makes while answering
  // (a state it loads) has its own answer.
  const bool wasRequesting = std::exchange(mRequesting, true);
  const bool wasSized = std::exchange(mSizedDuringRequest, false);
  ViewRect request = asked;
  const tresult result = frame->resizeView(this, &request);
  const bool sized = std::exchange(mSizedDuringRequest, wasSized);
  mRequesting = wasRequesting;
  if (!sized && result == kResultTrue)
    setRect(asked);
  return SizeOf(getRect());
}

ViewRect IPlugVST3View::EditorSize() const
{
  const IPluginBase::EditorWindowSize size = mPlug.GetEditorWindowSize();
  return {0, 0, size.mWidth, size.mHeight};
}
} // namespace iplug
