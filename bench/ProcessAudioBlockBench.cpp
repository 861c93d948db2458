#include "effect/SignalPath.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <random>
#include <vector>

namespace
{
// The sample rate is a run-time value read whole at every sample, as the
// framework's is: a constant, or a plain member the compiler sees unchanged, would
// let it fold or hoist every coefficient that depends on it.
struct BenchProcessor
{
  std::atomic<double> mSampleRate = 48000.0;
  std::int32_t mLatency = 0;
  double SampleRate() const { return mSampleRate.load(std::memory_order_relaxed); }
  std::int32_t Latency() const { return mLatency; }
  void ReportLatency(std::int32_t samples) { mLatency = samples; }
};

// Stereo frames through the whole signal path at 48 kHz with every intensity at
// 100 %, on the real wall clock, in blocks of the given size.
void ProcessAudioBlockAtFullIntensity(benchmark::State& state)
{
  const auto frames = static_cast<std::int32_t>(state.range(0));
  auto path = std::make_unique<SignalPath>();
  path->mGainIntensity = path->mTransientIntensity = path->mPitchIntensity = 1.0;
  path->mHighPassIntensity = path->mLowPassIntensity = 1.0;
  path->mProcessingEnabled = 1;
  path->mOutputGain = 1.0;
  BenchProcessor processor;

  std::mt19937 generator(3);
  std::uniform_real_distribution<double> fullScale(-1.0, 1.0);
  std::vector<double> inLeft(frames), inRight(frames), outLeft(frames), outRight(frames);
  for (std::int32_t i = 0; i < frames; ++i)
  {
    inLeft[i] = fullScale(generator);
    inRight[i] = fullScale(generator);
  }
  double* inputs[] = {inLeft.data(), inRight.data()};
  double* outputs[] = {outLeft.data(), outRight.data()};

  for (auto _ : state)
  {
    path->ProcessAudioBlock(processor, inputs, outputs, frames);
    benchmark::DoNotOptimize(outLeft.data());
    benchmark::ClobberMemory();
  }

  const double processed = static_cast<double>(state.iterations()) * frames;
  state.SetItemsProcessed(static_cast<std::int64_t>(processed));
  state.counters["ns_per_frame"] =
    benchmark::Counter(processed * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Seconds of 48 kHz audio processed per second of time.
  state.counters["realtime_factor"] = benchmark::Counter(processed / 48000.0, benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(ProcessAudioBlockAtFullIntensity)->Arg(32)->Arg(512)->Arg(4096);
