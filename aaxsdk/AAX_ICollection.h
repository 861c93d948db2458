#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/ACF.h"

class AAX_IEffectDescriptor;

// The host's collection that a registration fills, asked for on the host's unknown
// at ACFRegisterPlugin and valid until that call returns.
class AAX_ICollection
{
public:
  // Null when the host gives none. The descriptor stays the host's.
  virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
  virtual AAX_Result AddEffect(const char* effectId, AAX_IEffectDescriptor* effect) = 0;
  virtual AAX_Result SetManufacturerName(const char* name) = 0;
  virtual AAX_Result AddPackageName(const char* name) = 0;
  virtual AAX_Result SetPackageVersion(std::uint32_t version) = 0;
  // Where the host's plug-in definition (IID_IACFPluginDefinition) is asked for once
  // the description succeeded; null when there is none.
  virtual IACFUnknown* GetIUnknown() = 0;

protected:
  ~AAX_ICollection() = default;
};

// {8a12b01e-b6eb-43da-9a3c-10c3088d859d}, this module's own value.
constexpr acfIID AAX_IID_ICollection = {0x8A12B01E, 0xB6EB, 0x43DA, {0x9A, 0x3C, 0x10, 0xC3, 0x08, 0x8D, 0x85, 0x9D}};
