/*
 * Implements the module's C exports, and every one of them runs its work inside
 * AnswerWithoutEscape. Registration is handed to AAXRegisterPlugin. Startup and shutdown pass the
 * host's unknown, or null, to AAX_CHostServices::Set. Unloading depends on the count of live
 * objects.
 */
#include "aaxsdk/AAX_Exports.h"

#include "aaxsdk/AAX_CHostServices.h"
#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_RegisterPlugin.h"
#include "aaxsdk/CACFUnknown.h"

namespace
{
// No exception may reach the host: one that would leave an export is answered with
// ACF_E_UNEXPECTED.
template <typename Body> ACFRESULT AnswerWithoutEscape(Body body)
{
  try
  {
    return body();
  }
  catch (...)
  {
    // Every exception, of any type, ends here with this one code; its kind and text are lost.
    return ACF_E_UNEXPECTED;
  }
}
} // namespace

ACFRESULT ACFRegisterPlugin(IACFUnknown* host, IACFPluginDefinition** definition)
{
  return AnswerWithoutEscape([&] { return AAXRegisterPlugin(host, definition); });
}

ACFRESULT ACFRegisterComponent(IACFUnknown*, acfUInt32, IACFUnknown** component)
{
  return AnswerWithoutEscape(
    [&]
    {
      if (component)
        *component = nullptr;
      return ACF_OK;
    });
}

ACFRESULT ACFGetClassFactory(IACFUnknown*, const acfCLSID&, const acfIID&, void** factory)
{
  return AnswerWithoutEscape(
    [&]
    {
      if (factory)
        *factory = nullptr;
      // The output is cleared first, so the host is not left with an uninitialised pointer even
      // though the call fails.
      return AAX_ERROR_UNIMPLEMENTED;
    });
}

ACFRESULT ACFGetSDKVersion(acfUInt64* version)
{
  return AnswerWithoutEscape(
    [&]
    {
      // A null place answers ACF_E_POINTER and nothing is written.
      if (!version)
        return ACF_E_POINTER;
      *version = AAX_SDK_VERSION;
      return ACF_OK;
    });
}

ACFRESULT ACFCanUnloadNow(IACFUnknown*)
{
  // The count itself is the answer: 3 live objects answers 3, which is not ACF_OK, and only 0
  // allows unloading.
  return AnswerWithoutEscape([] { return static_cast<ACFRESULT>(CACFUnknown::LiveObjectCount()); });
}

ACFRESULT ACFStartup(IACFUnknown* host)
{
  return AnswerWithoutEscape(
    [&]
    {
      AAX_CHostServices::Set(host);
      return ACF_OK;
    });
}

ACFRESULT ACFShutdown(IACFUnknown*)
{
  return AnswerWithoutEscape(
    [&]
    {
      AAX_CHostServices::Set(nullptr);
      return ACF_OK;
    });
}
