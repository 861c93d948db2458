/*
 * Replaces the program's global operator new, new[] and the matching deletes, so that every
 * allocation goes through one counter and can be made to throw once. Allocations take memory from
 * std::malloc, and every delete returns it with std::free.
 */
#include "tests/support/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<std::int64_t> gAllocations{0};
// The count of the allocation that fails; negative for none.
std::atomic<std::int64_t> gFailingAllocation{-1};

void* CountedAllocation(std::size_t size)
{
  // fetch_add returns the count before this call, so allocations are numbered from 0.
  // FailAllocationAfter(0) stores the current count, which is the number of the next allocation.
  const std::int64_t count = gAllocations.fetch_add(1, std::memory_order_relaxed);
  std::int64_t failing = count;
  // The exchange tests and disarms in one step: only the allocation whose number matches resets
  // the target to -1, so the failure happens once.
  if (gFailingAllocation.compare_exchange_strong(failing, -1, std::memory_order_relaxed))
    throw std::bad_alloc();
  // A zero size asks for one byte, so that malloc's possible null for size 0 is not taken as
  // running out of memory.
  if (void* p = std::malloc(size ? size : 1))
    return p;
  throw std::bad_alloc();
}
} // namespace

std::int64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void FailAllocationAfter(std::int64_t skip)
{
  gFailingAllocation.store(skip < 0 ? -1 : AllocationCount() + skip, std::memory_order_relaxed);
}

void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
