#pragma once

// A text handed across the module boundary: the side that fills it never owns the
// other side's memory.
class AAX_IString
{
public:
  virtual const char* Get() const = 0;
  virtual void Set(const char* text) = 0;

protected:
  ~AAX_IString() = default;
};
