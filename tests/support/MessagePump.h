#pragma once

// Windows only: the calling thread's message loop, as a host's user-interface
// thread runs it, for tests that wait for window messages or thread timers.
#include <chrono>
#include <functional>
#include <windows.h>

// Dispatches this thread's messages until `done` answers true or `timeout` passes;
// answers whether `done` did. `inspect` sees each message before it is dispatched.
inline bool PumpMessagesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                              const std::function<void(const MSG&)>& inspect = {})
{
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done())
  {
    const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
      if (inspect)
        inspect(message);
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

// Dispatches this thread's messages for `duration`.
inline void PumpMessagesFor(std::chrono::milliseconds duration, const std::function<void(const MSG&)>& inspect = {})
{
  PumpMessagesUntil([] { return false; }, duration, inspect);
}
