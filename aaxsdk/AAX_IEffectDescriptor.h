#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_Callbacks.h"

class AAX_IComponentDescriptor;

// The host's record of one effect: its names, categories, creation procedures and
// components.
class AAX_IEffectDescriptor
{
public:
  virtual AAX_Result AddName(const char* name) = 0;
  virtual AAX_Result AddCategory(std::uint32_t category) = 0;
  virtual AAX_Result AddProcPtr(AAX_CProcPtr procPtr, AAX_CProcPtrID procId) = 0;
  // Null when the host gives none. The descriptor stays the host's; AddComponent adds
  // it, finished, to this effect.
  virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
  virtual AAX_Result AddComponent(AAX_IComponentDescriptor* component) = 0;

protected:
  ~AAX_IEffectDescriptor() = default;
};
