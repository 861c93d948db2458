/*
 * Declares the controller a test hands to an effect instance. The sample rate and stem formats it
 * reports are set with SetSampleRate and SetStemFormats before use and otherwise default to 48000
 * and stereo; the latencies and packets the instance sends pile up for Latencies and Packets to
 * read.
 */
#pragma once

#include "aaxsdk/AAX_IController.h"

#include <vector>

// A host's controller of one instance: answers a sample rate and keeps the latencies
// and packets the instance sends.
class RecordingController final : public AAX_IController
{
public:
  // One PostPacket call: the target field and its own copy of the bytes.
  struct Packet
  {
    AAX_CFieldIndex mField;
    std::vector<unsigned char> mData;
  };

  AAX_Result GetSampleRate(AAX_CSampleRate* sampleRate) const override;
  AAX_Result GetInputStemFormat(AAX_EStemFormat* stemFormat) const override;
  AAX_Result GetOutputStemFormat(AAX_EStemFormat* stemFormat) const override;
  AAX_Result SetSignalLatency(std::int32_t samples) override;
  AAX_Result PostPacket(AAX_CFieldIndex field, const void* data, std::uint32_t size) override;

  void SetSampleRate(AAX_CSampleRate sampleRate) { mSampleRate = sampleRate; }
  void SetStemFormats(AAX_EStemFormat input, AAX_EStemFormat output)
  {
    mInputStemFormat = input;
    mOutputStemFormat = output;
  }
  const std::vector<std::int32_t>& Latencies() const { return mLatencies; }
  const std::vector<Packet>& Packets() const { return mPackets; }

private:
  AAX_CSampleRate mSampleRate = 48000.0f;
  AAX_EStemFormat mInputStemFormat = AAX_eStemFormat_Stereo;
  AAX_EStemFormat mOutputStemFormat = AAX_eStemFormat_Stereo;
  // Never cleared; each SetSignalLatency call appends one entry.
  std::vector<std::int32_t> mLatencies;
  std::vector<Packet> mPackets;
};
