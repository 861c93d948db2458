/*
 * Answers the host's query for the unknown or any of the four parameter-interface revisions with
 * the single V4 pointer, adding one reference.
 */
#include "aaxsdk/AAX_IEffectParameters.h"

ACFRESULT AAX_IEffectParameters::InternalQueryInterface(const acfIID& iid, void** interface)
{
  if (iid == IID_IACFUnknown || iid == AAX_IID_IACFEffectParameters || iid == AAX_IID_IACFEffectParameters_V2 ||
      iid == AAX_IID_IACFEffectParameters_V3 || iid == AAX_IID_IACFEffectParameters_V4)
    return HandOutInterface(static_cast<AAX_IACFEffectParameters_V4*>(this), interface);
  return CACFUnknown::InternalQueryInterface(iid, interface);
}
