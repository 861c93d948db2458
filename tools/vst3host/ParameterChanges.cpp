/*
 * Builds the parameter changes a host passes to process. ParameterChanges keeps one heap-allocated
 * queue per parameter and finds it by a linear search on its identifier. Each ParamValueQueue
 * keeps its points sorted by sample offset. add is a shortcut that calls addParameterData and then
 * addPoint.
 */
#include "tools/vst3host/ParameterChanges.h"

#include <algorithm>

namespace vst3host
{
ParamValueQueue::ParamValueQueue(Vst::ParamID id)
  : mId(id)
{
}

tresult PLUGIN_API ParamValueQueue::getPoint(int32 index, int32* sampleOffset, Vst::ParamValue* value)
{
  if (index < 0 || index >= getPointCount())
    return kResultFalse;
  if (sampleOffset != nullptr)
    *sampleOffset = mPoints[static_cast<std::size_t>(index)].first;
  if (value != nullptr)
    *value = mPoints[static_cast<std::size_t>(index)].second;
  return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::addPoint(int32 sampleOffset, Vst::ParamValue value, int32* index)
{
  // lower_bound finds the first point whose offset is not below the new one. With offsets 0 and
  // 64, adding 32 inserts at index 1, while adding 64 overwrites the value at index 1; both report
  // index 1.
  const auto at = std::lower_bound(mPoints.begin(), mPoints.end(), sampleOffset,
                                   [](const auto& point, int32 offset) { return point.first < offset; });
  const auto position = at - mPoints.begin();
  if (at != mPoints.end() && at->first == sampleOffset)
    at->second = value;
  else
    mPoints.insert(at, {sampleOffset, value});
  if (index != nullptr)
    *index = static_cast<int32>(position);
  return kResultOk;
}

void ParameterChanges::add(Vst::ParamID id, int32 sampleOffset, Vst::ParamValue value)
{
  addParameterData(&id, nullptr)->addPoint(sampleOffset, value, nullptr);
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::getParameterData(int32 index)
{
  if (index < 0 || index >= getParameterCount())
    return nullptr;
  return mQueues[static_cast<std::size_t>(index)].get();
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::addParameterData(const Vst::ParamID* id, int32* index)
{
  if (id == nullptr)
    return nullptr;
  auto found =
    std::find_if(mQueues.begin(), mQueues.end(), [id](const auto& queue) { return queue->getParameterId() == *id; });
  if (found == mQueues.end())
  {
    // Each queue sits behind a unique_ptr, so it keeps its address when the vector grows; pointers
    // handed out earlier stay valid until clear.
    mQueues.push_back(std::make_unique<ParamValueQueue>(*id));
    found = mQueues.end() - 1;
  }
  if (index != nullptr)
    *index = static_cast<int32>(found - mQueues.begin());
  return found->get();
}
} // namespace vst3host
