#pragma once

#include <functional>

namespace hostwindow
{
// The loop a host runs on its user-interface thread, as the plug-ins' views see
// it (on Linux, the run loop offered through the view's frame). The host's window
// runs it to let the editor handle input and paint.
class EventLoop
{
public:
  virtual ~EventLoop() = default;
  // Runs until done answers true or the time is up; answers done(). done is asked
  // at least once per turn of the loop.
  virtual bool runUntil(const std::function<bool()>& done, int timeoutMilliseconds) = 0;
};
} // namespace hostwindow
