#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Turns a parameter's real value of type T into the text a host shows. The limited
// form answers at most `maxLength` characters (none when it is 0 or less).
template <typename T> class AAX_IDisplayDelegate
{
public:
  virtual ~AAX_IDisplayDelegate() = default;
  virtual std::unique_ptr<AAX_IDisplayDelegate> Clone() const = 0;
  virtual bool ValueToString(T value, std::string* text) const = 0;
  virtual bool ValueToStringWithLength(T value, std::int32_t maxLength, std::string* text) const = 0;
};
