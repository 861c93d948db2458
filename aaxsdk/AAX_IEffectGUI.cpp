/*
 * Answers the editor's interface for IACFUnknown and for AAX_IID_IACFEffectGUI, and passes any
 * other id to CACFUnknown.
 */
#include "aaxsdk/AAX_IEffectGUI.h"

ACFRESULT AAX_IEffectGUI::InternalQueryInterface(const acfIID& iid, void** interface)
{
  if (iid == IID_IACFUnknown || iid == AAX_IID_IACFEffectGUI)
    return HandOutInterface(static_cast<AAX_IACFEffectGUI*>(this), interface);
  return CACFUnknown::InternalQueryInterface(iid, interface);
}
