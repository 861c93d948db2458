/*
 * Hands parameter values from other threads to the editor through a queue that a timer drains.
 */
#include "iplug/IPlugAPIBase.h"

namespace iplug
{
IPlugAPIBase::IPlugAPIBase(const PluginConfig& config)
  : IPluginBase(config)
  , mTimer(Timer::Create([this] { OnTimer(); }, kTimerIntervalMs))
{
}

// The timer is destroyed in the destructor body, before any member.
IPlugAPIBase::~IPlugAPIBase() { mTimer.reset(); }

bool IPlugAPIBase::QueueParamValueForEditor(std::int32_t paramIdx, double value)
{
  return mParamChangesForEditor.Push({paramIdx, value});
}

void IPlugAPIBase::OnTimer()
{
  ParamValueQueue<kParamQueueCapacity>::Item item;
  // Drains the whole queue each tick; without an editor the values are dropped, not kept.
  while (mParamChangesForEditor.Pop(item))
    if (HasUI())
      SendParameterValueFromDelegate(item.mParamIdx, item.mValue, false);
}

void IPlugAPIBase::SetHost(const char* hostName, std::int32_t version)
{
  mHost = LookUpHost(hostName);
  mHostVersion = version;
}
} // namespace iplug
