/*
 * Implements the Linux plug-in run loop on top of poll. Registered descriptors and timers are kept
 * in two lists, and each entry holds one reference to its handler. runUntil repeats runOnce, which
 * sleeps until the earliest of the deadline, a timer's due time or a readable descriptor. It then
 * dispatches descriptor handlers first and due timers after them. Handlers run on the thread that
 * calls runUntil and may register or unregister during their calls.
 */
#include "tools/vst3host/RunLoop.h"

#include <algorithm>
#include <poll.h>

namespace vst3host
{
RunLoop::~RunLoop()
{
  for (const EventHandler& entry : mEventHandlers)
    entry.handler->release();
  for (const Timer& timer : mTimers)
    timer.handler->release();
}

tresult PLUGIN_API RunLoop::registerEventHandler(Linux::IEventHandler* handler, Linux::FileDescriptor fd)
{
  if (handler == nullptr || fd < 0)
    return kInvalidArgument;
  // The same handler may watch several descriptors, but each handler-and-descriptor pair is
  // registered only once.
  if (hasEventHandler(handler, fd))
    return kResultFalse;
  handler->addRef();
  mEventHandlers.push_back({handler, fd});
  return kResultOk;
}

tresult PLUGIN_API RunLoop::unregisterEventHandler(Linux::IEventHandler* handler)
{
  // Every descriptor of the handler is removed, and each removal releases the reference that its
  // registration took.
  const auto removed = std::remove_if(mEventHandlers.begin(), mEventHandlers.end(),
                                      [handler](const EventHandler& entry) { return entry.handler == handler; });
  if (removed == mEventHandlers.end())
    return kResultFalse;
  std::for_each(removed, mEventHandlers.end(), [](const EventHandler& entry) { entry.handler->release(); });
  mEventHandlers.erase(removed, mEventHandlers.end());
  return kResultOk;
}

tresult PLUGIN_API RunLoop::registerTimer(Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds)
{
  if (handler == nullptr || milliseconds == 0)
    return kInvalidArgument;
  handler->addRef();
  const auto interval = std::chrono::milliseconds(milliseconds);
  // The same handler may be registered more than once; unregisterTimer removes all of its entries.
  mTimers.push_back({handler, milliseconds, Clock::now() + interval});
  return kResultOk;
}

tresult PLUGIN_API RunLoop::unregisterTimer(Linux::ITimerHandler* handler)
{
  const auto removed =
    std::remove_if(mTimers.begin(), mTimers.end(), [handler](const Timer& timer) { return timer.handler == handler; });
  if (removed == mTimers.end())
    return kResultFalse;
  std::for_each(removed, mTimers.end(), [](const Timer& timer) { timer.handler->release(); });
  mTimers.erase(removed, mTimers.end());
  return kResultOk;
}

std::vector<Linux::TimerInterval> RunLoop::timerIntervals() const
{
  std::vector<Linux::TimerInterval> intervals;
  for (const Timer& timer : mTimers)
    intervals.push_back(timer.interval);
  return intervals;
}

void RunLoop::run(int milliseconds)
{
  runUntil([] { return false; }, milliseconds);
}

bool RunLoop::runUntil(const std::function<bool()>& done, int timeoutMilliseconds)
{
  // A negative timeout counts as 0, which still checks done once before answering false.
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(timeoutMilliseconds, 0));
  while (true)
  {
    if (done())
      return true;
    const Clock::time_point now = Clock::now();
    if (now >= end)
      return false;
    runOnce(end - now);
  }
}

bool RunLoop::hasEventHandler(const Linux::IEventHandler* handler, Linux::FileDescriptor fd) const
{
  return std::any_of(mEventHandlers.begin(), mEventHandlers.end(),
                     [handler, fd](const EventHandler& entry) { return entry.handler == handler && entry.fd == fd; });
}

void RunLoop::runOnce(Clock::duration limit)
{
  Clock::time_point wake = Clock::now() + limit;
  for (const Timer& timer : mTimers)
    wake = std::min(wake, timer.due);
  std::vector<pollfd> descriptors;
  for (const EventHandler& entry : mEventHandlers)
    descriptors.push_back({entry.fd, POLLIN, 0});
  // Rounding up keeps poll from waking a fraction of a millisecond early and spinning with a zero
  // wait. The max keeps an overdue timer from producing a negative wait, which poll would treat as
  // infinite.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(wake - Clock::now(), Clock::duration{}));
  poll(descriptors.data(), descriptors.size(), static_cast<int>(wait.count()));

  // Handlers may unregister themselves or others: each is looked up again before
  // it is called.
  const std::vector<EventHandler> handlers = mEventHandlers;
  // descriptors[i] matches handlers[i] because the list does not change between building the
  // descriptors and taking the copy. revents start at 0, so a failed poll dispatches nothing.
  for (std::size_t i = 0; i < handlers.size(); ++i)
  {
    if ((descriptors[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0 ||
        !hasEventHandler(handlers[i].handler, handlers[i].fd))
      continue;
    handlers[i].handler->onFDIsSet(handlers[i].fd);
  }
  const Clock::time_point now = Clock::now();
  std::vector<Linux::ITimerHandler*> due;
  for (Timer& timer : mTimers)
  {
    if (timer.due > now)
      continue;
    due.push_back(timer.handler);
    // Late ticks are not caught up: the next one is an interval from now.
    timer.due = now + std::chrono::milliseconds(timer.interval);
  }
  // Calling from the collected list rather than from mTimers lets onTimer register or unregister
  // timers without disturbing this loop.
  for (Linux::ITimerHandler* handler : due)
  {
    const bool registered =
      std::any_of(mTimers.begin(), mTimers.end(), [handler](const Timer& timer) { return timer.handler == handler; });
    if (registered)
      handler->onTimer();
  }
}
} // namespace vst3host
