#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace iplug
{
// A repeating timer whose callback runs on the thread that created it, from that
// thread's message loop (on Windows a thread timer, which needs no window). On
// other platforms there is no such loop; there the editor drives the same work
// from the host's run loop, and this timer never fires. Each platform folder
// (iplug/platform/) defines Create.
class Timer
{
public:
  using Callback = std::function<void()>;

  static std::unique_ptr<Timer> Create(Callback callback, std::uint32_t intervalMs);
  virtual ~Timer() = default;
};
} // namespace iplug
