/*
 * Declares a component descriptor that keeps what an effect registers on it in vectors, so a test
 * host can read back the context fields, auxiliary output stems and render callbacks through the
 * const accessors. It holds references to a RecordingCollection and an AaxCallLog, so both must
 * outlive it. NewPropertyMap hands out a property map that a later AddProcessProc_Native call can
 * take, and ProcessProc stores that map as a const RecordingPropertyMap pointer.
 */
#pragma once

#include "aaxsdk/AAX_IComponentDescriptor.h"
#include "tests/aaxhost/AaxCallLog.h"

#include <string>
#include <vector>

class RecordingCollection;
class RecordingPropertyMap;

// A host's component descriptor: its context fields, auxiliary stems and render
// callback as a render host needs them (failed registrations are logged only).
class RecordingComponentDescriptor final : public AAX_IComponentDescriptor
{
public:
  // One tag for each Add method that defines a context field, so a stored ContextField tells which
  // call created it.
  enum class FieldKind
  {
    AudioIn,
    AudioOut,
    AudioBufferLength,
    Clock,
    SideChainIn,
    Meters,
    MIDINode,
    PrivateData,
    DataInPort,
  };

  // One registered context field; the members after mKind carry extras that only some kinds use,
  // as the notes on mSize and mOptions say.
  struct ContextField
  {
    AAX_CFieldIndex mField;
    FieldKind mKind;
    std::int32_t mSize = 0;     // private data or packet bytes; meter count
    std::uint32_t mOptions = 0; // private-data options; MIDI channel mask; port type
    AAX_EMIDINodeType mNodeType = AAX_eMIDINodeType_LocalInput;
    std::string mName{};
  };

  struct AuxOutputStem
  {
    AAX_EStemFormat mStemFormat;
    std::string mName;
  };

  // The arguments of one AddProcessProc_Native call; the procedure pointers may be null when the
  // effect passes none.
  struct ProcessProc
  {
    AAX_CProcessProc mProc;
    const RecordingPropertyMap* mProperties;
    AAX_CInstanceInitProc mInstanceInitProc;
    AAX_CBackgroundProc mBackgroundProc;
  };

  RecordingComponentDescriptor(RecordingCollection& collection, int index);

  AAX_Result AddAudioIn(AAX_CFieldIndex field) override;
  AAX_Result AddAudioOut(AAX_CFieldIndex field) override;
  AAX_Result AddAudioBufferLength(AAX_CFieldIndex field) override;
  AAX_Result AddClock(AAX_CFieldIndex field) override;
  AAX_Result AddSideChainIn(AAX_CFieldIndex field) override;
  AAX_Result AddAuxOutputStem(AAX_EStemFormat stemFormat, const char* name) override;
  AAX_Result AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* meterIds, std::uint32_t meterCount) override;
  AAX_Result AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType nodeType, const char* name,
                         std::uint32_t channelMask) override;
  AAX_Result AddPrivateData(AAX_CFieldIndex field, std::int32_t dataSize, std::uint32_t options) override;
  AAX_Result AddDataInPort(AAX_CFieldIndex field, std::uint32_t packetSize, AAX_EDataInPortType portType) override;
  AAX_IPropertyMap* NewPropertyMap() override;
  AAX_Result AddProcessProc_Native(AAX_CProcessProc processProc, AAX_IPropertyMap* properties,
                                   AAX_CInstanceInitProc instanceInitProc, AAX_CBackgroundProc backgroundProc) override;

  const std::string& Name() const { return mName; }
  const std::vector<ContextField>& Fields() const { return mFields; }
  const std::vector<AuxOutputStem>& AuxOutputStems() const { return mAuxOutputStems; }
  const std::vector<ProcessProc>& ProcessProcs() const { return mProcessProcs; }
  // The property map of the first render callback; null when there is none.
  const RecordingPropertyMap* Properties() const;

private:
  // Shared helper for the field-adding methods: it takes the operation name and detail text for
  // the log, plus the field to keep.
  AAX_Result AddField(const std::string& operation, const std::string& details, ContextField field);

  RecordingCollection& mCollection;
  AaxCallLog& mLog;
  std::string mName;
  std::vector<ContextField> mFields;
  std::vector<AuxOutputStem> mAuxOutputStems;
  std::vector<ProcessProc> mProcessProcs;
};
