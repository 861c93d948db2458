/*
 * Records each automation request the instance posts, in order, and always answers success; a null
 * identifier is kept as an empty string.
 */
#include "tests/aaxhost/RecordingAutomation.h"

#include "aaxsdk/AAX_Errors.h"

AAX_Result RecordingAutomation::PostSetValueRequest(AAX_CParamID identifier, double normalizedValue)
{
  mRequests.push_back({Kind::SetValue, identifier ? identifier : "", normalizedValue});
  return AAX_SUCCESS;
}

AAX_Result RecordingAutomation::PostTouchRequest(AAX_CParamID identifier)
{
  mRequests.push_back({Kind::Touch, identifier ? identifier : ""});
  return AAX_SUCCESS;
}

AAX_Result RecordingAutomation::PostReleaseRequest(AAX_CParamID identifier)
{
  mRequests.push_back({Kind::Release, identifier ? identifier : ""});
  return AAX_SUCCESS;
}
