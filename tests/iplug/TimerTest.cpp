#include "iplug/Timer.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "tests/support/MessagePump.h"

#include <thread>
#else
#include <filesystem>
#include <iterator>
#endif

using namespace iplug;

#ifdef _WIN32
using namespace std::chrono_literals;

namespace
{
// Runs this thread's message loop until a timer made now has fired three times:
// long enough for any live timer of the same interval to have fired as well.
void PumpForThreeTicksOf(std::uint32_t intervalMs)
{
  int ticks = 0;
  const auto witness = Timer::Create([&] { ++ticks; }, intervalMs);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ticks >= 3; }, 5s));
}
} // namespace

TEST(Timer, FiresOnTheCreatingThreadFromItsMessageLoop)
{
  const std::thread::id creator = std::this_thread::get_id();
  int ticks = 0;
  bool otherThread = false;
  auto timer = Timer::Create(
    [&]
    {
      ++ticks;
      otherThread |= std::this_thread::get_id() != creator;
    },
    20);
  EXPECT_EQ(ticks, 0) << "nothing before the loop runs";
  EXPECT_TRUE(PumpMessagesUntil([&] { return ticks >= 3; }, 5s));
  EXPECT_FALSE(otherThread);

  timer.reset();
  const int ticksAtDestruction = ticks;
  PumpForThreeTicksOf(20);
  EXPECT_EQ(ticks, ticksAtDestruction);
}

TEST(Timer, DestroyedOnAnotherThreadNeverCallsBack)
{
  int ticks = 0;
  auto timer = Timer::Create([&] { ++ticks; }, 10);
  std::thread([&] { timer.reset(); }).join();
  PumpForThreeTicksOf(10);
  EXPECT_EQ(ticks, 0);
}
#else
// Without a message loop there is nothing to fire from: the timer starts no thread
// of its own and never calls back.
TEST(Timer, IsInertWithoutAMessageLoop)
{
  const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
  const auto threadsBefore = threads();
  int ticks = 0;
  const auto timer = Timer::Create([&] { ++ticks; }, 1);
  EXPECT_EQ(threads(), threadsBefore);
  EXPECT_EQ(ticks, 0);
}
#endif
