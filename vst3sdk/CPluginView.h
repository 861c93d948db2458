#pragma once

#include "vst3sdk/FObject.h"
#include "vst3sdk/IPtr.h"
#include "vst3sdk/pluginterfaces/PlugView.h"

namespace Steinberg
{
// The SDK-side base of an editor view: keeps the view's rectangle, the host's frame
// (one reference) and the parent window while attached. The defaults support no
// platform, take no keys, wheel or focus, and cannot be resized; a view overrides
// what it does differently. Called on the host's user-interface thread.
class CPluginView : public FObject, public IPlugView
{
public:
  explicit CPluginView(const ViewRect& rect = {});

  tresult PLUGIN_API isPlatformTypeSupported(FIDString type) override;
  // Keeps the parent; a null parent is refused with kInvalidArgument.
  tresult PLUGIN_API attached(void* parent, FIDString type) override;
  tresult PLUGIN_API removed() override;
  tresult PLUGIN_API onWheel(float distance) override;
  tresult PLUGIN_API onKeyDown(char16 key, int16 keyCode, int16 modifiers) override;
  tresult PLUGIN_API onKeyUp(char16 key, int16 keyCode, int16 modifiers) override;
  tresult PLUGIN_API getSize(ViewRect* size) override;
  // Keeps the rectangle the host gave.
  tresult PLUGIN_API onSize(ViewRect* newSize) override;
  tresult PLUGIN_API onFocus(TBool state) override;
  tresult PLUGIN_API setFrame(IPlugFrame* frame) override;
  tresult PLUGIN_API canResize() override;
  tresult PLUGIN_API checkSizeConstraint(ViewRect* rect) override;

  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }

  const ViewRect& getRect() const { return mRect; }
  void setRect(const ViewRect& rect) { mRect = rect; }
  bool isAttached() const { return mSystemWindow != nullptr; }
  void* getSystemWindow() const { return mSystemWindow; }
  IPlugFrame* getFrame() const { return mFrame.get(); }

private:
  ViewRect mRect;
  void* mSystemWindow = nullptr;
  IPtr<IPlugFrame> mFrame;
};
} // namespace Steinberg
