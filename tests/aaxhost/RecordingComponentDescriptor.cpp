/*
 * Records how the module describes one algorithm component. Each Add call becomes a ContextField
 * through AddField, which logs the call under the component's name. The field is kept only when
 * the log answers success. Process procedures are kept with the property map they name, resolved
 * through the collection, and the first one's map serves as the component's properties for the
 * effect instance.
 */
#include "tests/aaxhost/RecordingComponentDescriptor.h"

#include "aaxsdk/AAX_Errors.h"
#include "tests/aaxhost/RecordingCollection.h"
#include "tests/aaxhost/RecordingPropertyMap.h"

RecordingComponentDescriptor::RecordingComponentDescriptor(RecordingCollection& collection, int index)
  : mCollection(collection)
  , mLog(collection.Log())
  , mName("component " + std::to_string(index))
{
}

AAX_Result RecordingComponentDescriptor::AddField(const std::string& operation, const std::string& details,
                                                  ContextField field)
{
  const AAX_Result result =
    mLog.Record(operation, mName + " " + operation + " field " + std::to_string(field.mField) + details);
  if (result == AAX_SUCCESS)
    mFields.push_back(std::move(field));
  return result;
}

AAX_Result RecordingComponentDescriptor::AddAudioIn(AAX_CFieldIndex field)
{
  return AddField("AddAudioIn", "", {field, FieldKind::AudioIn});
}

AAX_Result RecordingComponentDescriptor::AddAudioOut(AAX_CFieldIndex field)
{
  return AddField("AddAudioOut", "", {field, FieldKind::AudioOut});
}

AAX_Result RecordingComponentDescriptor::AddAudioBufferLength(AAX_CFieldIndex field)
{
  return AddField("AddAudioBufferLength", "", {field, FieldKind::AudioBufferLength});
}

AAX_Result RecordingComponentDescriptor::AddClock(AAX_CFieldIndex field)
{
  return AddField("AddClock", "", {field, FieldKind::Clock});
}

AAX_Result RecordingComponentDescriptor::AddSideChainIn(AAX_CFieldIndex field)
{
  return AddField("AddSideChainIn", "", {field, FieldKind::SideChainIn});
}

AAX_Result RecordingComponentDescriptor::AddAuxOutputStem(AAX_EStemFormat stemFormat, const char* name)
{
  const AAX_Result result =
    mLog.Record("AddAuxOutputStem", mName + " AddAuxOutputStem " + HexNumber(static_cast<std::uint32_t>(stemFormat)) +
                                      " " + QuotedText(name));
  if (result == AAX_SUCCESS)
    mAuxOutputStems.push_back({stemFormat, name ? name : ""});
  return result;
}

AAX_Result RecordingComponentDescriptor::AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* meterIds,
                                                   std::uint32_t meterCount)
{
  std::string details = " count ";
  details += std::to_string(meterCount);
  // A null id array logs only the count; the count itself is kept in the field's size slot.
  for (std::uint32_t i = 0; meterIds && i < meterCount; ++i)
  {
    details += ' ';
    details += HexNumber(meterIds[i]);
  }
  return AddField("AddMeters", details, {field, FieldKind::Meters, static_cast<std::int32_t>(meterCount)});
}

AAX_Result RecordingComponentDescriptor::AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType nodeType,
                                                     const char* name, std::uint32_t channelMask)
{
  return AddField("AddMIDINode",
                  " type " + std::to_string(nodeType) + " " + QuotedText(name) + " mask " + HexNumber(channelMask),
                  {field, FieldKind::MIDINode, 0, channelMask, nodeType, name ? name : ""});
}

AAX_Result RecordingComponentDescriptor::AddPrivateData(AAX_CFieldIndex field, std::int32_t dataSize,
                                                        std::uint32_t options)
{
  // The declared size is kept as given, even when negative; the instance sizes the data's memory
  // from it.
  return AddField("AddPrivateData", " size " + std::to_string(dataSize) + " options " + std::to_string(options),
                  {field, FieldKind::PrivateData, dataSize, options});
}

AAX_Result RecordingComponentDescriptor::AddDataInPort(AAX_CFieldIndex field, std::uint32_t packetSize,
                                                       AAX_EDataInPortType portType)
{
  return AddField(
    "AddDataInPort", " size " + std::to_string(packetSize) + " type " + std::to_string(portType),
    {field, FieldKind::DataInPort, static_cast<std::int32_t>(packetSize), static_cast<std::uint32_t>(portType)});
}

AAX_IPropertyMap* RecordingComponentDescriptor::NewPropertyMap()
{
  if (mLog.Record("NewPropertyMap", mName + " NewPropertyMap") != AAX_SUCCESS)
    return nullptr;
  // The map is owned by the collection, not by this component.
  RecordingPropertyMap& properties = mCollection.MakePropertyMap();
  mLog.NameMadeObject(properties.Name());
  return &properties;
}

AAX_Result RecordingComponentDescriptor::AddProcessProc_Native(AAX_CProcessProc processProc,
                                                               AAX_IPropertyMap* properties,
                                                               AAX_CInstanceInitProc instanceInitProc,
                                                               AAX_CBackgroundProc backgroundProc)
{
  // A map not made by this collection resolves to null, is logged as properties none and is kept
  // as null.
  const RecordingPropertyMap* recorded = mCollection.FindPropertyMap(properties);
  const AAX_Result result =
    mLog.Record("AddProcessProc_Native", mName + " AddProcessProc_Native proc " + (processProc ? "set" : "none") + " " +
                                           (recorded ? recorded->Name() : "properties none") + " init " +
                                           (instanceInitProc ? "set" : "none") + " background " +
                                           (backgroundProc ? "set" : "none"));
  if (result == AAX_SUCCESS)
    mProcessProcs.push_back({processProc, recorded, instanceInitProc, backgroundProc});
  return result;
}

const RecordingPropertyMap* RecordingComponentDescriptor::Properties() const
{
  // Only the first process procedure's map counts; the result is null when no procedure was added
  // or its map was unknown.
  return mProcessProcs.empty() ? nullptr : mProcessProcs.front().mProperties;
}
