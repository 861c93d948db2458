#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_Enums.h"
#include "aaxsdk/ACF.h"

class AAX_IString;
struct AAX_SPlugInChunk;

// What a host calls on an effect instance: its life, its parameters by identifier and
// its state chunks. Every operation answers an AAX result; places for answers must
// not be null (AAX_ERROR_NULL_OBJECT), and an identifier that no parameter has answers
// AAX_ERROR_INVALID_PARAMETER_ID.
class AAX_IACFEffectParameters : public IACFUnknown
{
public:
  // `controller` offers AAX_IController and, optionally, AAX_IAutomationDelegate; the
  // instance holds them until Uninitialize.
  virtual AAX_Result Initialize(IACFUnknown* controller) = 0;
  virtual AAX_Result Uninitialize() = 0;

  virtual AAX_Result GetNumberOfParameters(std::int32_t* count) const = 0;
  virtual AAX_Result GetParameterIDFromIndex(std::int32_t index, AAX_IString* identifier) const = 0;
  virtual AAX_Result GetMasterBypassParameter(AAX_IString* identifier) const = 0;
  virtual AAX_Result GetParameterName(AAX_CParamID identifier, AAX_IString* name) const = 0;
  virtual AAX_Result GetParameterIsAutomatable(AAX_CParamID identifier, bool* automatable) const = 0;
  virtual AAX_Result GetParameterNumberOfSteps(AAX_CParamID identifier, std::int32_t* steps) const = 0;
  virtual AAX_Result GetParameterType(AAX_CParamID identifier, AAX_EParameterType* type) const = 0;
  virtual AAX_Result GetParameterDefaultNormalizedValue(AAX_CParamID identifier, double* value) const = 0;
  virtual AAX_Result GetParameterNormalizedValue(AAX_CParamID identifier, double* value) const = 0;
  virtual AAX_Result GetParameterValueString(AAX_CParamID identifier, AAX_IString* text,
                                             std::int32_t maxLength) const = 0;
  // The host's value for a parameter, after its automation or in answer to the
  // effect's own set-value request.
  virtual AAX_Result UpdateParameterNormalizedValue(AAX_CParamID identifier, double value) = 0;
  // How many changes the effect has made that the host should learn of; it grows by one
  // with each.
  virtual AAX_Result GetNumberOfChanges(std::int32_t* changes) const = 0;

  // Asks the instance to initialise `size` bytes of its private data in `field`.
  virtual AAX_Result ResetFieldData(AAX_CFieldIndex field, void* data, std::uint32_t size) = 0;

  virtual AAX_Result GetNumberOfChunks(std::int32_t* count) const = 0;
  virtual AAX_Result GetChunkIDFromIndex(std::int32_t index, AAX_CTypeID* chunkId) const = 0;
  virtual AAX_Result GetChunkSize(AAX_CTypeID chunkId, std::uint32_t* size) = 0;
  // The host's record holds room for GetChunkSize's answer after its header.
  virtual AAX_Result GetChunk(AAX_CTypeID chunkId, AAX_SPlugInChunk* chunk) = 0;
  virtual AAX_Result SetChunk(AAX_CTypeID chunkId, const AAX_SPlugInChunk* chunk) = 0;
  virtual AAX_Result CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) const = 0;

protected:
  ~AAX_IACFEffectParameters() = default;
};

// Later revisions of the host's interface. Everything this module's hosts call is in
// the first; the revisions are answered to a host that asks for them.
class AAX_IACFEffectParameters_V2 : public AAX_IACFEffectParameters
{
protected:
  ~AAX_IACFEffectParameters_V2() = default;
};

class AAX_IACFEffectParameters_V3 : public AAX_IACFEffectParameters_V2
{
protected:
  ~AAX_IACFEffectParameters_V3() = default;
};

class AAX_IACFEffectParameters_V4 : public AAX_IACFEffectParameters_V3
{
protected:
  ~AAX_IACFEffectParameters_V4() = default;
};

// This module's own values.
// {a34b4a69-c7d5-41b5-875b-8c40e286460d}
constexpr acfIID AAX_IID_IACFEffectParameters = {
  0xA34B4A69, 0xC7D5, 0x41B5, {0x87, 0x5B, 0x8C, 0x40, 0xE2, 0x86, 0x46, 0x0D}};
// {5110eb3a-a0b7-45d2-ba38-aa241f81a04c}
constexpr acfIID AAX_IID_IACFEffectParameters_V2 = {
  0x5110EB3A, 0xA0B7, 0x45D2, {0xBA, 0x38, 0xAA, 0x24, 0x1F, 0x81, 0xA0, 0x4C}};
// {54a6b453-c0c2-48c6-a9ba-d64dc0e36198}
constexpr acfIID AAX_IID_IACFEffectParameters_V3 = {
  0x54A6B453, 0xC0C2, 0x48C6, {0xA9, 0xBA, 0xD6, 0x4D, 0xC0, 0xE3, 0x61, 0x98}};
// {5cfed4c9-b37b-4e92-b645-29a8ec0f8073}
constexpr acfIID AAX_IID_IACFEffectParameters_V4 = {
  0x5CFED4C9, 0xB37B, 0x4E92, {0xB6, 0x45, 0x29, 0xA8, 0xEC, 0x0F, 0x80, 0x73}};
