/*
 * Drives one effect instance the way an AAX host does. The constructor creates the effect, passes
 * the component's stem formats to the test controller and allocates zeroed memory for each
 * non-audio context field. Initialize hands the effect the test host and then resets its private
 * data in that memory. Render copies posted packets into port memory, builds a context record
 * pointing at buffers, frame count, clock and field memory, and calls every process procedure on
 * it.
 */
#include "tests/aaxhost/AaxEffectInstance.h"

#include "aaxsdk/AAX_CString.h"
#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_SPlugInChunk.h"
#include "tests/aaxhost/RecordingPropertyMap.h"

#include <algorithm>
#include <cstring>

namespace
{
// The channel count is the low 16 bits of the stem format in the component's property map. It is 0
// when the component has no map or the map lacks the property; a value of 0x00030002 gives 2.
std::int32_t ChannelsOfProperty(const RecordingComponentDescriptor& component, AAX_EProperty property)
{
  const RecordingPropertyMap* properties = component.Properties();
  const auto format = properties ? properties->Value(property) : std::nullopt;
  return format ? (*format & 0xFFFF) : 0;
}

// A chunk record with room for `dataSize` bytes after its header.
std::vector<std::uint64_t> ChunkRecord(std::size_t dataSize)
{
  // The record is sized in 64-bit words so it is aligned for AAX_SPlugInChunk. Header plus data
  // bytes are divided by 8, plus one spare word that covers the rounded-down remainder; every word
  // starts at zero.
  return std::vector<std::uint64_t>((AAX_cPlugInChunkHeaderSize + dataSize) / sizeof(std::uint64_t) + 1, 0);
}

// A record of `data` with the given identifier and size field.
std::vector<std::uint64_t> FilledChunkRecord(AAX_CTypeID chunkId, const std::vector<std::uint8_t>& data,
                                             std::int32_t statedSize)
{
  std::vector<std::uint64_t> record = ChunkRecord(data.size());
  auto* chunk = reinterpret_cast<AAX_SPlugInChunk*>(record.data());
  // The size field is written as given, not taken from data.size(), so a caller can state a size
  // that disagrees with the bytes copied.
  chunk->fSize = statedSize;
  chunk->fChunkID = chunkId;
  std::copy(data.begin(), data.end(), chunk->fData);
  return record;
}
} // namespace

AaxEffectInstance::AaxEffectInstance(const RecordingComponentDescriptor& component,
                                     AAX_CCreateEffectParametersProc create)
  : mComponent(component)
  , mEffect(create ? create() : nullptr)
  , mInputChannels(ChannelsOfProperty(component, AAX_eProperty_InputStemFormat))
  , mOutputChannels(ChannelsOfProperty(component, AAX_eProperty_OutputStemFormat))
{
  const RecordingPropertyMap* properties = component.Properties();
  if (properties)
    mHost.Controller().SetStemFormats(
      static_cast<AAX_EStemFormat>(properties->Value(AAX_eProperty_InputStemFormat).value_or(AAX_eStemFormat_None)),
      static_cast<AAX_EStemFormat>(properties->Value(AAX_eProperty_OutputStemFormat).value_or(AAX_eStemFormat_None)));
  for (const RecordingComponentDescriptor::ContextField& field : component.Fields())
  {
    using Kind = RecordingComponentDescriptor::FieldKind;
    // Private data and data-in ports get their declared size, with a negative size taken as 0;
    // other kept kinds get 64 bytes. Audio, buffer length and clock get nothing, since Render
    // points them at its own values. The word count is bytes/8+1: size 20 gives 3 words, and 64
    // gives 9.
    const std::size_t bytes = field.mKind == Kind::PrivateData || field.mKind == Kind::DataInPort
                                ? static_cast<std::size_t>(std::max(field.mSize, 0))
                                : 64;
    if (field.mKind != Kind::AudioIn && field.mKind != Kind::AudioOut && field.mKind != Kind::AudioBufferLength &&
        field.mKind != Kind::Clock)
      mFieldMemory.push_back({field.mField, std::vector<std::uint64_t>(bytes / sizeof(std::uint64_t) + 1, 0)});
  }
}

AaxEffectInstance::~AaxEffectInstance()
{
  if (!mEffect)
    return;
  mEffect->Uninitialize();
  mEffect->Release();
}

AAX_Result AaxEffectInstance::Initialize()
{
  // Requires Valid(), since mEffect is dereferenced unchecked. On failure no private data is
  // reset.
  const AAX_Result result = mEffect->Initialize(&mHost);
  if (result != AAX_SUCCESS)
    return result;
  for (const RecordingComponentDescriptor::ContextField& field : mComponent.Fields())
  {
    if (field.mKind != RecordingComponentDescriptor::FieldKind::PrivateData)
      continue;
    for (FieldMemory& memory : mFieldMemory)
      if (memory.mField == field.mField)
        mEffect->ResetFieldData(field.mField, memory.mWords.data(), static_cast<std::uint32_t>(field.mSize));
  }
  return AAX_SUCCESS;
}

AaxEffectInstance::Channels AaxEffectInstance::Render(const Channels& inputs)
{
  // The frame count comes from the first input channel; with no inputs it is 0 and every output
  // vector is empty.
  std::int32_t frames = inputs.empty() ? 0 : static_cast<std::int32_t>(inputs.front().size());
  Channels outputs(static_cast<std::size_t>(mOutputChannels), std::vector<float>(static_cast<std::size_t>(frames)));
  std::vector<float*> inputPointers;
  for (const std::vector<float>& channel : inputs)
    inputPointers.push_back(const_cast<float*>(channel.data()));
  std::vector<float*> outputPointers;
  for (std::vector<float>& channel : outputs)
    outputPointers.push_back(channel.data());

  // Buffered ports carry the latest packet the instance posted to them.
  for (const RecordingController::Packet& packet : mHost.Controller().Packets())
    for (FieldMemory& memory : mFieldMemory)
      if (memory.mField == packet.mField)
        std::memcpy(memory.mWords.data(), packet.mData.data(),
                    std::min(packet.mData.size(), memory.mWords.size() * sizeof(std::uint64_t)));

  // The context starts with 27 null slots and grows to one past the highest field index. Slots no
  // field names stay null, and negative indices are skipped.
  std::vector<void*> context(27, nullptr);
  for (const RecordingComponentDescriptor::ContextField& field : mComponent.Fields())
  {
    if (field.mField < 0)
      continue;
    if (static_cast<std::size_t>(field.mField) >= context.size())
      context.resize(static_cast<std::size_t>(field.mField) + 1, nullptr);
    void*& slot = context[static_cast<std::size_t>(field.mField)];
    using Kind = RecordingComponentDescriptor::FieldKind;
    switch (field.mKind)
    {
    case Kind::AudioIn:
      // The audio slots hold the address of arrays of channel pointers that live only until Render
      // returns, so they are valid only during this call.
      slot = inputPointers.data();
      break;
    case Kind::AudioOut:
      slot = outputPointers.data();
      break;
    case Kind::AudioBufferLength:
      slot = &frames;
      break;
    case Kind::Clock:
      slot = &mClock;
      break;
    default:
      // Every other kind, including side-chain inputs, MIDI nodes, meters, ports and private data,
      // points at its field memory. If an index repeats, the last matching entry wins.
      for (FieldMemory& memory : mFieldMemory)
        if (memory.mField == field.mField)
          slot = memory.mWords.data();
      break;
    }
  }

  void* const instances[] = {context.data()};
  for (const RecordingComponentDescriptor::ProcessProc& proc : mComponent.ProcessProcs())
    proc.mProc(instances, instances + 1);
  // The clock advances after all procs ran, so each block sees the clock at its first frame: two
  // 256-frame renders see 0 and then 256.
  mClock += frames;
  return outputs;
}

std::vector<std::uint8_t> AaxEffectInstance::GetChunk(AAX_CTypeID chunkId, AAX_Result* result)
{
  std::uint32_t size = 0;
  *result = mEffect->GetChunkSize(chunkId, &size);
  if (*result != AAX_SUCCESS)
    return {};
  std::vector<std::uint64_t> record = ChunkRecord(size);
  auto* chunk = reinterpret_cast<AAX_SPlugInChunk*>(record.data());
  chunk->fChunkID = chunkId;
  *result = mEffect->GetChunk(chunkId, chunk);
  if (*result != AAX_SUCCESS)
    return {};
  const auto* data = reinterpret_cast<const std::uint8_t*>(chunk->fData);
  // The bytes returned are the smaller of the asked size and fSize: size 100 with fSize 40 gives
  // 40 bytes. A negative fSize becomes a large unsigned value, so the asked size is used.
  return std::vector<std::uint8_t>(data,
                                   data + std::min<std::uint32_t>(size, static_cast<std::uint32_t>(chunk->fSize)));
}

AAX_Result AaxEffectInstance::SetChunk(AAX_CTypeID chunkId, const std::vector<std::uint8_t>& data,
                                       std::int32_t statedSize)
{
  const std::vector<std::uint64_t> record = FilledChunkRecord(chunkId, data, statedSize);
  return mEffect->SetChunk(chunkId, reinterpret_cast<const AAX_SPlugInChunk*>(record.data()));
}

AAX_Result AaxEffectInstance::CompareChunk(AAX_CTypeID chunkId, const std::vector<std::uint8_t>& data,
                                           std::int32_t statedSize, bool* isEqual)
{
  const std::vector<std::uint64_t> record = FilledChunkRecord(chunkId, data, statedSize);
  return mEffect->CompareActiveChunk(reinterpret_cast<const AAX_SPlugInChunk*>(record.data()), isEqual);
}

std::string AaxEffectInstance::ValueString(const char* identifier, std::int32_t maxLength)
{
  AAX_CString text;
  mEffect->GetParameterValueString(identifier, &text, maxLength);
  return text.Text();
}

double AaxEffectInstance::NormalizedValue(const char* identifier)
{
  // -1.0 remains when the effect writes nothing; no normalized value in 0..1 takes it, so tests
  // can see the call left it unset.
  double value = -1.0;
  mEffect->GetParameterNormalizedValue(identifier, &value);
  return value;
}
