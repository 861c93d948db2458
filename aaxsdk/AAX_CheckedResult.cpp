#include "AAX_CheckedResult.h"

#include "AAX_CHostServices.h"
#include "AAX_Enums.h"
#include "AAX_Exception.h"

void AAX_CheckedResult::Check(AAX_Result result)
{
  if (result == AAX_SUCCESS)
    return;
  const AAX::Exception::ResultError error(result);
  AAX_CHostServices::Trace(AAX_eTracePriority_Normal, "AAX_CheckedResult - throwing %s", error.what());
  throw error;
}
