/*
 * Wraps the effect's description in the host's registration handshake. The host's collection is
 * queried, filled by DescribeAaxEffect, then asked for the definition it built, and every failure
 * becomes a traced, returned result.
 */
#include "aaxsdk/AAX_RegisterPlugin.h"

#include "aaxsdk/AAX_CHostServices.h"
#include "aaxsdk/AAX_CQueriedInterface.h"
#include "aaxsdk/AAX_CheckedResult.h"
#include "aaxsdk/AAX_Exception.h"
#include "aaxsdk/AAX_ICollection.h"

#include <exception>

namespace
{
constexpr const char* kCaughtFormat = "AAXRegisterPlugin exception caught: %s";
}

AAX_Result AAXRegisterPlugin(IACFUnknown* host, IACFPluginDefinition** definition)
{
  if (!definition)
    return ACF_E_POINTER;
  *definition = nullptr;
  try
  {
    // Assigning any result other than AAX_SUCCESS raises it as a ResultError, so the try block
    // ends at the first failed check.
    AAX_CheckedResult result;
    const AAX_CQueriedInterface<AAX_ICollection> collection(host, AAX_IID_ICollection);
    result = collection.Get() ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
    result = DescribeAaxEffect(collection.Get());

    IACFUnknown* definitionSource = collection.Get()->GetIUnknown();
    void* found = nullptr;
    // Only an ACF_OK answer counts, so a failed query always reaches the null check below with
    // found null.
    if (definitionSource && definitionSource->QueryInterface(IID_IACFPluginDefinition, &found) != ACF_OK)
      found = nullptr;
    result = found ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
    *definition = static_cast<IACFPluginDefinition*>(found);
    return AAX_SUCCESS;
  }
  catch (const AAX::Exception::ResultError& error)
  {
    AAX_CHostServices::Trace(AAX_eTracePriority_High, kCaughtFormat, error.what());
    return error.Result();
  }
  catch (const std::exception& error)
  {
    AAX_CHostServices::Trace(AAX_eTracePriority_High, kCaughtFormat, error.what());
    return AAX_ERROR_UNKNOWN_EXCEPTION;
  }
  catch (...)
  {
    AAX_CHostServices::Trace(AAX_eTracePriority_High, kCaughtFormat, "unknown");
    return AAX_ERROR_UNKNOWN_EXCEPTION;
  }
}
