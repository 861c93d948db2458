// Renders a generated test signal through the effect's signal path and writes the
// input and the result as WAV files. Usage: render_signal_path OUTPUT_DIR [intensity %]
#include "SignalPath.h"
#include "TestSignal.h"
#include "WavFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
// Carries the fixed sample rate of the input into the signal path and keeps the last latency the
// path reports.
struct RenderProcessor
{
  double mSampleRate;
  std::int32_t mLatency = 0;

  double SampleRate() const { return mSampleRate; }
  std::int32_t Latency() const { return mLatency; }
  void ReportLatency(std::int32_t samples) { mLatency = samples; }
};
} // namespace

int main(int argc, char** argv)
{
  if (argc < 2)
  {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [INTENSITY_PERCENT]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  // The argument is a percentage, so "50" gives 0.5. Text that is not a number parses as 0.
  const double intensity = argc > 2 ? std::strtod(argv[2], nullptr) / 100.0 : 0.5;
  // This is written as a negated range test so that a NaN, which fails both comparisons, is
  // rejected as well.
  if (!(intensity >= 0.0 && intensity <= 1.0))
  {
    std::fprintf(stderr, "intensity must be between 0 and 100\n");
    return 2;
  }
  std::filesystem::create_directories(directory);

  const StereoSignal input = MakeTestSignal(48000.0, 6.0);
  StereoSignal output = input;
  auto path = std::make_unique<SignalPath>();
  // All five intensities get the same value, so one argument sets the strength of the whole path.
  path->mGainIntensity = path->mTransientIntensity = path->mPitchIntensity = intensity;
  path->mHighPassIntensity = path->mLowPassIntensity = intensity;
  RenderProcessor processor{input.mSampleRate};
  constexpr std::size_t kBlock = 512;
  for (std::size_t start = 0; start < output.mLeft.size(); start += kBlock)
  {
    const auto frames = static_cast<std::int32_t>(std::min(kBlock, output.mLeft.size() - start));
    double* channels[] = {&output.mLeft[start], &output.mRight[start]};
    // The path reports its latency through the processor while blocks are processed, so mLatency
    // is only meaningful afterwards.
    path->ProcessAudioBlock(processor, channels, channels, frames);
  }

  const std::string inputFile = (directory / "input.wav").string();
  const std::string outputFile = (directory / "output.wav").string();
  if (!WriteWavFile(inputFile, input) || !WriteWavFile(outputFile, output))
  {
    std::fprintf(stderr, "cannot write to %s\n", directory.string().c_str());
    return 1;
  }
  std::printf("input:  %s\noutput: %s (every intensity at %.0f %%, latency %d samples)\n", inputFile.c_str(),
              outputFile.c_str(), intensity * 100.0, processor.mLatency);
  return 0;
}
