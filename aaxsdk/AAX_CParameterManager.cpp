/*
 * Owns the instance's parameters in a vector and gives each one the automation delegate held at
 * the time: Initialize re-points all the parameters already added, and AddParameter gives a new
 * one the stored delegate. Lookups go by position or by a linear strcmp over the identifiers.
 */
#include "aaxsdk/AAX_CParameterManager.h"

#include <cstring>

void AAX_CParameterManager::Initialize(AAX_IAutomationDelegate* automation)
{
  mAutomation = automation;
  for (const auto& parameter : mParameters)
    parameter->SetAutomationDelegate(automation);
}

void AAX_CParameterManager::AddParameter(std::unique_ptr<AAX_IParameter> parameter)
{
  // A null parameter is dropped without being counted.
  if (!parameter)
    return;
  parameter->SetAutomationDelegate(mAutomation);
  mParameters.push_back(std::move(parameter));
}

void AAX_CParameterManager::RemoveAllParameters() { mParameters.clear(); }

std::int32_t AAX_CParameterManager::NumParameters() const { return static_cast<std::int32_t>(mParameters.size()); }

AAX_IParameter* AAX_CParameterManager::GetParameter(std::int32_t index) const
{
  if (index < 0 || index >= NumParameters())
    return nullptr;
  return mParameters[static_cast<std::size_t>(index)].get();
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID(AAX_CParamID identifier) const
{
  if (!identifier)
    return nullptr;
  for (const auto& parameter : mParameters)
    if (std::strcmp(parameter->Identifier(), identifier) == 0)
      return parameter.get();
  return nullptr;
}
