// The floor under the signal path's cost: per stereo frame, only the library calls
// that every sample must make, with the calls that are equal for both channels
// made once. The smoother pole (one exp), the transient shaper's three coefficient
// exps, three square roots, two logs and two exps, one tan and one pow for each
// filter pair, the pitch shifters' powf, fmodf and two floorf, and six reads of the
// wall clock. The arguments are prepared beforehand, frame by frame, in the ranges
// the signal path passes at 48 kHz with every intensity at 100 %, so only the calls
// and their results' stores are timed.
#include "effect/RandomTarget.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr double kPi = 3.141592653589793;

struct FrameArguments
{
  double smootherExponent;
  double shaperExponents[3];
  double envelopes[3];
  double levelRatios[2];
  double gainExponents[2];
  double filterTangents[2];
  double filterPowerExponents[2];
  float pitchExponent;
  float delayBeforeRemainder;
  float delays[2];
};

struct FrameResults
{
  double values[15];
  float pitchValues[4];
  std::int64_t seconds[6];
};

std::vector<FrameArguments> RealisticArguments(std::size_t frames)
{
  std::mt19937 generator(5);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<FrameArguments> arguments(frames);
  for (FrameArguments& a : arguments)
  {
    a.smootherExponent = -2.0 * kPi / (0.5 * kSampleRate);
    a.shaperExponents[0] = -30.0 / kSampleRate;
    a.shaperExponents[1] = -1250.0 / kSampleRate;
    a.shaperExponents[2] = -3.0 / kSampleRate;
    for (double& envelope : a.envelopes)
      envelope = 0.05 + unit(generator);
    a.levelRatios[0] = 1.0 + unit(generator);
    a.levelRatios[1] = 1.0 + unit(generator);
    a.gainExponents[0] = std::log(a.levelRatios[0]) * (unit(generator) * 4.0 - 2.0);
    a.gainExponents[1] = std::log(a.levelRatios[1]) * (unit(generator) * 2.0 - 1.0);
    a.filterTangents[0] = (1.0 + 100.0 * unit(generator)) / kSampleRate * kPi;
    a.filterTangents[1] = (5000.0 + 15000.0 * unit(generator)) / kSampleRate * kPi;
    a.filterPowerExponents[0] = a.filterPowerExponents[1] = 0.0; // gain 0 dB
    a.pitchExponent = static_cast<float>((unit(generator) * 6.0 - 3.0) * (1.0 / 12.0));
    const auto delay = static_cast<float>(999.0 * unit(generator));
    a.delayBeforeRemainder = delay + 1000.5f;
    a.delays[0] = delay;
    a.delays[1] = delay + 1000.0f;
  }
  return arguments;
}

void MakeFrameCalls(const FrameArguments& a, FrameResults& r)
{
  r.values[0] = std::exp(a.smootherExponent);
  for (int i = 0; i < 3; ++i)
  {
    r.values[1 + i] = std::exp(a.shaperExponents[i]);
    r.values[4 + i] = std::sqrt(a.envelopes[i]);
  }
  r.values[7] = std::log(a.levelRatios[0]);
  r.values[8] = std::log(a.levelRatios[1]);
  r.values[9] = std::exp(a.gainExponents[0]);
  r.values[10] = std::exp(a.gainExponents[1]);
  r.values[11] = std::tan(a.filterTangents[0]);
  r.values[12] = std::tan(a.filterTangents[1]);
  r.values[13] = std::pow(10.0, a.filterPowerExponents[0]);
  r.values[14] = std::pow(10.0, a.filterPowerExponents[1]);
  r.pitchValues[0] = std::pow(2.0f, a.pitchExponent);
  r.pitchValues[1] = std::fmod(a.delayBeforeRemainder, 1000.0f);
  r.pitchValues[2] = std::floor(a.delays[0]);
  r.pitchValues[3] = std::floor(a.delays[1]);
  for (std::int64_t& second : r.seconds)
    second = ReadSystemClockSeconds();
}

// Blocks of the given size, as the signal path's benchmark runs them.
void LibraryCallFloor(benchmark::State& state)
{
  const auto frames = static_cast<std::size_t>(state.range(0));
  std::vector<FrameArguments> arguments = RealisticArguments(frames);
  std::vector<FrameResults> results(frames);
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(arguments.data());
    for (std::size_t i = 0; i < frames; ++i)
      MakeFrameCalls(arguments[i], results[i]);
    benchmark::DoNotOptimize(results.data());
    benchmark::ClobberMemory();
  }
  const double processed = static_cast<double>(state.iterations()) * static_cast<double>(frames);
  state.counters["ns_per_frame"] =
    benchmark::Counter(processed * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(LibraryCallFloor)->Arg(512);
