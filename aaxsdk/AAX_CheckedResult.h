#pragma once

#include "aaxsdk/AAX_Errors.h"

// Holds AAX_SUCCESS or raises: every failing result it is given is traced through the
// host's services as "AAX_CheckedResult - throwing %s" and thrown as
// AAX::Exception::ResultError, so a chain of registrations stops at the first
// failure.
class AAX_CheckedResult
{
public:
  AAX_CheckedResult() = default;
  AAX_CheckedResult(AAX_Result result) { Check(result); }
  AAX_CheckedResult& operator=(AAX_Result result)
  {
    Check(result);
    return *this;
  }
  operator AAX_Result() const { return AAX_SUCCESS; }

private:
  static void Check(AAX_Result result);
};
