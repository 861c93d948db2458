#include "iplug/Timer.h"

#include <map>
#include <mutex>
#include <windows.h>

namespace iplug
{
namespace
{
// Thread timers carry no user data: their callbacks are found by timer id. A tick
// holds the lock while its callback runs, so a timer destroyed on another thread
// waits for it; recursive, so a callback may itself destroy timers.
std::recursive_mutex gTimersLock;
std::map<UINT_PTR, Timer::Callback*>& Timers()
{
  static std::map<UINT_PTR, Timer::Callback*> timers;
  return timers;
}

class ThreadTimer final : public Timer
{
public:
  ThreadTimer(Callback callback, std::uint32_t intervalMs)
    : mCallback(std::move(callback))
  {
    mId = SetTimer(nullptr, 0, intervalMs, &ThreadTimer::Tick);
    if (mId)
    {
      std::lock_guard<std::recursive_mutex> lock(gTimersLock);
      Timers()[mId] = &mCallback;
    }
  }

  ~ThreadTimer() override
  {
    if (!mId)
      return;
    {
      std::lock_guard<std::recursive_mutex> lock(gTimersLock);
      Timers().erase(mId);
    }
    KillTimer(nullptr, mId); // fails harmlessly on another thread: ticks then find no callback
  }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
  {
    std::lock_guard<std::recursive_mutex> lock(gTimersLock);
    const auto found = Timers().find(id);
    if (found != Timers().end() && *found->second)
      (*found->second)();
  }

  Callback mCallback;
  UINT_PTR mId = 0;
};
} // namespace

std::unique_ptr<Timer> Timer::Create(Callback callback, std::uint32_t intervalMs)
{
  return std::make_unique<ThreadTimer>(std::move(callback), intervalMs);
}
} // namespace iplug
