#pragma once

#include "aaxsdk/AAX_CEffectParameters.h"

class AAX_ICollection;

// A small effect to drive the AAX layer with: a master bypass and one percentage
// parameter "1" (0 to 100, default 50), whose changes post a packet with the change
// count to context field kTestStatePort.
class TestEffectParameters final : public AAX_CEffectParameters
{
public:
  static constexpr AAX_CFieldIndex kTestStatePort = 2;
  static AAX_IEffectParameters* Create();

  AAX_CParameterManager& Parameters() { return mParameterManager; }
  AAX_IController* HostController() const { return Controller(); }

private:
  AAX_Result EffectInit() override;
};

// Registers one effect, "Test Effect" with one mono component and the creation
// procedure of TestEffectParameters, every step checked with AAX_CheckedResult.
AAX_Result DescribeTestEffect(AAX_ICollection* collection);
