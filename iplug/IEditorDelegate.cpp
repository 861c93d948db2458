/*
 * Owns the fixed parameter array and routes each change to the effect's hook; an editor edit sets
 * the value, tells the host, then runs OnParamChange.
 */
#include "iplug/IEditorDelegate.h"

#include "iplug/Trace.h"

namespace iplug
{
IEditorDelegate::IEditorDelegate(std::int32_t nParams)
  : mNParams(nParams > 0 ? nParams : 0)
  , mParams(std::make_unique<IParam[]>(static_cast<std::size_t>(mNParams)))
{
}

IParam* IEditorDelegate::ParamAt(std::int32_t paramIdx)
{
  // Negative indices wrap to large unsigned values, so one comparison rejects both ends.
  return static_cast<std::uint32_t>(paramIdx) < static_cast<std::uint32_t>(mNParams) ? &mParams[paramIdx] : nullptr;
}

const IParam* IEditorDelegate::ParamAt(std::int32_t paramIdx) const
{
  // Shares the bounds check with the non-const overload and modifies nothing.
  return const_cast<IEditorDelegate*>(this)->ParamAt(paramIdx);
}

void IEditorDelegate::OnParamChange(std::int32_t paramIdx, ParamChangeSource source, std::int32_t /*sampleOffset*/)
{
  Trace("iplug::IEditorDelegate::OnParamChange", "idx:%i src:%s\n", paramIdx, ParamChangeSourceName(source));
  ApplyParamChange(paramIdx);
}

void IEditorDelegate::NotifyAllParamsChanged(ParamChangeSource source)
{
  for (std::int32_t i = 0; i < mNParams; ++i)
    OnParamChange(i, source, -1);
}

void IEditorDelegate::ApplyEditorParamValue(std::int32_t paramIdx, double normalizedValue)
{
  IParam* param = ParamAt(paramIdx);
  if (!param)
    return;
  param->SetNormalized(normalizedValue);
  SendParameterValueFromUI(paramIdx, normalizedValue);
  OnParamChange(paramIdx, kUI, -1);
  // Set again after the host call and hook, so the parameter ends at the editor's value whatever
  // they did to it.
  param->SetNormalized(normalizedValue);
}
} // namespace iplug
