#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_Enums.h"

#include <string>

class AAX_IAutomationDelegate;

// One parameter as the AAX side of the effect keeps it. The value may be read on the
// audio thread while a host thread writes it; each is one whole atomic value.
class AAX_IParameter
{
public:
  virtual ~AAX_IParameter() = default;

  virtual AAX_CParamID Identifier() const = 0;
  virtual const char* Name() const = 0;
  virtual bool Automatable() const = 0;
  virtual AAX_EParameterType GetType() const = 0;
  virtual void SetType(AAX_EParameterType type) = 0;
  virtual std::int32_t GetNumberOfSteps() const = 0;
  virtual void SetNumberOfSteps(std::int32_t steps) = 0;

  virtual double GetNormalizedValue() const = 0;
  virtual double GetNormalizedDefaultValue() const = 0;
  // The effect's own change: stored, then passed on to the host's automation.
  virtual void SetNormalizedValue(double normalizedValue) = 0;
  // A change that comes from the host: stored only.
  virtual void UpdateNormalizedValue(double normalizedValue) = 0;

  virtual bool GetValueString(std::string* text) const = 0;
  virtual bool GetValueStringWithLength(std::int32_t maxLength, std::string* text) const = 0;

  // The effect's edit gesture on the parameter begins and ends.
  virtual void Touch() = 0;
  virtual void Release() = 0;
  virtual void SetAutomationDelegate(AAX_IAutomationDelegate* automation) = 0;
};
