// Renders a generated test signal through the effect and writes the input and the
// result as WAV files.
// Usage: render_effect OUTPUT_DIR [NAME=VALUE ...], NAME a parameter name without
// spaces ("GainIntensity=60", "Volume=-3"), VALUE in the parameter's own units.
#include "HostlessPlugin.h"
#include "TestSignal.h"
#include "WavFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// Strips the spaces from a parameter name so that a single command-line word can match it.
std::string Compact(const char* name)
{
  std::string compact;
  for (const char* c = name; *c; ++c)
    if (*c != ' ')
      compact += *c;
  return compact;
}

bool ApplySetting(MORVANTE& plugin, const std::string& setting)
{
  const std::size_t equals = setting.find('=');
  if (equals == std::string::npos)
    return false;
  // The first parameter whose compacted name equals the text before '=' takes the value.
  for (int i = 0; i < plugin.NParams(); ++i)
    if (Compact(plugin.ParamAt(i)->Name()) == setting.substr(0, equals))
    {
      char* end = nullptr;
      const double value = std::strtod(setting.c_str() + equals + 1, &end);
      // A value that strtod could not start parsing, as in "Volume=" or "Volume=abc", is rejected.
      // Trailing text after a number is ignored, so "Volume=-3dB" sets -3.
      if (end == setting.c_str() + equals + 1)
        return false;
      plugin.SetParameterValue(i, value);
      return true;
    }
  return false;
}
} // namespace

int main(int argc, char** argv)
{
  if (argc < 2)
  {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [NAME=VALUE ...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  // Six seconds at 48 kHz is 288000 frames.
  const StereoSignal input = MakeTestSignal(48000.0, 6.0);
  auto plugin = MakeInitializedPlugin(input.mSampleRate);
  // Settings are applied after the plug-in is initialised and before any block is processed.
  for (int a = 2; a < argc; ++a)
    if (!ApplySetting(*plugin, argv[a]))
    {
      std::fprintf(stderr, "unknown setting '%s'\n", argv[a]);
      return 2;
    }

  // Processing works in place on this copy, so the input stays untouched for writing.
  StereoSignal output = input;
  constexpr std::size_t kBlock = 512;
  for (std::size_t start = 0; start < output.mLeft.size(); start += kBlock)
  {
    // The last block may be shorter. 288000 frames make 562 full blocks and one of 256 frames.
    const auto frames = static_cast<std::int32_t>(std::min(kBlock, output.mLeft.size() - start));
    // The same arrays serve as input and output, so each block overwrites its own samples.
    double* channels[] = {&output.mLeft[start], &output.mRight[start]};
    plugin->ProcessBlock(channels, channels, frames);
  }

  std::filesystem::create_directories(directory);
  const std::string inputFile = (directory / "input.wav").string();
  const std::string outputFile = (directory / "output.wav").string();
  if (!WriteWavFile(inputFile, input) || !WriteWavFile(outputFile, output))
  {
    std::fprintf(stderr, "cannot write to %s\n", directory.string().c_str());
    return 1;
  }
  std::printf("input:  %s\noutput: %s (latency %d samples)\n", inputFile.c_str(), outputFile.c_str(),
              plugin->Latency());
  return 0;
}
