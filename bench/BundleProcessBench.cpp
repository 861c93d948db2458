// The built MORVANTE.vst3 as a host runs it: the module loaded through its exports,
// one instance at 48 kHz with every intensity at 100 %, 512-frame process calls in
// 32 and 64 bits on the real wall clock. Prints the best of several runs in
// nanoseconds per stereo frame. A plain program rather than a Google Benchmark one,
// so that the Windows build can run it under wine.
//   bundle_bench [BUNDLE]
#include "tools/vst3host/ParameterChanges.h"
#include "tools/vst3host/PluginSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

using namespace vst3host;

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int32 kFrames = 512;
// About one second of audio per run: every random target is drawn afresh each
// second, so a run sees the clock change.
constexpr int kBlocksPerRun = 94;
constexpr int kRuns = 7;
constexpr Vst::ParamID kFirstIntensity = 0;
constexpr Vst::ParamID kLastIntensity = 4;

// Best nanoseconds per frame, or a negative value when the plug-in refused a step.
double BestNanosecondsPerFrame(const std::shared_ptr<Vst3Module>& module, int32 symbolicSampleSize)
{
  std::string error;
  auto session = PluginSession::Open(module, "MORVANTE Bench", &error);
  if (!session || session->start(symbolicSampleSize, kFrames, kSampleRate) != kResultOk)
  {
    std::fprintf(stderr, "%s\n", session ? "the plug-in refused the set-up" : error.c_str());
    return -1.0;
  }
  ProcessBuffers buffers(symbolicSampleSize, 2, 2, kFrames);
  std::mt19937 generator(3);
  std::uniform_real_distribution<double> fullScale(-1.0, 1.0);
  for (int32 c = 0; c < 2; ++c)
  {
    double noise[kFrames];
    std::generate(noise, noise + kFrames, [&] { return fullScale(generator); });
    buffers.setInput(c, noise, kFrames);
  }
  ParameterChanges fullIntensity;
  for (Vst::ParamID id = kFirstIntensity; id <= kLastIntensity; ++id)
    fullIntensity.add(id, 0, 1.0);
  if (session->process(buffers.data(kFrames, &fullIntensity)) != kResultOk)
    return -1.0;

  double best = std::numeric_limits<double>::infinity();
  for (int run = 0; run < kRuns; ++run)
  {
    const auto start = std::chrono::steady_clock::now();
    for (int block = 0; block < kBlocksPerRun; ++block)
      session->process(buffers.data(kFrames));
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count() / (kBlocksPerRun * kFrames));
  }
  return best;
}
} // namespace

int main(int argc, char** argv)
{
  const std::string path = argc > 1 ? argv[1] : MORVANTE_VST3_BUNDLE;
  std::string error;
  auto module = Vst3Module::Load(path, &error);
  if (!module)
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("%s: best of %d runs of %d blocks of %d frames at 48 kHz, every intensity at 100 %%\n",
              module->binaryPath().string().c_str(), kRuns, kBlocksPerRun, kFrames);
  for (const auto& [name, size] : {std::pair{"32-bit", Vst::kSample32}, std::pair{"64-bit", Vst::kSample64}})
  {
    const double nanoseconds = BestNanosecondsPerFrame(module, size);
    if (nanoseconds < 0.0)
      return 1;
    std::printf("process %s: %.1f ns per stereo frame (%.2f times real time)\n", name, nanoseconds,
                1e9 / (nanoseconds * kSampleRate));
  }
  return 0;
}
