#pragma once

#include "aaxsdk/AAX_IDisplayDelegate.h"

// Appends a unit to the text of another display delegate. A limited text holds the
// unit only when it fits whole after the limited text of the inner delegate.
template <typename T> class AAX_CUnitDisplayDelegateDecorator final : public AAX_IDisplayDelegate<T>
{
public:
  AAX_CUnitDisplayDelegateDecorator(const AAX_IDisplayDelegate<T>& inner, const char* unit)
    : mInner(inner.Clone())
    , mUnit(unit)
  {
  }
  AAX_CUnitDisplayDelegateDecorator(const AAX_CUnitDisplayDelegateDecorator& other)
    : mInner(other.mInner->Clone())
    , mUnit(other.mUnit)
  {
  }

  std::unique_ptr<AAX_IDisplayDelegate<T>> Clone() const override
  {
    return std::make_unique<AAX_CUnitDisplayDelegateDecorator>(*this);
  }

  bool ValueToString(T value, std::string* text) const override
  {
    const bool converted = mInner->ValueToString(value, text);
    text->append(mUnit);
    return converted;
  }

  bool ValueToStringWithLength(T value, std::int32_t maxLength, std::string* text) const override
  {
    const bool converted = mInner->ValueToStringWithLength(value, maxLength, text);
    if (static_cast<std::int64_t>(text->size() + mUnit.size()) <= maxLength)
      text->append(mUnit);
    return converted;
  }

private:
  std::unique_ptr<AAX_IDisplayDelegate<T>> mInner;
  std::string mUnit;
};
