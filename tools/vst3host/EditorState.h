#pragma once

#include "tools/vst3host/PluginSession.h"

#include <string>

namespace vst3host
{
// MORVANTE's component state begins with its editor's width and height (int32) and
// draw scale (float32). Sets them in the instance's current state; false, with the
// reason in error, when the state is too short or refused.
bool SetEditorState(PluginSession& session, std::int32_t width, std::int32_t height, float scale, std::string* error);
} // namespace vst3host
