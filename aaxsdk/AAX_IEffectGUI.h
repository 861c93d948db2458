#pragma once

#include "aaxsdk/AAX_IACFEffectGUI.h"
#include "aaxsdk/CACFUnknown.h"

// An editor as the module hands it to a host, on the module's reference count.
class AAX_IEffectGUI : public AAX_IACFEffectGUI, public CACFUnknown
{
public:
  ACF_DECLARE_STANDARD_UNKNOWN()

protected:
  ACFRESULT InternalQueryInterface(const acfIID& iid, void** interface) override;
};
