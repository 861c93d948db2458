/*
 * Describes one AAX component by filling the fields of AAX_SIPlugRenderInfo: MIDI and transport
 * nodes, 15 extra input nodes, audio, clock, meters, optional side chain, auxiliary stems, private
 * data and a state port. It then builds a property map and adds the native render callback. Every
 * result goes into an AAX_CheckedResult, which raises on a failing result, so the function either
 * finishes with AAX_SUCCESS or throws. Unwanted nodes get placeholder private data, so the fields
 * still sit where the render record expects them.
 */
#include "aaxsdk/AAX_CHostServices.h"
#include "aaxsdk/AAX_CheckedResult.h"
#include "aaxsdk/AAX_IComponentDescriptor.h"
#include "aaxsdk/AAX_IEffectDescriptor.h"
#include "aaxsdk/AAX_IPropertyMap.h"
#include "iplug/aax/AaxComponentSetup.h"
#include "iplug/aax/AaxRenderContext.h"
#include "iplug/aax/IPlugAAX.h"

#include <algorithm>

namespace iplug
{
namespace
{
// Fields the host fills for every component, whether or not it is used: an unused
// node keeps its place as a few bytes of private data.
constexpr std::int32_t kPlaceholderSize = 4;
// One field per slot of mAdditionalInputNodes.
constexpr AAX_CFieldIndex kAdditionalInputNodeFields = 15;
static_assert(kAdditionalInputNodeFields == kMaxAdditionalMIDINodes);

// Fills the field either way: with a MIDI node when wanted, else with kPlaceholderSize bytes of
// private data.
AAX_Result AddNodeOrPlaceholder(AAX_IComponentDescriptor& component, AAX_CFieldIndex field, bool wanted,
                                AAX_EMIDINodeType nodeType, const char* name, std::uint32_t mask)
{
  return wanted ? component.AddMIDINode(field, nodeType, name, mask)
                : component.AddPrivateData(field, kPlaceholderSize, AAX_ePrivateDataOptions_DefaultOptions);
}
} // namespace

AAX_Result DescribeAaxComponent(AAX_IEffectDescriptor* effect, const AaxComponentSetup& setupInfo)
{
  AAX_CheckedResult result;
  AAX_IComponentDescriptor* component = effect ? effect->NewComponentDescriptor() : nullptr;
  // A null component makes this assignment raise, so the dereferences below never see null.
  result = component ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;

  result = AddNodeOrPlaceholder(*component, kGlobalNodeField, setupInfo.mGlobalMidiWanted, AAX_eMIDINodeType_Global,
                                setupInfo.mGlobalMidiName, setupInfo.mGlobalMidiMask);
  result = AddNodeOrPlaceholder(*component, kInputNodeField, setupInfo.mInputMidiWanted, AAX_eMIDINodeType_LocalInput,
                                setupInfo.mInputMidiName, setupInfo.mInputMidiMask);
  result = AddNodeOrPlaceholder(*component, kOutputNodeField, setupInfo.mOutputMidiWanted,
                                AAX_eMIDINodeType_LocalOutput, setupInfo.mOutputMidiName, setupInfo.mOutputMidiMask);
  result = AddNodeOrPlaceholder(*component, kTransportNodeField, setupInfo.mTransportWanted,
                                AAX_eMIDINodeType_Transport, "Transport", 0xFFFF);

  // Counts above 15 are also held to 15 by the loop bound below.
  AAX_ASSERT(setupInfo.mNumAdditionalInputMIDINodes <= kMaxAdditionalMIDINodes);
  // All 15 fields are filled, and the first mNumAdditionalInputMIDINodes get real nodes: a count
  // of 2 gives nodes in fields 8 and 9 and placeholders in 10 to 22. They use the main input's
  // name and mask.
  for (AAX_CFieldIndex k = 0; k < kAdditionalInputNodeFields; ++k)
    result =
      AddNodeOrPlaceholder(*component, kFirstAdditionalInputNodeField + k, k < setupInfo.mNumAdditionalInputMIDINodes,
                           AAX_eMIDINodeType_LocalInput, setupInfo.mInputMidiName, setupInfo.mInputMidiMask);

  result = component->AddAudioIn(kAudioInputsField);
  result = component->AddAudioOut(kAudioOutputsField);
  result = component->AddAudioBufferLength(kNumSamplesField);
  result = component->AddClock(kClockField);

  // A meter count of 0 or less leaves a placeholder in the meters field.
  if (setupInfo.mMeterCount > 0)
    result = component->AddMeters(kMetersField, setupInfo.mMeterIds, static_cast<std::uint32_t>(setupInfo.mMeterCount));
  else
    result = component->AddPrivateData(kMetersField, kPlaceholderSize, AAX_ePrivateDataOptions_DefaultOptions);

  // The side-chain field is described only when a side chain is wanted.
  if (setupInfo.mSideChainWanted)
    result = component->AddSideChainIn(kSideChainInputsField);

  AAX_ASSERT(setupInfo.mNumAuxOutputStems <= kMaxAuxOutputStems);
  // A negative count becomes 0 and one above 32 becomes 32, so the loop stays inside both 32-entry
  // arrays.
  const std::int32_t auxStems = std::clamp(setupInfo.mNumAuxOutputStems, 0, kMaxAuxOutputStems);
  for (std::int32_t k = 0; k < auxStems; ++k)
    result = component->AddAuxOutputStem(static_cast<AAX_EStemFormat>(setupInfo.mAuxStemFormats[k]),
                                         setupInfo.mAuxStemNames[k].c_str());

  // Room for the instance pointer that IPlugAAX::ResetFieldData writes and the render callback
  // reads back.
  result =
    component->AddPrivateData(kPrivateDataField, sizeof(AAX_SIPlugPrivateData), AAX_ePrivateDataOptions_DefaultOptions);
  result = component->AddDataInPort(kCurrentStateNumField, sizeof(std::uint64_t), AAX_eDataInPortType_Buffered);

  AAX_IPropertyMap* properties = component->NewPropertyMap();
  // A null map raises here, before the first use below.
  result = properties ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
  if (setupInfo.mHostEditorFlag)
    result = properties->AddProperty(AAX_eProperty_UsesClientGUI, 1);
  // Hybrid formats come as a pair; when only one is given, neither property is added.
  AAX_ASSERT((AAX_eStemFormat_None != setupInfo.mHybridInputStemFormat) ==
             (AAX_eStemFormat_None != setupInfo.mHybridOutputStemFormat));
  if (setupInfo.mHybridInputStemFormat != AAX_eStemFormat_None &&
      setupInfo.mHybridOutputStemFormat != AAX_eStemFormat_None)
  {
    result = properties->AddProperty(AAX_eProperty_HybridInputStemFormat, setupInfo.mHybridInputStemFormat);
    result = properties->AddProperty(AAX_eProperty_HybridOutputStemFormat, setupInfo.mHybridOutputStemFormat);
  }
  if (setupInfo.mSideChainWanted)
    result = properties->AddProperty(AAX_eProperty_SupportsSideChainInput, 1);
  result = properties->AddProperty(AAX_eProperty_LatencyContribution, setupInfo.mReportedLatency);
  result = properties->AddProperty(AAX_eProperty_InputStemFormat, setupInfo.mMainInputStem);
  result = properties->AddProperty(AAX_eProperty_OutputStemFormat, setupInfo.mMainOutputStem);
  result = properties->AddProperty(AAX_eProperty_CanBypass, setupInfo.mBypassable ? 1 : 0);
  result = properties->AddProperty(AAX_eProperty_Constraint_AlwaysProcess, 1);
  if (setupInfo.mTransportWanted)
    result = properties->AddProperty(AAX_eProperty_UsesTransport, 1);
  result = properties->AddProperty(AAX_eProperty_ManufacturerID, static_cast<AAX_CPropertyValue>(setupInfo.mMakerId));
  result = properties->AddProperty(AAX_eProperty_ProductID, static_cast<AAX_CPropertyValue>(setupInfo.mProductId));
  result =
    properties->AddProperty(AAX_eProperty_PlugInID_Native, static_cast<AAX_CPropertyValue>(setupInfo.mNativeTypeId));
  // The AudioSuite identifier is added only when one was given.
  if (setupInfo.mAudioSuiteTypeId != kAaxCodeNone)
    result = properties->AddProperty(AAX_eProperty_PlugInID_AudioSuite,
                                     static_cast<AAX_CPropertyValue>(setupInfo.mAudioSuiteTypeId));
  if (!setupInfo.mMultiMonoAllowed)
    result = properties->AddProperty(AAX_eProperty_Constraint_MultiMonoSupport, 0);

  // Every instance of this component renders through the one static callback, which finds its
  // instance through the private-data field.
  result = component->AddProcessProc_Native(&IPlugAAX::AAXRenderCallback, properties);
  result = effect->AddComponent(component);
  // Reached only when no step raised.
  return AAX_SUCCESS;
}
} // namespace iplug
