#pragma once

#include "tools/hostwindow/EventLoop.h"
#include "tools/vst3host/HostObject.h"
#include "vst3sdk/pluginterfaces/LinuxRunLoop.h"

#include <chrono>
#include <functional>
#include <vector>

namespace vst3host
{
// The run loop a Linux host offers its plug-ins' views through their frame:
// file-descriptor handlers called when the descriptor is readable, and timers,
// both on the thread that runs the loop (the host's user-interface thread). The
// host holds a reference to each registered handler until it is unregistered.
// The host's window runs it as its event loop.
class RunLoop : public HostObject<Linux::IRunLoop>, public hostwindow::EventLoop
{
public:
  RunLoop() = default;
  ~RunLoop() override;

  tresult PLUGIN_API registerEventHandler(Linux::IEventHandler* handler, Linux::FileDescriptor fd) override;
  tresult PLUGIN_API unregisterEventHandler(Linux::IEventHandler* handler) override;
  tresult PLUGIN_API registerTimer(Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds) override;
  tresult PLUGIN_API unregisterTimer(Linux::ITimerHandler* handler) override;

  // Waits for readable descriptors and due timers and calls their handlers, for
  // the given time.
  void run(int milliseconds);
  // Runs until done answers true or the time is up; answers done().
  bool runUntil(const std::function<bool()>& done, int timeoutMilliseconds) override;

  int eventHandlers() const { return static_cast<int>(mEventHandlers.size()); }
  int timers() const { return static_cast<int>(mTimers.size()); }
  // The interval the timers were registered with, in registration order.
  std::vector<Linux::TimerInterval> timerIntervals() const;

private:
  using Clock = std::chrono::steady_clock;
  struct EventHandler
  {
    Linux::IEventHandler* handler;
    Linux::FileDescriptor fd;
  };
  struct Timer
  {
    Linux::ITimerHandler* handler;
    Linux::TimerInterval interval;
    Clock::time_point due;
  };

  // One wait of at most `limit` and the handlers it makes due.
  void runOnce(Clock::duration limit);
  bool hasEventHandler(const Linux::IEventHandler* handler, Linux::FileDescriptor fd) const;

  std::vector<EventHandler> mEventHandlers;
  std::vector<Timer> mTimers;
};
} // namespace vst3host
