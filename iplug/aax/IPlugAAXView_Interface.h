#pragma once

#include "aaxsdk/AAX_IViewContainer.h"
#include "iplug/graphics/IHostView.h"

#include <cstdint>

namespace iplug
{
// The AAX host's side of the editor's view: the host's view container while the
// editor is open in it. Installed on the graphics, it offers every press on a
// parameter's control to the host first; the binding passes the editor's own
// resizing on to the container. User-interface thread only.
class IPlugAAXView_Interface final : public IHostView
{
public:
  void SetViewContainer(AAX_IViewContainer* container) { mViewContainer = container; }
  AAX_IViewContainer* GetViewContainer() const { return mViewContainer; }

  // The press goes to the container's HandleParameterMouseDown with the parameter's
  // AAX identifier and our modifiers combined with the container's own.
  bool HostTakesParamPress(int paramIdx, const IMouseMod& mod) override;
  // Asks the host's window to take this pixel size.
  void ResizeHostView(int windowWidth, int windowHeight);

  // Shift 1, Alt 4, Ctrl 8, right button 16 (AAX_EModifiers).
  static std::uint32_t GetAAXModifiersFromIMouseMod(const IMouseMod& mod);

private:
  AAX_IViewContainer* mViewContainer = nullptr;
};
} // namespace iplug
