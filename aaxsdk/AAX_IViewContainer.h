#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_GUITypes.h"

// The host's window for an effect's editor, given to AAX_IACFEffectGUI::SetViewContainer.
class AAX_IViewContainer
{
public:
  // What GetPtr holds (AAX_EViewContainer_Type).
  virtual std::int32_t GetType() = 0;
  // The native parent window: an HWND on Windows.
  virtual void* GetPtr() = 0;
  // The modifier keys the host sees held (AAX_EModifiers bits).
  virtual AAX_Result GetModifiers(std::uint32_t* modifiers) = 0;
  // The editor changed its size: the host's window follows.
  virtual AAX_Result SetViewSize(const AAX_Point& size) = 0;
  // Offers a press on a parameter's control to the host first. AAX_SUCCESS: the host
  // took it and the editor ignores the press; any other result leaves it to the editor.
  virtual AAX_Result HandleParameterMouseDown(AAX_CParamID identifier, std::uint32_t modifiers) = 0;

protected:
  ~AAX_IViewContainer() = default;
};
