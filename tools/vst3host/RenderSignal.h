#pragma once

#include "tools/audiofiles/WavFile.h"
#include "tools/vst3host/PluginSession.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vst3host
{
struct RenderSettings
{
  int32 blockSize = 512;
  int32 symbolicSampleSize = Vst::kSample32;
  // Normalised parameter values, handed to the plug-in in the first block.
  std::vector<std::pair<Vst::ParamID, Vst::ParamValue>> parameters;
};

// Processes a stereo signal in blocks through a session that is already
// processing; changes go with the first block. Nothing, with the reason in error,
// when a process call is refused.
std::optional<StereoSignal> ProcessSignal(PluginSession& session, const StereoSignal& input, int32 blockSize,
                                          int32 symbolicSampleSize, Vst::IParameterChanges* changes,
                                          std::string* error);

// Renders a stereo signal through an opened session the way a host plays it:
// set-up at the signal's sample rate, activation, processing on, the signal in
// blocks, processing off and deactivation. Nothing, with the reason in error, when
// the plug-in refuses a step.
std::optional<StereoSignal> RenderSignal(PluginSession& session, const StereoSignal& input,
                                         const RenderSettings& settings, std::string* error);
} // namespace vst3host
