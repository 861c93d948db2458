#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_GUITypes.h"
#include "aaxsdk/ACF.h"

class AAX_IViewContainer;

// What a host calls on an effect's editor.
class AAX_IACFEffectGUI : public IACFUnknown
{
public:
  // `effectParameters` is the instance the editor belongs to, as the host holds it.
  virtual AAX_Result Initialize(IACFUnknown* effectParameters) = 0;
  virtual AAX_Result Uninitialize() = 0;
  // The host's window opens (a container) or closes (null).
  virtual AAX_Result SetViewContainer(AAX_IViewContainer* container) = 0;
  virtual AAX_Result GetViewSize(AAX_Point* size) const = 0;
  // The parameter's value changed (user-interface thread): the editor shows the new one.
  virtual AAX_Result ParameterUpdated(AAX_CParamID identifier) = 0;

protected:
  ~AAX_IACFEffectGUI() = default;
};

// {ddc27b65-ee6b-4347-90f3-a903f402ea31}, this module's own value.
constexpr acfIID AAX_IID_IACFEffectGUI = {0xDDC27B65, 0xEE6B, 0x4347, {0x90, 0xF3, 0xA9, 0x03, 0xF4, 0x02, 0xEA, 0x31}};
