/*
 * Builds a ResultError's text from the name and code, for example "AAX_ERROR_UNIMPLEMENTED
 * (-20009)".
 */
#include "aaxsdk/AAX_Exception.h"

#include "aaxsdk/AAX_Errors.h"

namespace AAX::Exception
{
ResultError::ResultError(AAX_Result result)
  : Any(std::string(AAX_ResultName(result)) + " (" + std::to_string(result) + ")")
  , mResult(result)
{
}
} // namespace AAX::Exception
