#pragma once

#include <cstdint>

// Calls of the global operator new, in any of its forms, since the program started.
// Linking this replaces the program's global allocation functions, so a test or
// benchmark can check that a stretch of processing allocates nothing.
std::int64_t AllocationCount();

// Makes the allocation `skip` calls from now (0: the next one) throw std::bad_alloc,
// once; a negative `skip` makes none fail. Only for a single thread that allocates.
void FailAllocationAfter(std::int64_t skip);
