#include "PinnedWallClock.h"
#include "SignalPath.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace
{
std::atomic<long> gAllocations{0};

struct CountingProcessor
{
  std::int32_t mLatency = 0;
  int mReports = 0;

  double SampleRate() const { return 44100.0; }
  std::int32_t Latency() const { return mLatency; }
  void ReportLatency(std::int32_t samples)
  {
    mLatency = samples;
    ++mReports;
  }
};
} // namespace

// These replace the global operators as a pair, so malloc and free do match; GCC
// cannot see that once they are inlined into the test.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1))
    return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(SignalPathAllocation, ProcessingAndResetAllocateNothing)
{
  auto path = std::make_unique<SignalPath>();
  path->mGainIntensity = path->mTransientIntensity = path->mPitchIntensity = 1.0;
  path->mHighPassIntensity = path->mLowPassIntensity = 1.0;
  CountingProcessor processor;
  std::vector<double> left(4096, 0.25), right(4096, -0.25);
  double* channels[] = {left.data(), right.data()};

  const long before = gAllocations.load();
  for (int block = 0; block < 50; ++block)
  {
    path->mProcessingEnabled = block % 3 != 0;
    path->ProcessAudioBlock(processor, channels, channels, 4096);
    path->ResetProcessing();
  }
  EXPECT_EQ(gAllocations.load() - before, 0);
  EXPECT_GT(processor.mReports, 10);
}
