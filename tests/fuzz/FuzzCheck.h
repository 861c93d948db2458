#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A failed check aborts, so libFuzzer keeps the input as a crash artifact and the
// message says which promise broke.
[[noreturn]] inline void FuzzCheckFailed(const char* condition, const char* file, int line)
{
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}
#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : FuzzCheckFailed(#condition, __FILE__, __LINE__))

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
