#pragma once

#include "AAX_Errors.h"
#include "AAX_IViewContainer.h"

#include <string>
#include <utility>
#include <vector>

// A host's editor window without a window: answers the modifiers it is given, takes presses only
// when told to, and keeps the presses offered to it.
class StubViewContainer final : public AAX_IViewContainer
{
public:
  void* GetPtr() override { return nullptr; }
  AAX_Result GetModifiers(std::uint32_t* modifiers) override
  {
    if (!modifiers)
      return AAX_ERROR_NULL_OBJECT;
    *modifiers = mModifiers;
    return AAX_SUCCESS;
  }
  AAX_Result HandleParameterMouseDown(AAX_CParamID identifier, std::uint32_t modifiers) override
  {
    mPresses.emplace_back(identifier ? identifier : "", modifiers);
    return mTakesPresses ? AAX_SUCCESS : AAX_ERROR_UNIMPLEMENTED;
  }

  void SetModifiers(std::uint32_t modifiers) { mModifiers = modifiers; }
  void TakePresses(bool takes) { mTakesPresses = takes; }
  const std::vector<std::pair<std::string, std::uint32_t>>& Presses() const { return mPresses; }

private:
  std::uint32_t mModifiers = 0;
  bool mTakesPresses = false;
  std::vector<std::pair<std::string, std::uint32_t>> mPresses;
};
