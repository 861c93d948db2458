#pragma once

#include "iplug/graphics/win/VBlankFunctions.h"

#include <atomic>
#include <memory>
#include <windows.h>

namespace iplug
{
// The editor's redraw ticks on Windows 8 and later: a thread of time-critical
// priority waits for the vertical blank of the window's display and posts
// kTickMessage to the window after each wait, its counter in wParam. It only waits
// and posts; the window handles the ticks on the user-interface thread.
//
// When the display adapter cannot be opened from the window's device context, the
// thread tries again no sooner than kReopenDelayMs later and ticks every
// kFallbackIntervalMs meanwhile; when a wait fails it closes the adapter, sleeps
// kFallbackIntervalMs, ticks and reopens; without the functions it ticks every
// kFallbackIntervalMs.
class VBlankThread
{
public:
  static constexpr UINT kTickMessage = WM_USER + 1;
  static constexpr DWORD kFallbackIntervalMs = 16;
  static constexpr DWORD kReopenDelayMs = 1000;
  static constexpr DWORD kStopTimeoutMs = 10000;

  VBlankThread(HWND window, const VBlankFunctions& functions);
  // Stops the thread if it still runs.
  ~VBlankThread();
  VBlankThread(const VBlankThread&) = delete;
  VBlankThread& operator=(const VBlankThread&) = delete;

  bool Start();
  // Tells the thread to stop and waits for it at most `timeoutMs`; answers whether it
  // ended. A thread that outlives the wait stops on its own later: it holds its
  // share of the state.
  bool Stop(DWORD timeoutMs = kStopTimeoutMs);
  bool IsRunning() const { return mThread != nullptr; }

  // User-interface thread: whether the tick carrying `counter` is the latest posted.
  // Ticks that queued up while the window was busy are skipped but for the last.
  bool IsLatestTick(WPARAM counter) const;

  struct Shared;

private:
  std::shared_ptr<Shared> mShared;
  HANDLE mThread = nullptr;
};
} // namespace iplug
