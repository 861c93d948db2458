/*
 * Lays out the record the host fills for each render call, with one pointer-sized field per
 * member. Each field index is derived from its member's offset, so the descriptor and the render
 * callback agree on it. The private-data member carries the instance pointer back to the render
 * code.
 */
#pragma once

#include "aaxsdk/AAX.h"

#include <cstddef>
#include <cstdint>

class AAX_CEffectParameters;

namespace iplug
{
// What the host keeps in field kPrivateDataField of every instance: the way from a
// render call back to the instance.
struct AAX_SIPlugPrivateData
{
  // Written by IPlugAAX::ResetFieldData and read by the render callback.
  AAX_CEffectParameters* mEffectPtr;
};

// The context record of the binding's components as the host fills it for each
// render call: one pointer per field, in field order.
struct AAX_SIPlugRenderInfo
{
  float* const* mAudioInputs;
  float* const* mAudioOutputs;
  const std::int32_t* mNumSamples;
  const std::int64_t* mClock;
  void* mInputNode;
  void* mOutputNode;
  void* mGlobalNode;
  void* mTransportNode;
  // Takes fields 8 through 22, one per additional input MIDI node.
  void* mAdditionalInputNodes[15];
  // Field 23 follows the 15 node slots.
  AAX_SIPlugPrivateData* mPrivateData;
  void* mMeters;
  const std::uint64_t* mCurrentStateNum;
  float* const* mSideChainInputs;
};

// Every member is one pointer wide, so the offset divided by the pointer size is the member's
// position; with 8-byte pointers mGlobalNode at byte 48 is field 6.
constexpr AAX_CFieldIndex FieldIndexAt(std::size_t offset)
{
  return static_cast<AAX_CFieldIndex>(offset / sizeof(void*));
}

constexpr AAX_CFieldIndex kAudioInputsField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mAudioInputs));
constexpr AAX_CFieldIndex kAudioOutputsField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mAudioOutputs));
constexpr AAX_CFieldIndex kNumSamplesField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mNumSamples));
constexpr AAX_CFieldIndex kClockField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mClock));
constexpr AAX_CFieldIndex kInputNodeField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mInputNode));
constexpr AAX_CFieldIndex kOutputNodeField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mOutputNode));
constexpr AAX_CFieldIndex kGlobalNodeField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mGlobalNode));
constexpr AAX_CFieldIndex kTransportNodeField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mTransportNode));
constexpr AAX_CFieldIndex kFirstAdditionalInputNodeField =
  FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mAdditionalInputNodes));
constexpr AAX_CFieldIndex kPrivateDataField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mPrivateData));
constexpr AAX_CFieldIndex kMetersField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mMeters));
constexpr AAX_CFieldIndex kCurrentStateNumField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mCurrentStateNum));
constexpr AAX_CFieldIndex kSideChainInputsField = FieldIndexAt(offsetof(AAX_SIPlugRenderInfo, mSideChainInputs));

// These checks keep the derived indexes fixed, so moving a member breaks the build instead of the
// host's field order.
static_assert(kGlobalNodeField == 6 && kTransportNodeField == 7 && kFirstAdditionalInputNodeField == 8);
static_assert(kPrivateDataField == 23 && kCurrentStateNumField == 25 && kSideChainInputsField == 26);
// With one 8-byte pointer member, this also requires 8-byte pointers.
static_assert(sizeof(AAX_SIPlugPrivateData) == 8, "the host keeps 8 bytes of private data per instance");
} // namespace iplug
