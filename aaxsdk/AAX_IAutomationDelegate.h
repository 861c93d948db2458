#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/ACF.h"

// The host's automation of one instance's parameters, asked for beside the
// controller. The effect's own changes and edit gestures reach the host through it;
// the host answers value requests with UpdateParameterNormalizedValue.
class AAX_IAutomationDelegate
{
public:
  virtual AAX_Result PostSetValueRequest(AAX_CParamID identifier, double normalizedValue) = 0;
  virtual AAX_Result PostTouchRequest(AAX_CParamID identifier) = 0;
  virtual AAX_Result PostReleaseRequest(AAX_CParamID identifier) = 0;

protected:
  ~AAX_IAutomationDelegate() = default;
};

// {35ce03db-9487-4a74-a821-45350a75ebb4}, this module's own value.
constexpr acfIID AAX_IID_IAutomationDelegate = {
  0x35CE03DB, 0x9487, 0x4A74, {0xA8, 0x21, 0x45, 0x35, 0x0A, 0x75, 0xEB, 0xB4}};
