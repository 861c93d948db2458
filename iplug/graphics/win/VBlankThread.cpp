/*
 * Runs the redraw-tick thread and shares its state with the owning VBlankThread through a
 * shared_ptr, so either side may finish last. Start hands the thread a heap copy of that
 * shared_ptr. RunThread picks the vertical-blank loop when all three functions exist and the
 * fixed-interval loop otherwise. Both loops end once Stop sets the stop event. Each tick goes
 * through PostTick, which bumps mLatestTick before posting, so that IsLatestTick can drop stale
 * ticks.
 */
#include "iplug/graphics/win/VBlankThread.h"

#include <chrono>

namespace iplug
{
struct VBlankThread::Shared
{
  // The stop event is manual-reset and starts unsignalled, so once Stop sets it every later wait
  // sees it. If creation fails it stays null, and Start refuses to run.
  Shared(HWND window, const VBlankFunctions& functions)
    : mWindow(window)
    , mFunctions(functions)
    , mStopEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr))
  {
  }
  ~Shared()
  {
    if (mStopEvent)
      CloseHandle(mStopEvent);
  }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  const HWND mWindow;
  const VBlankFunctions mFunctions;
  const HANDLE mStopEvent;
  std::atomic<WPARAM> mLatestTick{0};
};

namespace
{
using Clock = std::chrono::steady_clock;

// Answers false once the thread is told to stop.
bool Pause(const VBlankThread::Shared& shared, DWORD milliseconds)
{
  return WaitForSingleObject(shared.mStopEvent, milliseconds) == WAIT_TIMEOUT;
}

void PostTick(VBlankThread::Shared& shared)
{
  // Only this thread writes the counter, so a relaxed load is enough; the release store pairs with
  // the acquire load in IsLatestTick.
  const WPARAM counter = shared.mLatestTick.load(std::memory_order_relaxed) + 1;
  shared.mLatestTick.store(counter, std::memory_order_release);
  PostMessageW(shared.mWindow, VBlankThread::kTickMessage, counter, 0);
}

bool OpenAdapter(const VBlankThread::Shared& shared, D3DKMT_OPENADAPTERFROMHDC& adapter)
{
  adapter = {};
  // The DC is borrowed only for the open and is released whether or not the open succeeded;
  // adapter keeps the handle and source id.
  adapter.hDc = GetDC(shared.mWindow);
  if (!adapter.hDc)
    return false;
  const bool opened = shared.mFunctions.openAdapterFromHdc(&adapter) == 0;
  ReleaseDC(shared.mWindow, adapter.hDc);
  return opened;
}

void CloseAdapter(const VBlankThread::Shared& shared, const D3DKMT_OPENADAPTERFROMHDC& adapter)
{
  const D3DKMT_CLOSEADAPTER close{adapter.hAdapter};
  shared.mFunctions.closeAdapter(&close);
}

void TickOnVerticalBlank(VBlankThread::Shared& shared)
{
  D3DKMT_OPENADAPTERFROMHDC adapter{};
  bool open = false;
  // Starting at now makes the first pass open at once. After a failed open, the thread waits
  // kReopenDelayMs (1000 ms) while ticking every 16 ms, so about sixty fallback ticks pass between
  // attempts.
  Clock::time_point nextOpen = Clock::now();
  while (WaitForSingleObject(shared.mStopEvent, 0) == WAIT_TIMEOUT)
  {
    if (!open && Clock::now() >= nextOpen)
    {
      open = OpenAdapter(shared, adapter);
      if (!open)
        nextOpen = Clock::now() + std::chrono::milliseconds(VBlankThread::kReopenDelayMs);
    }
    if (!open)
    {
      if (!Pause(shared, VBlankThread::kFallbackIntervalMs))
        break;
      PostTick(shared);
      continue;
    }
    const D3DKMT_WAITFORVERTICALBLANKEVENT wait{adapter.hAdapter, 0, adapter.VidPnSourceId};
    if (shared.mFunctions.waitForVerticalBlankEvent(&wait) == 0)
    {
      PostTick(shared);
      continue;
    }
    // The display may have changed (monitor switched off, driver restarted): open
    // it again after a pause, ticking so the editor keeps animating.
    CloseAdapter(shared, adapter);
    open = false;
    if (!Pause(shared, VBlankThread::kFallbackIntervalMs))
      break;
    PostTick(shared);
  }
  if (open)
    CloseAdapter(shared, adapter);
}

void TickOnInterval(VBlankThread::Shared& shared)
{
  while (Pause(shared, VBlankThread::kFallbackIntervalMs))
    PostTick(shared);
}

DWORD WINAPI RunThread(void* parameter)
{
  // The thread's own share keeps the state alive should Stop() give up waiting.
  const std::unique_ptr<std::shared_ptr<VBlankThread::Shared>> own(
    static_cast<std::shared_ptr<VBlankThread::Shared>*>(parameter));
  VBlankThread::Shared& shared = **own;
  if (shared.mFunctions.Complete())
    TickOnVerticalBlank(shared);
  else
    TickOnInterval(shared);
  return 0;
}
} // namespace

VBlankThread::VBlankThread(HWND window, const VBlankFunctions& functions)
  : mShared(std::make_shared<Shared>(window, functions))
{
}

VBlankThread::~VBlankThread() { Stop(); }

bool VBlankThread::Start()
{
  // An already running thread answers true; a missing stop event answers false without starting
  // anything.
  if (mThread || !mShared->mStopEvent)
    return mThread != nullptr;
  auto* share = new std::shared_ptr<Shared>(mShared);
  // The thread is created suspended so its priority is set before its first wait. The thread takes
  // ownership of share, which is deleted here only when creation fails.
  mThread = CreateThread(nullptr, 0, RunThread, share, CREATE_SUSPENDED, nullptr);
  if (!mThread)
  {
    delete share;
    return false;
  }
  SetThreadPriority(mThread, THREAD_PRIORITY_TIME_CRITICAL);
  ResumeThread(mThread);
  return true;
}

bool VBlankThread::Stop(DWORD timeoutMs)
{
  if (!mThread)
    return true;
  SetEvent(mShared->mStopEvent);
  const bool ended = WaitForSingleObject(mThread, timeoutMs) == WAIT_OBJECT_0;
  // The handle is closed and the object counts as stopped even when the wait timed out.
  CloseHandle(mThread);
  mThread = nullptr;
  return ended;
}

bool VBlankThread::IsLatestTick(WPARAM counter) const
{
  // Example: ticks 5, 6 and 7 are queued behind a slow paint and 7 is stored, so 5 and 6 answer
  // false and only 7 redraws.
  return counter == mShared->mLatestTick.load(std::memory_order_acquire);
}
} // namespace iplug
