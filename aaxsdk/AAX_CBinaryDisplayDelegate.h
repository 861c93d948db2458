/*
 * Display delegate for two-state values: any value other than T(false) shows the on text. The
 * limited form cuts that text with AAX_CutText. Both texts are copied into strings, so the
 * caller's character arrays need not outlive the delegate.
 */
#pragma once

#include "aaxsdk/AAX_DisplayText.h"
#include "aaxsdk/AAX_IDisplayDelegate.h"

// One text for off and one for on; a limited text is cut to the limit.
template <typename T> class AAX_CBinaryDisplayDelegate final : public AAX_IDisplayDelegate<T>
{
public:
  AAX_CBinaryDisplayDelegate(const char* falseText, const char* trueText)
    : mFalseText(falseText)
    , mTrueText(trueText)
  {
  }

  std::unique_ptr<AAX_IDisplayDelegate<T>> Clone() const override
  {
    return std::make_unique<AAX_CBinaryDisplayDelegate>(*this);
  }

  bool ValueToString(T value, std::string* text) const override
  {
    *text = value != T(false) ? mTrueText : mFalseText;
    return true;
  }

  bool ValueToStringWithLength(T value, std::int32_t maxLength, std::string* text) const override
  {
    // ValueToString always answers true, so its result is not checked.
    ValueToString(value, text);
    AAX_CutText(*text, maxLength);
    return true;
  }

private:
  std::string mFalseText;
  std::string mTrueText;
};
