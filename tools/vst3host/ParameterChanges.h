#pragma once

#include "tools/vst3host/HostObject.h"
#include "vst3sdk/pluginterfaces/IParameterChanges.h"

#include <memory>
#include <utility>
#include <vector>

namespace vst3host
{
// The points of one parameter within a process call, ordered by sample offset; a
// point at an offset already present replaces that point's value.
class ParamValueQueue : public HostObject<Vst::IParamValueQueue>
{
public:
  explicit ParamValueQueue(Vst::ParamID id);

  Vst::ParamID PLUGIN_API getParameterId() override { return mId; }
  int32 PLUGIN_API getPointCount() override { return static_cast<int32>(mPoints.size()); }
  // False, with the outputs untouched, for an index outside the queue.
  tresult PLUGIN_API getPoint(int32 index, int32* sampleOffset, Vst::ParamValue* value) override;
  tresult PLUGIN_API addPoint(int32 sampleOffset, Vst::ParamValue value, int32* index) override;

private:
  Vst::ParamID mId;
  std::vector<std::pair<int32, Vst::ParamValue>> mPoints;
};

// The parameter changes of one process call: one queue per parameter, in the
// order the parameters were first added. Queues stay at their addresses until
// clear, as plug-ins expect while they read a call's changes.
class ParameterChanges : public HostObject<Vst::IParameterChanges>
{
public:
  // Adds a point to the parameter's queue, making the queue when needed.
  void add(Vst::ParamID id, int32 sampleOffset, Vst::ParamValue value);
  void clear() { mQueues.clear(); }

  int32 PLUGIN_API getParameterCount() override { return static_cast<int32>(mQueues.size()); }
  // Null for an index outside the list. Hands out no reference, as the interface says.
  Vst::IParamValueQueue* PLUGIN_API getParameterData(int32 index) override;
  // The parameter's existing queue or a new one; null for a null identifier.
  Vst::IParamValueQueue* PLUGIN_API addParameterData(const Vst::ParamID* id, int32* index) override;

private:
  std::vector<std::unique_ptr<ParamValueQueue>> mQueues;
};
} // namespace vst3host
