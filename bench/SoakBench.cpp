// Soak: one instance of the VST3 binding processes long stretches of 48 kHz audio
// in 512-frame blocks of 32-bit samples, every intensity at 100 %, the wall clock
// stepping one second per second of audio, so every random source draws a new
// target each second. The run fails (exit status 1) when an output sample is not
// finite, when anything allocates after set-up, or when the resident memory grows.
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "effect/Parameters.h"
#include "tests/support/CountingNew.h"
#include "tests/support/PinnedWallClock.h"
#include "tools/vst3host/HostApplication.h"
#include "tools/vst3host/ParameterChanges.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace
{
using namespace Steinberg;

constexpr double kSampleRate = 48000.0;
constexpr int32 kBlockFrames = 512;
// Growth of the resident set that counts as not flat: a few pages of the
// benchmark library's own bookkeeping are not the plug-in's.
constexpr long kResidentSlackKiB = 256;

bool gFailed = false;

long ResidentKiB()
{
  std::ifstream status("/proc/self/statm");
  long pages = 0, resident = 0;
  status >> pages >> resident;
  return resident * 4;
}

void Fail(benchmark::State& state, const char* reason)
{
  gFailed = true;
  state.SkipWithError(reason);
}

void Soak(benchmark::State& state)
{
  const std::int64_t seconds = state.range(0);
  PinnedWallClock clock(1700000000, PinnedWallClock::DrawsPerSecondAt(kSampleRate));
  vst3host::HostApplication host("Soak Benchmark");
  MORVANTE* plugin = CreatePluginInstance({});
  Vst::IAudioProcessor* processor = plugin;
  plugin->initialize(&host);
  Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample32, kBlockFrames, kSampleRate};
  processor->setupProcessing(&setup);
  plugin->setActive(1);
  processor->setProcessing(1);

  // One second of input: a 220 Hz tone under noise, so the shaper sees transients.
  std::vector<float> input(static_cast<std::size_t>(kSampleRate));
  std::uint32_t noise = 1;
  for (std::size_t i = 0; i < input.size(); ++i)
  {
    noise = noise * 1664525u + 1013904223u;
    input[i] =
      static_cast<float>(0.5 * std::sin(2.0 * 3.141592653589793 * 220.0 * static_cast<double>(i) / kSampleRate) +
                         0.2 * (static_cast<double>(noise >> 8) / 16777216.0 - 0.5));
  }
  std::vector<float> outLeft(kBlockFrames), outRight(kBlockFrames);
  float* inputChannels[2] = {};
  float* outputChannels[] = {outLeft.data(), outRight.data()};
  Vst::AudioBusBuffers inputBus{2, 0, {}}, outputBus{2, 0, {}};
  inputBus.channelBuffers32 = inputChannels;
  outputBus.channelBuffers32 = outputChannels;
  Vst::ProcessData data{};
  data.processMode = Vst::kRealtime;
  data.symbolicSampleSize = Vst::kSample32;
  data.numInputs = data.numOutputs = 1;
  data.inputs = &inputBus;
  data.outputs = &outputBus;

  // Set-up ends with the first block, which carries the intensities and reports
  // the latency.
  vst3host::ParameterChanges fullIntensity;
  for (Vst::ParamID id = kGainIntensity; id <= kLowPassIntensity; ++id)
    fullIntensity.add(id, 0, 1.0);
  inputChannels[0] = inputChannels[1] = input.data();
  data.numSamples = kBlockFrames;
  data.inputParameterChanges = &fullIntensity;
  processor->process(&data);
  data.inputParameterChanges = nullptr;

  // Reading the resident size allocates, so it stays outside the counted stretch.
  const long residentBefore = ResidentKiB();
  const std::int64_t allocationsBefore = AllocationCount();
  std::int64_t nonFinite = 0;
  double peak = 0.0;
  const std::int64_t totalFrames = seconds * static_cast<std::int64_t>(kSampleRate);
  for (auto _ : state)
  {
    for (std::int64_t done = kBlockFrames; done < totalFrames; done += kBlockFrames)
    {
      const std::size_t offset = static_cast<std::size_t>(done % static_cast<std::int64_t>(kSampleRate));
      const auto frames = static_cast<int32>(std::min<std::size_t>(kBlockFrames, input.size() - offset));
      inputChannels[0] = inputChannels[1] = input.data() + offset;
      data.numSamples = frames;
      processor->process(&data);
      for (int32 i = 0; i < frames; ++i)
      {
        if (!std::isfinite(outLeft[i]) || !std::isfinite(outRight[i]))
          ++nonFinite;
        else
          peak =
            std::max({peak, std::fabs(static_cast<double>(outLeft[i])), std::fabs(static_cast<double>(outRight[i]))});
      }
      if (frames < kBlockFrames)
        done -= kBlockFrames - frames;
    }
  }
  const std::int64_t allocations = AllocationCount() - allocationsBefore;
  const long residentGrowth = ResidentKiB() - residentBefore;

  state.counters["audio_seconds"] = static_cast<double>(seconds);
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["resident_growth_KiB"] = static_cast<double>(residentGrowth);
  state.counters["non_finite"] = static_cast<double>(nonFinite);
  state.counters["peak"] = peak;
  state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(totalFrames) * 1e-9,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (nonFinite > 0)
    Fail(state, "an output sample was not finite");
  else if (allocations > 0)
    Fail(state, "processing allocated");
  else if (residentGrowth > kResidentSlackKiB)
    Fail(state, "resident memory grew");

  processor->setProcessing(0);
  plugin->setActive(0);
  plugin->terminate();
  plugin->release();
}
} // namespace

// One hour of audio; about half a minute on one core, so the test command runs it.
BENCHMARK(Soak)->Arg(3600)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return gFailed ? 1 : 0;
}
