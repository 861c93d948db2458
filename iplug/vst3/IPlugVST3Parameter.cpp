/*
 * Adapts an IParam to the VST3 parameter interface. The constructor copies the name, label,
 * default, step count and automation flag into the parameter info, and each text and value
 * conversion forwards to the IParam held by reference, which must outlive this object. The bypass
 * parameter is a separate two-entry list that carries the host's bypass flag.
 */
#include "iplug/vst3/IPlugVST3Parameter.h"

#include "iplug/IPlugConstants.h"
#include "vst3sdk/String16.h"

namespace iplug
{
using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// Widens each byte to one UTF-16 unit without decoding. Reading the byte as unsigned keeps values
// above 0x7F from sign-extending, but multi-byte UTF-8 sequences stay separate units.
std::u16string Wide(const char* text)
{
  std::u16string wide;
  for (const char* c = text; *c; ++c)
    wide += static_cast<char16_t>(static_cast<unsigned char>(*c));
  return wide;
}

int32 StepCount(const IParam& param)
{
  // A non-double parameter gets Max minus Min steps. For example, an integer from 0 to 4 gives 4
  // steps, which is 5 values.
  return param.Kind() == IParam::kParamKindDouble ? 0 : static_cast<int32>(param.Max() - param.Min());
}
} // namespace

IPlugVST3Parameter::IPlugVST3Parameter(const IParam& param, ParamID id)
  : Parameter(Wide(param.Name()).c_str(), id, Wide(param.Label()).c_str(), param.DefaultNormalized(), StepCount(param),
              param.CanAutomate() ? ParameterInfo::kCanAutomate : 0, kRootUnitId)
  , mParam(param)
{
}

void IPlugVST3Parameter::toString(ParamValue valueNormalized, String128 string) const
{
  char text[IParam::kMaxDisplayTextLength];
  mParam.DisplayText(valueNormalized, true, text);
  copyAsciiToString16(string, kString128Capacity, text);
}

bool IPlugVST3Parameter::fromString(const TChar* string, ParamValue& valueNormalized) const
{
  // The host's text in 8 bits: characters beyond one byte cannot start a number.
  char text[kString128Capacity] = {};
  // Stops at the terminator, at a null string, or one unit before capacity, so the
  // zero-initialised array always stays terminated.
  for (int32 i = 0; string && string[i] && i < kString128Capacity - 1; ++i)
    text[i] = string[i] < 0x80 ? static_cast<char>(string[i]) : '?';
  valueNormalized = mParam.ToUnitRange(mParam.TextToValue(text));
  return true;
}

ParamValue IPlugVST3Parameter::toPlain(ParamValue valueNormalized) const
{
  return mParam.FromUnitRange(valueNormalized);
}

ParamValue IPlugVST3Parameter::toNormalized(ParamValue plainValue) const { return mParam.ToUnitRange(plainValue); }

IPlugVST3BypassParameter::IPlugVST3BypassParameter()
  : StringListParameter(u"Bypass", kHostBypassParameterId, nullptr,
                        ParameterInfo::kCanAutomate | ParameterInfo::kIsList | ParameterInfo::kIsBypass)
{
  appendString(u"off");
  appendString(u"on");
}
} // namespace iplug
