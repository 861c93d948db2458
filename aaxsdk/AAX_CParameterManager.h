#pragma once

#include "aaxsdk/AAX_IParameter.h"

#include <memory>
#include <vector>

class AAX_IAutomationDelegate;

// The parameters of one instance in the order they were added. Lookups allocate
// nothing, so the audio thread may make them.
class AAX_CParameterManager
{
public:
  // Gives the host's automation (may be null) to the parameters present and to every
  // one added later.
  void Initialize(AAX_IAutomationDelegate* automation);
  void AddParameter(std::unique_ptr<AAX_IParameter> parameter);
  void RemoveAllParameters();

  std::int32_t NumParameters() const;
  // Null outside 0 .. NumParameters() - 1.
  AAX_IParameter* GetParameter(std::int32_t index) const;
  // The first parameter added under `identifier`; null when none or for a null text.
  AAX_IParameter* GetParameterByID(AAX_CParamID identifier) const;

private:
  std::vector<std::unique_ptr<AAX_IParameter>> mParameters;
  AAX_IAutomationDelegate* mAutomation = nullptr;
};
