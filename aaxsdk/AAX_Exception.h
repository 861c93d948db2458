#pragma once

#include "aaxsdk/AAX.h"

#include <stdexcept>
#include <string>

namespace AAX::Exception
{
// Every exception the module's AAX layer raises.
class Any : public std::runtime_error
{
public:
  explicit Any(const std::string& what)
    : std::runtime_error(what)
  {
  }
  std::string What() const { return what(); }
};

// A failed AAX call; its text is the result's name followed by its code in
// parentheses, "AAX_ERROR_NULL_OBJECT (-20004)".
class ResultError : public Any
{
public:
  explicit ResultError(AAX_Result result);
  AAX_Result Result() const { return mResult; }

private:
  AAX_Result mResult;
};
} // namespace AAX::Exception
