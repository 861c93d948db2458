#pragma once

#include "vst3sdk/Parameter.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Steinberg::Vst
{
// The edit controller's parameters in the order they were added, found by index
// or by identifier. Filled when the host initialises the controller and emptied
// when it terminates it, on the host's main thread.
class ParameterContainer
{
public:
  // Takes ownership; null, or a parameter whose identifier is already taken, is
  // refused and answers null.
  Parameter* addParameter(std::unique_ptr<Parameter> parameter);

  int32 getParameterCount() const { return static_cast<int32>(mParameters.size()); }
  // Null when the index or identifier names no parameter.
  Parameter* getParameterByIndex(int32 index) const;
  Parameter* getParameter(ParamID id) const;

  void removeAll();

private:
  std::vector<std::unique_ptr<Parameter>> mParameters;
  std::unordered_map<ParamID, std::size_t> mIndexById;
};
} // namespace Steinberg::Vst
