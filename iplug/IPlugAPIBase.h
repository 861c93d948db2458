#pragma once

#include "iplug/HostIdentification.h"
#include "iplug/IPluginBase.h"
#include "iplug/ParamValueQueue.h"
#include "iplug/Timer.h"

#include <memory>

namespace iplug
{
// The base every host binding builds on: the plug-in's parameters, state and
// editor delegate, and the timer that hands values changed on other threads to
// the editor.
class IPlugAPIBase : public IPluginBase
{
public:
  explicit IPlugAPIBase(const PluginConfig& config);
  ~IPlugAPIBase() override;

  static constexpr std::uint32_t kTimerIntervalMs = 20;
  static constexpr std::size_t kParamQueueCapacity = 512;

  // Any one thread that changes parameters outside the editor queues the values;
  // answers false when the queue was full and the value dropped.
  bool QueueParamValueForEditor(std::int32_t paramIdx, double value);

  // The timer's work: passes every queued value to the open editor.
  void OnTimer();

  // Identifies the host by its name, once the binding has learnt it.
  void SetHost(const char* hostName, std::int32_t version);
  EHost GetHost() const { return mHost; }
  std::int32_t GetHostVersion() const { return mHostVersion; }

private:
  ParamValueQueue<kParamQueueCapacity> mParamChangesForEditor;
  std::unique_ptr<Timer> mTimer;
  EHost mHost = kHostUninit;
  std::int32_t mHostVersion = 0;
};
} // namespace iplug
