/*
 * Performs the check behind AAX_CheckedResult.
 */
#include "aaxsdk/AAX_CheckedResult.h"

#include "aaxsdk/AAX_CHostServices.h"
#include "aaxsdk/AAX_Enums.h"
#include "aaxsdk/AAX_Exception.h"

void AAX_CheckedResult::Check(AAX_Result result)
{
  if (result == AAX_SUCCESS)
    return;
  // The exception is built before the trace so the trace shows its name-and-code text.
  const AAX::Exception::ResultError error(result);
  AAX_CHostServices::Trace(AAX_eTracePriority_Normal, "AAX_CheckedResult - throwing %s", error.what());
  throw error;
}
