/*
 * Drives a plug-in session over a whole stereo signal. RenderSignal starts the session and packs
 * the requested parameters at sample offset 0. It hands them to ProcessSignal, then turns
 * processing off and deactivates whether or not processing succeeded. ProcessSignal cuts the
 * signal into blocks through one ProcessBuffers and copies each block's output back.
 */
#include "tools/vst3host/RenderSignal.h"

#include "tools/vst3host/ParameterChanges.h"

#include <algorithm>

namespace vst3host
{
std::optional<StereoSignal> ProcessSignal(PluginSession& session, const StereoSignal& input, int32 blockSize,
                                          int32 symbolicSampleSize, Vst::IParameterChanges* changes, std::string* error)
{
  if (blockSize <= 0)
  {
    if (error != nullptr)
      *error = "the block size must be positive";
    return std::nullopt;
  }
  ProcessBuffers buffers(symbolicSampleSize, 2, 2, blockSize);
  StereoSignal output;
  output.mSampleRate = input.mSampleRate;
  // Both output channels take the left input's length, so the right input must have at least as
  // many samples. An empty input makes no process call, so the changes are never delivered.
  output.mLeft.resize(input.mLeft.size());
  output.mRight.resize(input.mLeft.size());
  std::vector<double>* outputs[] = {&output.mLeft, &output.mRight};
  const std::vector<double>* inputs[] = {&input.mLeft, &input.mRight};

  for (std::size_t start = 0; start < input.mLeft.size(); start += static_cast<std::size_t>(blockSize))
  {
    // The last block is shorter: 1000 samples in blocks of 512 run as 512, then 488.
    const auto frames = static_cast<int32>(std::min(static_cast<std::size_t>(blockSize), input.mLeft.size() - start));
    for (int32 c = 0; c < 2; ++c)
      buffers.setInput(c, inputs[c]->data() + start, frames);
    if (session.process(buffers.data(frames, start == 0 ? changes : nullptr)) != kResultOk)
    {
      if (error != nullptr)
        *error = "the plug-in refused a process call";
      return std::nullopt;
    }
    for (int32 c = 0; c < 2; ++c)
      for (int32 i = 0; i < frames; ++i)
        (*outputs[c])[start + static_cast<std::size_t>(i)] = buffers.output(c, i);
  }
  return output;
}

std::optional<StereoSignal> RenderSignal(PluginSession& session, const StereoSignal& input,
                                         const RenderSettings& settings, std::string* error)
{
  // The set-up gets at least 1 as its block size, so a non-positive block size is reported by
  // ProcessSignal instead of by the set-up.
  if (session.start(settings.symbolicSampleSize, std::max(settings.blockSize, 1), input.mSampleRate) != kResultOk)
  {
    if (error != nullptr)
      *error = "the plug-in refused the processing set-up or activation";
    return std::nullopt;
  }
  ParameterChanges changes;
  for (const auto& [id, value] : settings.parameters)
    changes.add(id, 0, value);
  auto output = ProcessSignal(session, input, settings.blockSize, settings.symbolicSampleSize, &changes, error);
  session.setProcessing(false);
  session.setActive(false);
  return output;
}
} // namespace vst3host
