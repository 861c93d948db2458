/*
 * Checks that processing and resetting the signal path allocate nothing on the heap, by counting
 * allocations around fifty 4096-sample stereo blocks with every effect at full intensity.
 */
#include "effect/SignalPath.h"
#include "tests/support/CountingNew.h"
#include "tests/support/PinnedWallClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Gives ProcessAudioBlock a fixed 44100 Hz rate and records each latency report.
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

TEST(SignalPathAllocation, ProcessingAndResetAllocateNothing)
{
  auto path = std::make_unique<SignalPath>();
  path->mGainIntensity = path->mTransientIntensity = path->mPitchIntensity = 1.0;
  path->mHighPassIntensity = path->mLowPassIntensity = 1.0;
  CountingProcessor processor;
  std::vector<double> left(4096, 0.25), right(4096, -0.25);
  double* channels[] = {left.data(), right.data()};

  const std::int64_t before = AllocationCount();
  for (int block = 0; block < 50; ++block)
  {
    // Every third block runs with processing off, so switching on and off is covered too. More
    // than ten latency reports confirm that the path really ran.
    path->mProcessingEnabled = block % 3 != 0;
    path->ProcessAudioBlock(processor, channels, channels, 4096);
    path->ResetProcessing();
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(processor.mReports, 10);
}
