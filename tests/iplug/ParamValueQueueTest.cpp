/*
 * Tests ParamValueQueue, a fixed-capacity queue of parameter index and value pairs. It keeps items
 * in order, refuses a push when full and a pop when empty, and passes items in order from one
 * producer thread to one consumer thread.
 */
#include "iplug/ParamValueQueue.h"

#include <gtest/gtest.h>

#include <thread>

using namespace iplug;

TEST(ParamValueQueue, KeepsOrderAndDropsWhenFull)
{
  ParamValueQueue<4> queue;
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(queue.Push({i, i * 0.5}));
  // All 4 places are taken, so a fifth item is refused.
  EXPECT_FALSE(queue.Push({9, 9.0}));
  ParamValueQueue<4>::Item item{};
  for (int i = 0; i < 4; ++i)
  {
    ASSERT_TRUE(queue.Pop(item));
    EXPECT_EQ(item.mParamIdx, i);
    EXPECT_EQ(item.mValue, i * 0.5);
  }
  EXPECT_FALSE(queue.Pop(item));
  // Once emptied, the queue takes items again.
  EXPECT_TRUE(queue.Push({5, 1.0}));
}

TEST(ParamValueQueue, OneProducerOneConsumer)
{
  ParamValueQueue<64> queue;
  constexpr int kCount = 100000;
  std::thread producer(
    [&]
    {
      // A refused push is retried, so every index is sent exactly once and in order.
      for (int i = 0; i < kCount;)
        if (queue.Push({i, static_cast<double>(i)}))
          ++i;
    });
  int expected = 0;
  ParamValueQueue<64>::Item item{};
  // The consumer keeps polling until it has seen every index, each exactly one more than the last.
  while (expected < kCount)
    if (queue.Pop(item))
    {
      ASSERT_EQ(item.mParamIdx, expected);
      ++expected;
    }
  producer.join();
}
