#pragma once

#include "iplug/IParam.h"
#include "iplug/IPlugConstants.h"

#include <cstdint>
#include <memory>

namespace iplug
{
// The parameter side of a plug-in: the parameter list, the change hook and the
// paths that set parameters. Any thread may call these; they take no lock.
class IEditorDelegate
{
public:
  explicit IEditorDelegate(std::int32_t nParams);
  virtual ~IEditorDelegate() = default;
  IEditorDelegate(const IEditorDelegate&) = delete;
  IEditorDelegate& operator=(const IEditorDelegate&) = delete;

  std::int32_t NParams() const { return mNParams; }
  // nullptr outside 0..NParams()-1.
  IParam* ParamAt(std::int32_t paramIdx);
  const IParam* ParamAt(std::int32_t paramIdx) const;

  // The effect's change hook: reads the parameter's current value itself.
  virtual void ApplyParamChange(std::int32_t /*paramIdx*/) {}
  // Traces the change, then runs the change hook.
  virtual void OnParamChange(std::int32_t paramIdx, ParamChangeSource source, std::int32_t sampleOffset);

  // OnParamChange for every parameter in index order.
  void NotifyAllParamsChanged(ParamChangeSource source);

  // An editor control changed a parameter (user-interface thread).
  void ApplyEditorParamValue(std::int32_t paramIdx, double normalizedValue);

  // An editor control begins or ends the host's edit gesture on a parameter.
  virtual void BeginParamEdit(std::int32_t /*paramIdx*/) {}
  virtual void EndParamEdit(std::int32_t /*paramIdx*/) {}

  // Pushes every parameter's value to the editor after a state load.
  virtual void OnStateLoaded() {}

protected:
  // Tells the host of an editor edit; the host bindings implement it.
  virtual void SendParameterValueFromUI(std::int32_t /*paramIdx*/, double /*normalizedValue*/) {}

private:
  std::int32_t mNParams;
  std::unique_ptr<IParam[]> mParams;
};
} // namespace iplug
