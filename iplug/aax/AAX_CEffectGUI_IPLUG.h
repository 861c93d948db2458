#pragma once

#include "aaxsdk/AAX_CEffectGUI.h"
#include "iplug/aax/IPlugAAXView_Interface.h"

namespace iplug
{
class IPlugAAX;

// The framework's editor adapter for AAX hosts: binds the host's editor object to
// the instance's editor. The editor opens in the view container's window and closes
// with it; while it is open, presses on parameter controls go to the host first
// and the editor's own resizing reaches the host's window. Every call comes on the
// host's user-interface thread.
class AAX_CEffectGUI_IPLUG final : public AAX_CEffectGUI
{
public:
  ~AAX_CEffectGUI_IPLUG() override;

  AAX_Result Uninitialize() override;
  // The editor's window size in pixels: the open editor's, else the size it opens at;
  // 0 x 0 before the adapter knows an instance.
  AAX_Result GetViewSize(AAX_Point* size) const override;
  // The controls of the parameter show the instance's value of it.
  AAX_Result ParameterUpdated(AAX_CParamID identifier) override;

protected:
  // Binds to the instance Initialize was given; one of another binding gets no editor.
  void CreateViewContents() override;
  // Opens the editor in the container's window (an HWND). One editor per instance:
  // while another adapter's editor is open, this container stays empty.
  void CreateViewContainer() override;
  void DeleteViewContainer() override;

private:
  void CloseEditor();

  IPlugAAX* mPlug = nullptr;
  IPlugAAXView_Interface mView;
};
} // namespace iplug
