#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_Properties.h"

// The host's record of one component's properties, filled in the order of the calls.
class AAX_IPropertyMap
{
public:
  virtual AAX_Result AddProperty(AAX_EProperty property, AAX_CPropertyValue value) = 0;

protected:
  ~AAX_IPropertyMap() = default;
};
