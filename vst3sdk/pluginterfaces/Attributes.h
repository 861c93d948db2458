/*
 * Declares the key-value attribute list interface. Values are stored and fetched by a text key as
 * 64-bit integers, doubles, 16-bit strings or binary blocks. Each getter writes its result through
 * a pointer and answers a result code.
 */
#pragma once

#include "vst3sdk/pluginterfaces/FUnknown.h"
#include "vst3sdk/pluginterfaces/VstTypes.h"

namespace Steinberg::Vst
{
// Named values a message or a host's channel context carries.
class IAttributeList : public FUnknown
{
public:
  using AttrID = const char*;

  virtual tresult PLUGIN_API setInt(AttrID id, int64 value) = 0;
  virtual tresult PLUGIN_API getInt(AttrID id, int64* value) = 0;
  virtual tresult PLUGIN_API setFloat(AttrID id, double value) = 0;
  virtual tresult PLUGIN_API getFloat(AttrID id, double* value) = 0;
  virtual tresult PLUGIN_API setString(AttrID id, const TChar* string) = 0;
  // sizeInBytes is the byte size of the caller's buffer, not a count of characters.
  virtual tresult PLUGIN_API getString(AttrID id, TChar* string, uint32 sizeInBytes) = 0;
  virtual tresult PLUGIN_API setBinary(AttrID id, const void* data, uint32 sizeInBytes) = 0;
  // The binary getter hands out a pointer and a size rather than copying into a buffer the caller
  // provides.
  virtual tresult PLUGIN_API getBinary(AttrID id, const void** data, uint32* sizeInBytes) = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IAttributeList, 0x1E5F0AEB, 0xCC7F4533, 0xA2544011, 0x38AD5EE4)
} // namespace Steinberg::Vst
