#pragma once

#include "aaxsdk/AAX_IACFEffectParameters.h"
#include "aaxsdk/CACFUnknown.h"

// An effect instance as the module hands it to a host: the newest host interface on
// the module's reference count. The host may ask it for any revision of
// AAX_IACFEffectParameters and for the unknown.
class AAX_IEffectParameters : public AAX_IACFEffectParameters_V4, public CACFUnknown
{
public:
  ACF_DECLARE_STANDARD_UNKNOWN()

protected:
  ACFRESULT InternalQueryInterface(const acfIID& iid, void** interface) override;
};
