/*
 * Keeps one parameter's real value in a std::atomic, so reading and replacing that value are each
 * one atomic step. The taper converts between the value and the host's normalised form in both
 * directions, and the display delegate turns it into text. SetNormalizedValue is the effect's own
 * change and is posted to the automation delegate once it is stored. UpdateNormalizedValue stores
 * the host's value and posts nothing. The automation delegate is not owned and stays null until
 * SetAutomationDelegate gives one.
 */
#pragma once

#include "aaxsdk/AAX_IAutomationDelegate.h"
#include "aaxsdk/AAX_IDisplayDelegate.h"
#include "aaxsdk/AAX_IParameter.h"
#include "aaxsdk/AAX_ITaperDelegate.h"

#include <atomic>
#include <cmath>

// A parameter with a real value of type T, which the taper maps to and from the host's
// normalised 0..1 and the display delegate shows. Normalised values outside 0..1 are
// limited to it; one that is not a number is refused and leaves the value as it was.
// A new parameter is continuous with 128 steps.
template <typename T> class AAX_CParameter final : public AAX_IParameter
{
public:
  AAX_CParameter(AAX_CParamID identifier, const char* name, T defaultValue, const AAX_ITaperDelegate<T>& taper,
                 const AAX_IDisplayDelegate<T>& display, bool automatable)
    : mIdentifier(identifier ? identifier : "")
    , mName(name ? name : "")
    , mTaper(taper.Clone())
    , mDisplay(display.Clone())
    , mDefaultValue(mTaper->ConstrainRealValue(defaultValue))
    , mValue(mDefaultValue)
    , mAutomatable(automatable)
  {
  }

  AAX_CParamID Identifier() const override { return mIdentifier.c_str(); }
  const char* Name() const override { return mName.c_str(); }
  bool Automatable() const override { return mAutomatable; }
  AAX_EParameterType GetType() const override { return mType; }
  void SetType(AAX_EParameterType type) override { mType = type; }
  std::int32_t GetNumberOfSteps() const override { return mSteps; }
  void SetNumberOfSteps(std::int32_t steps) override { mSteps = steps; }

  T GetValue() const { return mValue.load(); }

  // The answer comes from the stored real value, so after clamping and constraint it can differ
  // from the value last set.
  double GetNormalizedValue() const override { return mTaper->RealToNormalized(GetValue()); }
  double GetNormalizedDefaultValue() const override { return mTaper->RealToNormalized(mDefaultValue); }

  void SetNormalizedValue(double normalizedValue) override
  {
    if (!Store(normalizedValue))
      return;
    // The host is sent what was stored, not the argument: for an input of 1.5 it gets the taper's
    // normalised form of the value stored from 1.0.
    if (mAutomation)
      mAutomation->PostSetValueRequest(Identifier(), GetNormalizedValue());
  }

  // Posting nothing here keeps the host's answer to a set-value request from turning into another
  // request.
  void UpdateNormalizedValue(double normalizedValue) override { Store(normalizedValue); }

  bool GetValueString(std::string* text) const override { return mDisplay->ValueToString(GetValue(), text); }
  bool GetValueStringWithLength(std::int32_t maxLength, std::string* text) const override
  {
    return mDisplay->ValueToStringWithLength(GetValue(), maxLength, text);
  }

  void Touch() override
  {
    if (mAutomation)
      mAutomation->PostTouchRequest(Identifier());
  }
  void Release() override
  {
    if (mAutomation)
      mAutomation->PostReleaseRequest(Identifier());
  }
  // Not owned; while it is null, Touch, Release and the post in SetNormalizedValue do nothing.
  void SetAutomationDelegate(AAX_IAutomationDelegate* automation) override { mAutomation = automation; }

private:
  bool Store(double normalizedValue)
  {
    if (std::isnan(normalizedValue))
      return false;
    const double n = normalizedValue < 0.0 ? 0.0 : normalizedValue > 1.0 ? 1.0 : normalizedValue;
    // The clamped value is mapped to a real value, and that result also passes through the taper's
    // constraint before it is stored.
    mValue.store(mTaper->ConstrainRealValue(mTaper->NormalizedToReal(n)));
    return true;
  }

  std::string mIdentifier;
  std::string mName;
  std::unique_ptr<AAX_ITaperDelegate<T>> mTaper;
  std::unique_ptr<AAX_IDisplayDelegate<T>> mDisplay;
  T mDefaultValue;
  std::atomic<T> mValue;
  bool mAutomatable;
  AAX_EParameterType mType = AAX_eParameterType_Continuous;
  std::int32_t mSteps = 128;
  AAX_IAutomationDelegate* mAutomation = nullptr;
};
