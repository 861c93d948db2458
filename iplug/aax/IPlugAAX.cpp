/*
 * Implements the AAX binding of a plug-in instance. PrepareEffect registers the host parameters
 * (the master bypass first, then one per IParam under AaxParamID identifiers), takes the sample
 * rate and stem channels, and resets processing. Host changes come in through OnHostParamUpdate;
 * editor changes go out through SendParameterValueFromUI and the edit gestures. The static
 * AAXRenderCallback finds each instance through its private-data field, and RenderBlock moves the
 * host's float buffers through double scratch buffers around RunBlock. State travels as one chunk
 * of SaveState's bytes.
 */
#include "iplug/aax/IPlugAAX.h"

#include "aaxsdk/AAX_CBinaryDisplayDelegate.h"
#include "aaxsdk/AAX_CBinaryTaperDelegate.h"
#include "aaxsdk/AAX_CHostServices.h"
#include "aaxsdk/AAX_CLinearTaperDelegate.h"
#include "aaxsdk/AAX_CNumberDisplayDelegate.h"
#include "aaxsdk/AAX_CUnitDisplayDelegateDecorator.h"
#include "aaxsdk/AAX_SPlugInChunk.h"
#include "iplug/aax/AAX_CIPlugTaperDelegate.h"
#include "iplug/aax/AaxParamID.h"
#include "iplug/aax/IPlugAAXView_Interface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace iplug
{
namespace
{
// Where the parameter values start in the state block: after the editor's width,
// height and scale.
constexpr std::int32_t kParamValuesOffset = 12;
// Used by CompareActiveChunk, which compares values after rounding both to float.
constexpr float kChunkValueTolerance = 1e-5f;

std::int32_t ChannelsOf(AAX_EStemFormat stemFormat)
{
  // Reads the channel count from the low 16 bits of the stem format; None gives 0 channels.
  return stemFormat == AAX_eStemFormat_None ? 0 : static_cast<std::int32_t>(stemFormat & 0xFFFF);
}
} // namespace

// The scratch buffers start at one block of doubles per channel, and RenderBlock grows them. The
// pointer arrays are sized once, to the channel counts.
IPlugAAX::IPlugAAX(const InstanceContext&, const PluginConfig& config)
  : IPlugAPIBase(config)
  , IPlugProcessor(config)
  , mInputScratch(static_cast<std::size_t>(MaxNChannels(kInput)),
                  std::vector<double>(static_cast<std::size_t>(BlockSize()), 0.0))
  , mOutputScratch(static_cast<std::size_t>(MaxNChannels(kOutput)),
                   std::vector<double>(static_cast<std::size_t>(BlockSize()), 0.0))
  , mInputPointers(mInputScratch.size())
  , mOutputPointers(mOutputScratch.size())
{
  // Built once in index order, so that mParamIDs[i] names parameter i for RegisterParameters and
  // AaxParamAt.
  for (std::int32_t i = 0; i < NParams(); ++i)
    mParamIDs.push_back(AaxParamID(i));
}

IPlugAAX::~IPlugAAX() = default;

AAX_Result IPlugAAX::PrepareEffect()
{
  // Names the host only when nothing has named it yet.
  if (GetHost() == kHostUninit)
    SetHost("ProTools", 0);
  RegisterParameters();
  NotifyAllParamsChanged(kReset);
  if (AAX_IController* controller = Controller())
  {
    AAX_CSampleRate sampleRate = 0.0f;
    // A rate that is not positive and finite leaves the current rate in place.
    if (controller->GetSampleRate(&sampleRate) == AAX_SUCCESS && sampleRate > 0.0f && std::isfinite(sampleRate))
      SetSampleRate(sampleRate);
    TakeHostChannels(*controller);
  }
  // Runs after the rate and channels are set, so processing restarts with them.
  ResetProcessing();
  return AAX_SUCCESS;
}

void IPlugAAX::RegisterParameters()
{
  auto bypass = std::make_unique<AAX_CParameter<bool>>(cDefaultMasterBypassID, "Master Bypass", false,
                                                       AAX_CBinaryTaperDelegate<bool>(),
                                                       AAX_CBinaryDisplayDelegate<bool>("bypass", "on"), true);
  bypass->SetNumberOfSteps(2);
  bypass->SetType(AAX_eParameterType_Discrete);
  // Kept before the manager takes ownership, because bypass is moved away on the next line; the
  // render path reads the bypass value through it.
  mMasterBypass.store(bypass.get());
  mParameterManager.AddParameter(std::move(bypass));

  for (std::int32_t i = 0; i < NParams(); ++i)
  {
    const IParam& param = *ParamAt(i);
    const char* identifier = mParamIDs[static_cast<std::size_t>(i)].c_str();
    // Real-valued parameters use the IParam's own taper. All others become integer parameters with
    // a linear taper over the range truncated to int, so a 0.0 to 10.0 range gives 0 to 10.
    if (param.Kind() == IParam::kParamKindDouble)
      mParameterManager.AddParameter(std::make_unique<AAX_CParameter<double>>(
        identifier, param.Name(), param.Default(), AAX_CIPlugTaperDelegate<double>(param),
        AAX_CUnitDisplayDelegateDecorator<double>(AAX_CNumberDisplayDelegate<double, 2, 0>(), param.Label()),
        param.CanAutomate()));
    else
      mParameterManager.AddParameter(std::make_unique<AAX_CParameter<int>>(
        identifier, param.Name(), static_cast<int>(param.Default()),
        AAX_CLinearTaperDelegate<int, 1>(static_cast<int>(param.Min()), static_cast<int>(param.Max())),
        AAX_CUnitDisplayDelegateDecorator<int>(AAX_CNumberDisplayDelegate<int, 0, 0>(), param.Label()),
        param.CanAutomate()));
  }
}

void IPlugAAX::TakeHostChannels(const AAX_IController& controller)
{
  AAX_EStemFormat input = AAX_eStemFormat_None;
  AAX_EStemFormat output = AAX_eStemFormat_None;
  // A host that cannot tell its stems gets no channels read or written.
  if (controller.GetInputStemFormat(&input) != AAX_SUCCESS)
    input = AAX_eStemFormat_None;
  if (controller.GetOutputStemFormat(&output) != AAX_SUCCESS)
    output = AAX_eStemFormat_None;
  // Disconnects every channel, then connects as many leading channels as the stem holds: a stereo
  // stem connects channels 0 and 1.
  SetChannelConnections(kInput, 0, MaxNChannels(kInput), false);
  SetChannelConnections(kInput, 0, ChannelsOf(input), true);
  SetChannelConnections(kOutput, 0, MaxNChannels(kOutput), false);
  SetChannelConnections(kOutput, 0, ChannelsOf(output), true);
}

AAX_Result IPlugAAX::OnHostParamUpdate(AAX_CParamID identifier, double normalizedValue)
{
  AAX_IParameter* parameter = mParameterManager.GetParameterByID(identifier);
  if (!parameter)
    return AAX_ERROR_INVALID_PARAMETER_ID;
  // A NaN value is accepted and ignored.
  if (std::isnan(normalizedValue))
    return AAX_SUCCESS;
  parameter->UpdateNormalizedValue(normalizedValue);
  const std::int32_t paramIdx = ParamIndexFromAaxID(identifier);
  // The bypass, or any identifier that names no IParam, updates only the host parameter.
  if (IParam* param = ParamAt(paramIdx))
  {
    // Converts the 0..1 value to the parameter's own range, then queues the stored value so the
    // editor shows it.
    param->Set(param->FromUnitRange(normalizedValue));
    QueueParamValueForEditor(paramIdx, param->CurrentValue());
    OnParamChange(paramIdx, kHost, -1);
  }
  const AAX_Result dispatched = mPacketDispatcher.Dispatch(identifier);
  // Counted whatever the dispatch answers.
  ++mNumPlugInChanges;
  return dispatched;
}

AAX_Result IPlugAAX::ResetFieldData(AAX_CFieldIndex field, void* data, std::uint32_t iDataSize)
{
  // Fields other than the private data are left to the base.
  if (field != kPrivateDataField)
    return AAX_CIPlugParameters::ResetFieldData(field, data, iDataSize);
  AAX_ASSERT(iDataSize == sizeof(AAX_SIPlugPrivateData));
  const AAX_Result zeroed = AAX_CIPlugParameters::ResetFieldData(field, data, iDataSize);
  // Only a field of the size described can hold the pointer; a render call through
  // any other finds none and renders nothing.
  if (zeroed == AAX_SUCCESS && iDataSize == sizeof(AAX_SIPlugPrivateData))
    static_cast<AAX_SIPlugPrivateData*>(data)->mEffectPtr = this;
  return zeroed;
}

AAX_Result IPlugAAX::GetNumberOfChunks(std::int32_t* count) const
{
  if (!count)
    return AAX_ERROR_NULL_OBJECT;
  *count = 1;
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::GetChunkIDFromIndex(std::int32_t index, AAX_CTypeID* chunkId) const
{
  if (!chunkId)
    return AAX_ERROR_NULL_OBJECT;
  *chunkId = index == 0 ? static_cast<AAX_CTypeID>(GetUniqueID()) : 0;
  return index == 0 ? AAX_SUCCESS : AAX_ERROR_INVALID_CHUNK_INDEX;
}

AAX_Result IPlugAAX::GetChunkSize(AAX_CTypeID chunkId, std::uint32_t* size)
{
  if (!size)
    return AAX_ERROR_NULL_OBJECT;
  *size = 0;
  if (chunkId != static_cast<AAX_CTypeID>(GetUniqueID()))
    return AAX_ERROR_INVALID_CHUNK_ID;
  // Serialises the whole state to learn its size, the same way GetChunk does, so the two sizes
  // agree while the state is unchanged.
  IStateBuffer buffer;
  SaveState(buffer);
  *size = static_cast<std::uint32_t>(buffer.Size());
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::GetChunk(AAX_CTypeID chunkId, AAX_SPlugInChunk* chunk)
{
  if (chunkId != static_cast<AAX_CTypeID>(GetUniqueID()))
    return AAX_ERROR_INVALID_CHUNK_ID;
  if (!chunk)
    return AAX_ERROR_NULL_OBJECT;
  IStateBuffer buffer;
  SaveState(buffer);
  chunk->fSize = buffer.Size();
  // The host's chunk must have room for the size GetChunkSize reported.
  std::memcpy(chunk->fData, buffer.Data(), static_cast<std::size_t>(buffer.Size()));
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::SetChunk(AAX_CTypeID chunkId, const AAX_SPlugInChunk* chunk)
{
  if (chunkId != static_cast<AAX_CTypeID>(GetUniqueID()))
    return AAX_ERROR_INVALID_CHUNK_ID;
  if (!chunk)
    return AAX_ERROR_NULL_OBJECT;
  IStateBuffer buffer;
  // A negative size copies nothing, and LoadState then reads from an empty buffer.
  buffer.PutBytes(chunk->fData, static_cast<std::size_t>(std::max(chunk->fSize, 0)));
  LoadState(buffer, 0);
  // Brings the host parameters in line with the loaded IParams, so the host shows the loaded
  // values.
  for (std::int32_t i = 0; i < NParams(); ++i)
    if (AAX_IParameter* parameter = AaxParamAt(i))
      parameter->SetNormalizedValue(ParamAt(i)->GetNormalized());
  OnStateLoaded();
  ++mNumPlugInChanges;
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) const
{
  if (!isEqual)
    return AAX_ERROR_NULL_OBJECT;
  if (!chunk)
  {
    *isEqual = false;
    return AAX_ERROR_NULL_OBJECT;
  }
  *isEqual = true;
  if (chunk->fChunkID != static_cast<AAX_CTypeID>(GetUniqueID()))
    return AAX_SUCCESS;
  // Compares only parameter values, stored as 8-byte doubles from byte 12: parameter 2 sits at
  // bytes 28 to 35. A chunk too short for a value is unequal; a chunk with another ID counts as
  // equal.
  for (std::int32_t i = 0; i < NParams() && *isEqual; ++i)
  {
    const std::int64_t offset = kParamValuesOffset + 8 * static_cast<std::int64_t>(i);
    if (offset + 8 > chunk->fSize)
    {
      *isEqual = false;
      break;
    }
    double stored;
    std::memcpy(&stored, chunk->fData + offset, sizeof(stored));
    const float difference = static_cast<float>(stored) - static_cast<float>(ParamAt(i)->CurrentValue());
    *isEqual = std::fabs(difference) < kChunkValueTolerance;
  }
  return AAX_SUCCESS;
}

void IPlugAAX::AAXRenderCallback(void* const instancesBegin[], const void* instancesEnd)
{
  // The host passes one context record per instance, from instancesBegin up to instancesEnd.
  for (void* const* walk = instancesBegin; walk < static_cast<void* const*>(instancesEnd); ++walk)
  {
    const auto* renderInfo = static_cast<const AAX_SIPlugRenderInfo*>(*walk);
    // Skips records whose private data ResetFieldData has not yet filled.
    if (!renderInfo || !renderInfo->mPrivateData || !renderInfo->mPrivateData->mEffectPtr)
      continue;
    // Reverses the conversion made when ResetFieldData stored this as an AAX_CEffectParameters
    // pointer.
    auto* plugin = static_cast<IPlugAAX*>(static_cast<AAX_CIPlugParameters*>(renderInfo->mPrivateData->mEffectPtr));
    plugin->RenderBlock(*renderInfo);
  }
}

void IPlugAAX::RenderBlock(const AAX_SIPlugRenderInfo& renderInfo)
{
  // A missing length counts as 0 frames, and nothing is rendered.
  const std::int32_t nFrames = renderInfo.mNumSamples ? *renderInfo.mNumSamples : 0;
  if (nFrames <= 0)
    return;
  // A block longer than any before grows the scratch buffers, sets the block size and resets
  // processing: with a block size of 512, a 1024-frame call grows every buffer to 1024.
  if (nFrames > BlockSize())
  {
    GrowScratchBuffers(nFrames);
    SetBlockSize(nFrames);
    ResetProcessing();
  }

  // Connected inputs are converted from float; a connected channel with no host buffer is
  // zero-filled for this block.
  for (std::size_t c = 0; c < mInputPointers.size(); ++c)
  {
    double* scratch = mInputScratch[c].data();
    mInputPointers[c] = scratch;
    if (!IsChannelConnected(kInput, static_cast<std::int32_t>(c)))
      continue; // zeros since the buffers were last sized
    const float* host = renderInfo.mAudioInputs ? renderInfo.mAudioInputs[c] : nullptr;
    if (host)
      std::copy(host, host + nFrames, scratch);
    else
      std::fill(scratch, scratch + nFrames, 0.0);
  }
  for (std::size_t c = 0; c < mOutputPointers.size(); ++c)
    mOutputPointers[c] = mOutputScratch[c].data();

  // Null until RegisterParameters has run, and then the block counts as not bypassed.
  const AAX_CParameter<bool>* masterBypass = mMasterBypass.load(std::memory_order_relaxed);
  // The effect only ever sees the double scratch buffers, never the host's buffers.
  RunBlock(mInputPointers.data(), mOutputPointers.data(), nFrames, masterBypass && masterBypass->GetValue());

  // Writes back only connected outputs that have a host buffer, converted to float.
  for (std::size_t c = 0; c < mOutputPointers.size(); ++c)
  {
    float* host = IsChannelConnected(kOutput, static_cast<std::int32_t>(c)) && renderInfo.mAudioOutputs
                    ? renderInfo.mAudioOutputs[c]
                    : nullptr;
    if (host)
      std::transform(mOutputPointers[c], mOutputPointers[c] + nFrames, host,
                     [](double x) { return static_cast<float>(x); });
  }
}

void IPlugAAX::GrowScratchBuffers(std::int32_t nFrames)
{
  for (std::vector<double>& channel : mInputScratch)
    channel.assign(static_cast<std::size_t>(nFrames), 0.0);
  for (std::vector<double>& channel : mOutputScratch)
    channel.assign(static_cast<std::size_t>(nFrames), 0.0);
}

void IPlugAAX::RunBlock(double** inputs, double** outputs, std::int32_t nFrames, bool bypassed)
{
  if (bypassed)
    ForwardInputsDelayed(inputs, outputs, nFrames);
  else
    ProcessAudioBlock(inputs, outputs, nFrames);
}

void IPlugAAX::ReportLatency(std::int32_t samples)
{
  // Tells the host only when a controller exists; the base records the latency in either case.
  if (AAX_IController* controller = Controller())
    controller->SetSignalLatency(samples);
  IPlugProcessor::ReportLatency(samples);
}

AAX_IParameter* IPlugAAX::AaxParamAt(std::int32_t paramIdx) const
{
  // Indexes outside the registered range, -1 included, find no host parameter.
  if (paramIdx < 0 || paramIdx >= static_cast<std::int32_t>(mParamIDs.size()))
    return nullptr;
  return mParameterManager.GetParameterByID(mParamIDs[static_cast<std::size_t>(paramIdx)].c_str());
}

void IPlugAAX::BeginParamEdit(std::int32_t paramIdx)
{
  // Touch and Release bracket an editor gesture, so the host can treat the changes in between as
  // one edit.
  if (AAX_IParameter* parameter = AaxParamAt(paramIdx))
    parameter->Touch();
}

void IPlugAAX::EndParamEdit(std::int32_t paramIdx)
{
  if (AAX_IParameter* parameter = AaxParamAt(paramIdx))
    parameter->Release();
}

WindowSize IPlugAAX::EditorResizeFromUI(std::int32_t windowWidth, std::int32_t windowHeight)
{
  // The AAX host resizes its view at once.
  if (mAAXView)
    mAAXView->ResizeHostView(windowWidth, windowHeight);
  // Answers the requested size unchanged.
  return {windowWidth, windowHeight};
}

void IPlugAAX::SendParameterValueFromUI(std::int32_t paramIdx, double normalizedValue)
{
  // An index with no host parameter is ignored.
  if (AAX_IParameter* parameter = AaxParamAt(paramIdx))
    parameter->SetNormalizedValue(normalizedValue);
}
} // namespace iplug
