// The VST3 processing frame around the block: IAudioProcessor::process in 32 and 64
// bits against the plug-in's block hook alone, 512-frame blocks at 48 kHz with every
// intensity at 100 %.
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "effect/Parameters.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
constexpr int32 kFrames = 512;

// One initialised instance per benchmark, released when the benchmark function returns, so both
// benchmarks time the same set-up.
struct Plugin
{
  MORVANTE* mPlugin = CreatePluginInstance({});

  Plugin()
  {
    mPlugin->initialize(nullptr);
    // Each intensity from kGainIntensity to kLowPassIntensity is set to 100 and then passed to
    // OnParamChange with the host as its source.
    for (int i = kGainIntensity; i <= kLowPassIntensity; ++i)
    {
      mPlugin->ParamAt(i)->Set(100.0);
      mPlugin->OnParamChange(i, iplug::kHost, 0);
    }
  }
  // terminate comes before the release that may delete the instance.
  ~Plugin()
  {
    mPlugin->terminate();
    mPlugin->release();
  }
  void Setup(int32 sampleSize)
  {
    ProcessSetup setup{kRealtime, sampleSize, kFrames, 48000.0};
    mPlugin->setupProcessing(&setup);
    mPlugin->setProcessing(true);
  }
};

template <typename Sample> void FillNoise(std::vector<Sample>& channel, unsigned seed)
{
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> fullScale(-1.0, 1.0);
  for (Sample& x : channel)
    x = static_cast<Sample>(fullScale(generator));
}

// The inverted rate is seconds over frames times 1e-9, which is nanoseconds per frame. For
// example, 1000 iterations (512000 frames) in 10 ms give about 19.5.
void Counters(benchmark::State& state)
{
  const double frames = static_cast<double>(state.iterations()) * kFrames;
  state.counters["ns_per_frame"] =
    benchmark::Counter(frames * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <typename Sample, int32 SampleSize> void ProcessThroughVst3(benchmark::State& state)
{
  Plugin plugin;
  plugin.Setup(SampleSize);
  std::vector<Sample> inL(kFrames), inR(kFrames), outL(kFrames), outR(kFrames);
  FillNoise(inL, 1);
  FillNoise(inR, 2);
  Sample* in[] = {inL.data(), inR.data()};
  Sample* out[] = {outL.data(), outR.data()};
  AudioBusBuffers inputs{}, outputs{};
  inputs.numChannels = outputs.numChannels = 2;
  // The 64-bit run fills only channelBuffers64 and the 32-bit run only channelBuffers32, matching
  // symbolicSampleSize.
  if constexpr (SampleSize == kSample64)
  {
    inputs.channelBuffers64 = in;
    outputs.channelBuffers64 = out;
  }
  else
  {
    inputs.channelBuffers32 = in;
    outputs.channelBuffers32 = out;
  }
  ProcessData data{};
  data.processMode = kRealtime;
  data.symbolicSampleSize = SampleSize;
  data.numSamples = kFrames;
  data.numInputs = data.numOutputs = 1;
  data.inputs = &inputs;
  data.outputs = &outputs;
  // Every iteration gets the same input and no parameter changes, so the timing covers the
  // processing frame plus the block.
  for (auto _ : state)
  {
    plugin.mPlugin->process(&data);
    benchmark::ClobberMemory();
  }
  Counters(state);
}

void BlockHookAlone(benchmark::State& state)
{
  Plugin plugin;
  plugin.Setup(kSample64);
  std::vector<double> inL(kFrames), inR(kFrames), outL(kFrames), outR(kFrames);
  FillNoise(inL, 1);
  FillNoise(inR, 2);
  double* in[] = {inL.data(), inR.data()};
  double* out[] = {outL.data(), outR.data()};
  for (auto _ : state)
  {
    // Calls the block hook directly on the double buffers without process, so its gap to
    // Vst3Process64 is the frame's own cost.
    plugin.mPlugin->ProcessAudioBlock(in, out, kFrames);
    benchmark::ClobberMemory();
  }
  Counters(state);
}
} // namespace

BENCHMARK(BlockHookAlone);
BENCHMARK(ProcessThroughVst3<Sample32, kSample32>)->Name("Vst3Process32");
BENCHMARK(ProcessThroughVst3<Sample64, kSample64>)->Name("Vst3Process64");
