#pragma once

#include "aaxsdk/AAX_CEffectParameters.h"

namespace iplug
{
// The AAX part of a plug-in instance: the interface the AAX host holds, on the
// reference count of the SDK's base. IPlugAAX fills in what the effect does.
class AAX_CIPlugParameters : public AAX_CEffectParameters
{
protected:
  AAX_CIPlugParameters() = default;
};
} // namespace iplug
