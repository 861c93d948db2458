#pragma once

#include "vst3sdk/pluginterfaces/IEditController.h"

#include <atomic>

namespace Steinberg::Vst
{
// A parameter as the edit controller presents it: its info and its current
// normalised value. The value is one atomic double, so the host's user-interface
// thread and a state-loading thread may set and read it at the same time.
class Parameter
{
public:
  Parameter(const TChar* title, ParamID id, const TChar* units = nullptr, ParamValue defaultNormalizedValue = 0.0,
            int32 stepCount = 0, int32 flags = ParameterInfo::kCanAutomate, UnitID unitId = kRootUnitId,
            const TChar* shortTitle = nullptr);
  Parameter(const Parameter&) = delete;
  Parameter& operator=(const Parameter&) = delete;
  virtual ~Parameter() = default;

  const ParameterInfo& getInfo() const { return mInfo; }

  ParamValue getNormalized() const { return mValueNormalized.load(std::memory_order_relaxed); }
  // Limits the value to 0..1; a value that is not a number is refused. True when
  // the value changed.
  virtual bool setNormalized(ParamValue value);

  // The text of a normalised value: "On"/"Off" for a two-state parameter, else the
  // number with four decimals.
  virtual void toString(ParamValue valueNormalized, String128 string) const;
  // Reads a finite number at the start of the text; false when there is none.
  virtual bool fromString(const TChar* string, ParamValue& valueNormalized) const;
  // The plain value is the normalised one unless a derived parameter maps it.
  virtual ParamValue toPlain(ParamValue valueNormalized) const { return valueNormalized; }
  virtual ParamValue toNormalized(ParamValue plainValue) const { return plainValue; }

protected:
  ParameterInfo mInfo{};

private:
  std::atomic<ParamValue> mValueNormalized;
};
} // namespace Steinberg::Vst
