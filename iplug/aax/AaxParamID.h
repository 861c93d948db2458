#pragma once

#include "aaxsdk/AAX.h"

#include <cstdint>
#include <string>

namespace iplug
{
// A parameter's AAX identifier: its index plus one as decimal text ("1" for index 0),
// so that the master bypass's identifier stays apart from every parameter's.
std::string AaxParamID(std::int32_t paramIdx);
// The parameter index an AAX identifier names; -1 for none (the master bypass, a
// text without a number of 1 or more, null).
std::int32_t ParamIndexFromAaxID(AAX_CParamID identifier);
} // namespace iplug
