#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_StemFormats.h"
#include "aaxsdk/ACF.h"

// The host's side of one effect instance, asked for on the unknown the host gives to
// AAX_IACFEffectParameters::Initialize. Any thread may call it.
class AAX_IController
{
public:
  virtual AAX_Result GetSampleRate(AAX_CSampleRate* sampleRate) const = 0;
  // The stem formats of the component the host instantiated the effect in.
  virtual AAX_Result GetInputStemFormat(AAX_EStemFormat* stemFormat) const = 0;
  virtual AAX_Result GetOutputStemFormat(AAX_EStemFormat* stemFormat) const = 0;
  // The delay the instance adds, in samples; the host compensates for it.
  virtual AAX_Result SetSignalLatency(std::int32_t samples) = 0;
  // Delivers `size` bytes to the data port in `field` for the next render calls.
  virtual AAX_Result PostPacket(AAX_CFieldIndex field, const void* data, std::uint32_t size) = 0;

protected:
  ~AAX_IController() = default;
};

// {c45947ea-01d6-46b7-bfb9-955c6578fbff}, this module's own value.
constexpr acfIID AAX_IID_IController = {0xC45947EA, 0x01D6, 0x46B7, {0xBF, 0xB9, 0x95, 0x5C, 0x65, 0x78, 0xFB, 0xFF}};
