/*
 * Keeps the parameters as a vector of owners plus a map from identifier to vector position, and
 * addParameter and removeAll keep the two in step.
 */
#include "vst3sdk/ParameterContainer.h"

namespace Steinberg::Vst
{
Parameter* ParameterContainer::addParameter(std::unique_ptr<Parameter> parameter)
{
  // Checked before the move, so a refused parameter stays in the argument and is destroyed on
  // return.
  if (parameter == nullptr || mIndexById.contains(parameter->getInfo().id))
    return nullptr;
  const ParamID id = parameter->getInfo().id;
  mParameters.push_back(std::move(parameter));
  // If the map insert throws, the vector entry is undone, so the two never disagree about which
  // parameters exist.
  try
  {
    mIndexById.emplace(id, mParameters.size() - 1);
  }
  catch (...)
  {
    mParameters.pop_back();
    throw;
  }
  return mParameters.back().get();
}

Parameter* ParameterContainer::getParameterByIndex(int32 index) const
{
  if (index < 0 || index >= getParameterCount())
    return nullptr;
  return mParameters[static_cast<std::size_t>(index)].get();
}

Parameter* ParameterContainer::getParameter(ParamID id) const
{
  const auto found = mIndexById.find(id);
  // The stored position stays valid because parameters are only appended or cleared all together,
  // never removed one at a time.
  return found == mIndexById.end() ? nullptr : mParameters[found->second].get();
}

void ParameterContainer::removeAll()
{
  mParameters.clear();
  mIndexById.clear();
}
} // namespace Steinberg::Vst
