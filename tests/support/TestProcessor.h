#pragma once

#include <cstdint>
#include <vector>

// Stands in for the framework's processor around the signal path: a settable
// sample rate, and the latency reports it received.
struct TestProcessor
{
  double mSampleRate = 48000.0;
  std::int32_t mLatency = 0;
  std::vector<std::int32_t> mReports;

  double SampleRate() const { return mSampleRate; }
  std::int32_t Latency() const { return mLatency; }
  void ReportLatency(std::int32_t samples)
  {
    mLatency = samples;
    mReports.push_back(samples);
  }
};
