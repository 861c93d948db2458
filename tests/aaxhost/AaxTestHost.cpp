/*
 * Answers the module's interface queries from the test host's recording members. It checks the
 * throw and withhold switches before anything else and counts one reference for each interface
 * handed out.
 */
#include "tests/aaxhost/AaxTestHost.h"

#include "aaxsdk/AAX_IAutomationDelegate.h"
#include "aaxsdk/AAX_ICollection.h"
#include "aaxsdk/AAX_IController.h"
#include "aaxsdk/AAX_IHostServices.h"

#include <algorithm>

ACFRESULT AaxTestHost::QueryInterface(const acfIID& iid, void** interface)
{
  // The throw comes before the null check, so even a null out-pointer sees the exception.
  if (mThrowFromQueries)
    throw std::runtime_error("host query failed");
  if (!interface)
    return ACF_E_POINTER;
  *interface = nullptr;
  if (std::find(mWithheld.begin(), mWithheld.end(), iid) != mWithheld.end())
    return ACF_E_NOINTERFACE;

  if (iid == IID_IACFUnknown)
    *interface = static_cast<IACFUnknown*>(this);
  else if (iid == AAX_IID_ICollection)
    *interface = static_cast<AAX_ICollection*>(&mCollection);
  else if (iid == AAX_IID_IHostServices)
    *interface = static_cast<AAX_IHostServices*>(&mHostServices);
  else if (iid == AAX_IID_IController)
    *interface = static_cast<AAX_IController*>(&mController);
  else if (iid == AAX_IID_IAutomationDelegate)
    *interface = static_cast<AAX_IAutomationDelegate*>(&mAutomation);
  else
    return ACF_E_NOINTERFACE;
  AddRef();
  return ACF_OK;
}
