/*
 * Tests VBlankThread, which posts kTickMessage to a window with a counter in wParam. It paces
 * itself on gdi32's vertical-blank functions, on injected ones, or on a fallback interval.
 * FakeAdapter's static atomics play the adapter: they count calls, time the first four opens, fail
 * a set number of opens or waits, and flag any handle that differs from the one handed out. Each
 * test resets the fake, drains stale ticks, starts a thread, pumps messages on the test thread to
 * collect counters, then stops the thread and checks counts, timing and handles.
 */
#include "iplug/graphics/win/VBlankThread.h"

#include "tests/graphics_win/HostWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <vector>

using namespace std::chrono_literals;
using iplug::VBlankFunctions;
using iplug::VBlankThread;

namespace
{
using Clock = std::chrono::steady_clock;

// The adapter handle and source Open hands out; Wait and Close must get them back.
constexpr iplug::D3DKMT_HANDLE kAdapter = 7;
constexpr UINT kSource = 3;
constexpr iplug::NtStatus kFailure = static_cast<iplug::NtStatus>(0xC0000001); // STATUS_UNSUCCESSFUL

// A display adapter driven by the tests, called from the redraw thread.
struct FakeAdapter
{
  // Static because the injected functions are plain function pointers with no context. Atomic
  // because the redraw thread writes them while the test thread reads them.
  static inline std::atomic<int> opens{0};
  static inline std::atomic<int> waits{0};
  static inline std::atomic<int> closes{0};
  static inline std::atomic<int> failingOpens{0};
  static inline std::atomic<int> failingWaits{0};
  static inline std::atomic<bool> wrongHandle{false};
  // The steady-clock times of the first four opens only; later opens are counted but not timed.
  static inline std::array<std::atomic<Clock::rep>, 4> openTimes{};

  static void Reset()
  {
    // openTimes is not cleared, so BetweenOpens is meaningful only for opens made in the current
    // test.
    opens = waits = closes = failingOpens = failingWaits = 0;
    wrongHandle = false;
  }

  static iplug::NtStatus APIENTRY Open(iplug::D3DKMT_OPENADAPTERFROMHDC* open)
  {
    // Post-increment gives this call's zero-based index.
    const int call = opens++;
    if (call < static_cast<int>(openTimes.size()))
      openTimes[call] = Clock::now().time_since_epoch().count();
    if (open->hDc == nullptr)
      wrongHandle = true;
    // Each failure uses up one count: failingOpens = 2 fails opens 0 and 1, and open 2 succeeds.
    if (failingOpens > 0)
    {
      --failingOpens;
      return kFailure;
    }
    open->hAdapter = kAdapter;
    open->VidPnSourceId = kSource;
    return 0;
  }

  static iplug::NtStatus APIENTRY Wait(const iplug::D3DKMT_WAITFORVERTICALBLANKEVENT* wait)
  {
    ++waits;
    // The wait must name exactly the adapter and source from Open, with no device.
    if (wait->hAdapter != kAdapter || wait->VidPnSourceId != kSource || wait->hDevice != 0)
      wrongHandle = true;
    if (failingWaits > 0)
    {
      --failingWaits;
      return kFailure;
    }
    Sleep(16); // a 60 Hz display
    return 0;
  }

  static iplug::NtStatus APIENTRY Close(const iplug::D3DKMT_CLOSEADAPTER* close)
  {
    ++closes;
    if (close->hAdapter != kAdapter)
      wrongHandle = true;
    return 0;
  }

  static Clock::duration BetweenOpens(int first, int second)
  {
    // Rebuilds a duration from the raw tick counts of two recorded opens.
    return Clock::duration(openTimes[second].load() - openTimes[first].load());
  }
};

// In the order Open, Wait, Close.
constexpr VBlankFunctions kFake{FakeAdapter::Open, FakeAdapter::Wait, FakeAdapter::Close};

class VBlankThreadTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FakeAdapter::Reset();
    // An assert in SetUp fails the test before its body runs.
    ASSERT_NE(mHost, nullptr);
    // Ticks an earlier test's thread posted after its last pump carry counters of
    // their own, which this test's thread may reach too.
    MSG stale;
    while (PeekMessageW(&stale, mHost, VBlankThread::kTickMessage, VBlankThread::kTickMessage, PM_REMOVE))
    {
    }
  }

  void Collect(const MSG& message)
  {
    // Keeps only ticks addressed to the host window; wParam is the tick's counter.
    if (message.hwnd == mHost && message.message == VBlankThread::kTickMessage)
      mTicks.push_back(message.wParam);
  }
  // Pumps until `done` or 10 s, collecting the ticks that reach the window.
  bool PumpUntil(const std::function<bool()>& done)
  {
    // Answers whether `done` became true before the 10 s limit.
    return PumpMessagesUntil(done, 10s, [this](const MSG& message) { Collect(message); });
  }
  void PumpFor(std::chrono::milliseconds duration)
  {
    PumpMessagesFor(duration, [this](const MSG& message) { Collect(message); });
  }

  const HWND mHost = TestHostWindow();
  std::vector<WPARAM> mTicks;
};

// Whatever gdi32 offers here (wine lacks the wait), ticks arrive.
TEST_F(VBlankThreadTest, TicksArriveWithTheSystemsFunctions)
{
  // The test accepts either path, the real wait or the fallback, as long as 10 ticks arrive within
  // 10 s.
  VBlankThread thread(mHost, VBlankFunctions::FromGdi32());
  ASSERT_TRUE(thread.Start());
  EXPECT_TRUE(PumpUntil([this] { return mTicks.size() >= 10; }));
  EXPECT_TRUE(thread.Stop());
}

TEST_F(VBlankThreadTest, TicksCarryAnIncreasingCounter)
{
  VBlankThread thread(mHost, kFake);
  ASSERT_TRUE(thread.Start());
  ASSERT_TRUE(PumpUntil([this] { return mTicks.size() >= 10; }));
  thread.Stop();
  for (std::size_t i = 0; i < mTicks.size(); ++i)
    EXPECT_EQ(mTicks[i], i + 1);
  EXPECT_FALSE(FakeAdapter::wrongHandle);
}

TEST_F(VBlankThreadTest, MissingFunctionsTickOnTheFallbackInterval)
{
  // A set with any null member counts as incomplete; {} has all three null.
  const VBlankFunctions missing[] = {
    {},
    {FakeAdapter::Open, nullptr, FakeAdapter::Close},
    {nullptr, FakeAdapter::Wait, FakeAdapter::Close},
    {FakeAdapter::Open, FakeAdapter::Wait, nullptr},
  };
  for (const VBlankFunctions& functions : missing)
  {
    mTicks.clear();
    VBlankThread thread(mHost, functions);
    ASSERT_TRUE(thread.Start());
    const auto start = Clock::now();
    EXPECT_TRUE(PumpUntil([this] { return mTicks.size() >= 10; }));
    // Ten ticks about 16 ms apart, not a burst.
    EXPECT_GE(Clock::now() - start, 100ms);
    EXPECT_TRUE(thread.Stop());
  }
  // Holds across all four sets, including those whose Open was present.
  EXPECT_EQ(FakeAdapter::opens, 0) << "an incomplete set is not used at all";
  EXPECT_EQ(FakeAdapter::waits, 0);
}

TEST_F(VBlankThreadTest, FailedOpenIsRetriedNoSoonerThanASecondLaterTickingMeanwhile)
{
  // The first two opens fail and the third succeeds.
  FakeAdapter::failingOpens = 2;
  VBlankThread thread(mHost, kFake);
  ASSERT_TRUE(thread.Start());
  ASSERT_TRUE(PumpUntil([] { return FakeAdapter::opens >= 2; }));
  // Taken once the second open has been tried, at least a second after the first, so the fallback
  // must already have ticked at about 60 a second.
  const std::size_t ticksBeforeRetry = mTicks.size();
  ASSERT_TRUE(PumpUntil([] { return FakeAdapter::waits >= 5; }));
  thread.Stop();

  // Two failures and one success; after that, waits succeed and no further open happens.
  EXPECT_EQ(FakeAdapter::opens, 3);
  EXPECT_GE(FakeAdapter::BetweenOpens(0, 1), 1000ms);
  EXPECT_GE(FakeAdapter::BetweenOpens(1, 2), 1000ms);
  // About 60 ticks a second; far fewer would mean the fallback does not tick.
  EXPECT_GE(ticksBeforeRetry, 20u);
  EXPECT_EQ(FakeAdapter::closes, 1) << "only the adapter that opened is closed";
}

TEST_F(VBlankThreadTest, FailedWaitClosesAndReopensTheAdapter)
{
  // Each of the three failed waits closes the adapter and reopens it, so there are 1 + 3 opens,
  // and 3 closes plus 1 from Stop.
  FakeAdapter::failingWaits = 3;
  VBlankThread thread(mHost, kFake);
  ASSERT_TRUE(thread.Start());
  ASSERT_TRUE(PumpUntil([this] { return FakeAdapter::waits >= 8 && mTicks.size() >= 8; }));
  thread.Stop();

  EXPECT_EQ(FakeAdapter::opens, 4) << "one open, and one after each failed wait";
  EXPECT_EQ(FakeAdapter::closes, 4) << "each failed wait closes, and so does stopping";
  // Reopened at once after the pause, not after the open retry delay.
  EXPECT_LT(FakeAdapter::BetweenOpens(0, 3), 1000ms);
  EXPECT_FALSE(FakeAdapter::wrongHandle);
}

TEST_F(VBlankThreadTest, OnlyTheLatestQueuedTickCounts)
{
  VBlankThread thread(mHost, kFake);
  ASSERT_TRUE(thread.Start());
  // The window is busy: ticks queue up.
  const auto deadline = Clock::now() + 10s;
  // Nothing is pumped here, so posted ticks pile up in the queue while the fake's waits are
  // counted.
  while (FakeAdapter::waits < 8 && Clock::now() < deadline)
    Sleep(1);
  thread.Stop();
  // Collects the ticks that queued while the thread ran.
  PumpFor(50ms);

  ASSERT_GE(mTicks.size(), 5u);
  for (std::size_t i = 0; i + 1 < mTicks.size(); ++i)
    EXPECT_FALSE(thread.IsLatestTick(mTicks[i])) << "tick " << mTicks[i];
  EXPECT_TRUE(thread.IsLatestTick(mTicks.back()));
}

TEST_F(VBlankThreadTest, StoppingEndsTheThreadAndItsTicks)
{
  // Once with the fake adapter and once with an empty set, which takes the fallback path.
  for (const VBlankFunctions& functions : {kFake, VBlankFunctions{}})
  {
    VBlankThread thread(mHost, functions);
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(PumpUntil([this] { return !mTicks.empty(); }));
    EXPECT_TRUE(thread.Stop());
    EXPECT_FALSE(thread.IsRunning());
    PumpFor(50ms); // what was posted before it stopped
    mTicks.clear();
    PumpFor(100ms);
    EXPECT_TRUE(mTicks.empty()) << "no tick after the thread stopped";
  }
  // Across both runs, each open is matched by a close.
  EXPECT_EQ(FakeAdapter::opens, FakeAdapter::closes);
}
} // namespace
