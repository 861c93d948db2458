#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace iplug
{
// Parameter values on their way to the editor: one producer (the thread that
// changes parameters), one consumer (the editor's timer). Lock-free and
// allocation-free; a value that finds the queue full is dropped, since the editor
// only ever needs the latest values.
template <std::size_t Capacity> class ParamValueQueue
{
  static_assert((Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

public:
  struct Item
  {
    std::int32_t mParamIdx;
    double mValue;
  };

  // Answers false when the value was dropped.
  bool Push(const Item& item)
  {
    const std::size_t head = mHead.load(std::memory_order_relaxed);
    if (head - mTail.load(std::memory_order_acquire) == Capacity)
      return false;
    mItems[head & (Capacity - 1)] = item;
    mHead.store(head + 1, std::memory_order_release);
    return true;
  }

  bool Pop(Item& item)
  {
    const std::size_t tail = mTail.load(std::memory_order_relaxed);
    if (tail == mHead.load(std::memory_order_acquire))
      return false;
    item = mItems[tail & (Capacity - 1)];
    mTail.store(tail + 1, std::memory_order_release);
    return true;
  }

private:
  std::array<Item, Capacity> mItems{};
  std::atomic<std::size_t> mHead{0};
  std::atomic<std::size_t> mTail{0};
};
} // namespace iplug
