#include "Timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace iplug;

#ifdef _WIN32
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
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  MSG message;
  while (ticks < 3 && std::chrono::steady_clock::now() < deadline)
  {
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
      DispatchMessage(&message);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GE(ticks, 3);
  EXPECT_FALSE(otherThread);

  timer.reset();
  const int ticksAtDestruction = ticks;
  for (int i = 0; i < 10; ++i)
  {
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
      DispatchMessage(&message);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ticks, ticksAtDestruction);
}

TEST(Timer, DestroyedOnAnotherThreadNeverCallsBack)
{
  std::atomic<int> ticks{0};
  auto timer = Timer::Create([&] { ++ticks; }, 10);
  std::thread([&] { timer.reset(); }).join();
  MSG message;
  for (int i = 0; i < 10; ++i)
  {
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
      DispatchMessage(&message);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ticks.load(), 0);
}
#else
TEST(Timer, HasNoMessageLoopToFireFrom)
{
  std::atomic<int> ticks{0};
  auto timer = Timer::Create([&] { ++ticks; }, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ticks.load(), 0);
}
#endif
