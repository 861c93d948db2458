/*
 * Rewrites the editor size and scale inside the instance's own state and hands the state back. The
 * current state is read, its first twelve bytes are overwritten, and the result is set again
 * through a memory stream.
 */
#include "tools/vst3host/EditorState.h"

#include <cstring>

namespace vst3host
{
bool SetEditorState(PluginSession& session, std::int32_t width, std::int32_t height, float scale, std::string* error)
{
  auto state = session.componentState();
  if (!state || state->size() < 12)
  {
    if (error != nullptr)
      *error = "the component state holds no editor state";
    return false;
  }
  // The values are copied in the host's byte order, at offsets 0, 4 and 8.
  std::memcpy(state->data(), &width, 4);
  std::memcpy(state->data() + 4, &height, 4);
  std::memcpy(state->data() + 8, &scale, 4);
  MemoryStream stream(*state);
  if (session.setComponentState(&stream) != kResultOk)
  {
    if (error != nullptr)
      *error = "the component refused the state";
    return false;
  }
  return true;
}
} // namespace vst3host
