/*
 * Implements the test controller: the getters copy the configured sample rate and stem formats
 * through the caller's pointer and fail with AAX_ERROR_NULL_OBJECT on null, while SetSignalLatency
 * and PostPacket append to lists a test reads afterwards.
 */
#include "tests/aaxhost/RecordingController.h"

#include "aaxsdk/AAX_Errors.h"

AAX_Result RecordingController::GetSampleRate(AAX_CSampleRate* sampleRate) const
{
  if (!sampleRate)
    return AAX_ERROR_NULL_OBJECT;
  *sampleRate = mSampleRate;
  return AAX_SUCCESS;
}

AAX_Result RecordingController::GetInputStemFormat(AAX_EStemFormat* stemFormat) const
{
  if (!stemFormat)
    return AAX_ERROR_NULL_OBJECT;
  *stemFormat = mInputStemFormat;
  return AAX_SUCCESS;
}

AAX_Result RecordingController::GetOutputStemFormat(AAX_EStemFormat* stemFormat) const
{
  if (!stemFormat)
    return AAX_ERROR_NULL_OBJECT;
  *stemFormat = mOutputStemFormat;
  return AAX_SUCCESS;
}

AAX_Result RecordingController::SetSignalLatency(std::int32_t samples)
{
  // Every call is kept, repeated values included.
  mLatencies.push_back(samples);
  return AAX_SUCCESS;
}

AAX_Result RecordingController::PostPacket(AAX_CFieldIndex field, const void* data, std::uint32_t size)
{
  // Null data is accepted only for an empty packet, which stores an empty byte vector.
  if (!data && size > 0)
    return AAX_ERROR_NULL_OBJECT;
  const auto* bytes = static_cast<const unsigned char*>(data);
  // The bytes are copied, so the sender's buffer may change or go away after the call.
  mPackets.push_back({field, std::vector<unsigned char>(bytes, bytes + size)});
  return AAX_SUCCESS;
}
