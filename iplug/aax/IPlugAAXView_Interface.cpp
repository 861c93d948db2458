#include "iplug/aax/IPlugAAXView_Interface.h"

#include "aaxsdk/AAX_Enums.h"
#include "aaxsdk/AAX_Errors.h"
#include "iplug/aax/AaxParamID.h"

namespace iplug
{
bool IPlugAAXView_Interface::HostTakesParamPress(int paramIdx, const IMouseMod& mod)
{
  if (!mViewContainer)
    return false;
  std::uint32_t modifiers = GetAAXModifiersFromIMouseMod(mod);
  // The host may know of keys our window did not see (a modifier held before the
  // pointer entered it); a host that cannot tell adds nothing.
  std::uint32_t hostModifiers = 0;
  if (mViewContainer->GetModifiers(&hostModifiers) == AAX_SUCCESS)
    modifiers |= hostModifiers;
  return mViewContainer->HandleParameterMouseDown(AaxParamID(paramIdx).c_str(), modifiers) == AAX_SUCCESS;
}

void IPlugAAXView_Interface::ResizeHostView(int windowWidth, int windowHeight)
{
  if (mViewContainer)
    mViewContainer->SetViewSize({static_cast<float>(windowHeight), static_cast<float>(windowWidth)});
}

std::uint32_t IPlugAAXView_Interface::GetAAXModifiersFromIMouseMod(const IMouseMod& mod)
{
  std::uint32_t modifiers = 0;
  if (mod.S)
    modifiers |= AAX_eModifiers_Shift;
  if (mod.A)
    modifiers |= AAX_eModifiers_Alt;
  if (mod.C)
    modifiers |= AAX_eModifiers_Control;
  if (mod.R)
    modifiers |= AAX_eModifiers_SecondaryButton;
  return modifiers;
}
} // namespace iplug
