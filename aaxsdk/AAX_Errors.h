#pragma once

#include "aaxsdk/AAX.h"

constexpr AAX_Result AAX_SUCCESS = 0;
constexpr AAX_Result AAX_ERROR_INVALID_PARAMETER_ID = -20001;
constexpr AAX_Result AAX_ERROR_NULL_OBJECT = -20004; // a missing object or a null place for an answer
constexpr AAX_Result AAX_ERROR_INVALID_CHUNK_INDEX = -20006;
constexpr AAX_Result AAX_ERROR_INVALID_CHUNK_ID = -20007;
constexpr AAX_Result AAX_ERROR_UNIMPLEMENTED = -20009;
constexpr AAX_Result AAX_ERROR_UNKNOWN_EXCEPTION = -20042;

// The constant's name of a result above, or "unknown result" for any other value.
const char* AAX_ResultName(AAX_Result result);
