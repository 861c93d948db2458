#pragma once

#include "iplug/IParam.h"
#include "vst3sdk/Parameter.h"
#include "vst3sdk/StringListParameter.h"

namespace iplug
{
// A VST3 parameter object that presents one IParam: its texts, steps and
// normalising are the IParam's own.
class IPlugVST3Parameter final : public Steinberg::Vst::Parameter
{
public:
  IPlugVST3Parameter(const IParam& param, Steinberg::Vst::ParamID id);

  void toString(Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const override;
  // Always succeeds: a text without a number reads as 0, limited to the range.
  bool fromString(const Steinberg::Vst::TChar* string, Steinberg::Vst::ParamValue& valueNormalized) const override;
  Steinberg::Vst::ParamValue toPlain(Steinberg::Vst::ParamValue valueNormalized) const override;
  Steinberg::Vst::ParamValue toNormalized(Steinberg::Vst::ParamValue plainValue) const override;

private:
  const IParam& mParam;
};

// The host's bypass switch, beside the effect's own parameters: "off" and "on".
class IPlugVST3BypassParameter final : public Steinberg::Vst::StringListParameter
{
public:
  IPlugVST3BypassParameter();
};
} // namespace iplug
