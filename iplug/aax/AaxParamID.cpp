/*
 * Converts between parameter indexes and their one-based decimal AAX identifiers.
 */
#include "iplug/aax/AaxParamID.h"

#include <cstdio>
#include <cstdlib>

namespace iplug
{
std::string AaxParamID(std::int32_t paramIdx)
{
  char text[16];
  std::snprintf(text, sizeof(text), "%i", static_cast<int>(paramIdx + 1));
  return text;
}

std::int32_t ParamIndexFromAaxID(AAX_CParamID identifier)
{
  if (!identifier)
    return -1;
  // strtoll reads only the leading digits: "12x" gives index 11, and text without digits gives 0
  // and so -1.
  const long long number = std::strtoll(identifier, nullptr, 10);
  return number >= 1 && number <= 0x7FFFFFFF ? static_cast<std::int32_t>(number - 1) : -1;
}
} // namespace iplug
