#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_Callbacks.h"
#include "aaxsdk/AAX_Enums.h"
#include "aaxsdk/AAX_StemFormats.h"

class AAX_IPropertyMap;

// The host's record of one processing component: which field of the component's
// context the host fills with what, its auxiliary stems, its render callback and its
// properties. Every registration answers an AAX result.
class AAX_IComponentDescriptor
{
public:
  virtual AAX_Result AddAudioIn(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddAudioOut(AAX_CFieldIndex field) = 0;
  // The number of frames of the render call.
  virtual AAX_Result AddAudioBufferLength(AAX_CFieldIndex field) = 0;
  // The host's sample clock at the start of the render call.
  virtual AAX_Result AddClock(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddSideChainIn(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddAuxOutputStem(AAX_EStemFormat stemFormat, const char* name) = 0;
  virtual AAX_Result AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* meterIds, std::uint32_t meterCount) = 0;
  virtual AAX_Result AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType nodeType, const char* name,
                                 std::uint32_t channelMask) = 0;
  // Per-instance memory of `dataSize` bytes that the host keeps for the effect and
  // asks it to initialise (AAX_IACFEffectParameters::ResetFieldData).
  virtual AAX_Result AddPrivateData(AAX_CFieldIndex field, std::int32_t dataSize, std::uint32_t options) = 0;
  // A port carrying packets of `packetSize` bytes that the effect posts through
  // AAX_IController::PostPacket.
  virtual AAX_Result AddDataInPort(AAX_CFieldIndex field, std::uint32_t packetSize, AAX_EDataInPortType portType) = 0;

  // Null when the host gives none.
  virtual AAX_IPropertyMap* NewPropertyMap() = 0;
  virtual AAX_Result AddProcessProc_Native(AAX_CProcessProc processProc, AAX_IPropertyMap* properties,
                                           AAX_CInstanceInitProc instanceInitProc = nullptr,
                                           AAX_CBackgroundProc backgroundProc = nullptr) = 0;

protected:
  ~AAX_IComponentDescriptor() = default;
};
