#pragma once

// What the Windows checks of the built bundle's editor share: the editor opened in
// the host's window, window-pixel positions, and the editor's images to compare with.
#include "BundleEditorTestBase.h"
#include "EditorSession.h"
#include "EditorState.h"
#include "ReferenceImages.h"

#include <map>
#include <string>

namespace bundle_tests
{
inline constexpr Vst::ParamID kSwitchId = kBypassId;

class BundleEditorTest : public BundleEditorTestBase<EditorSession>
{
protected:
  // Opens the editor (closing one that is open) and lets it paint.
  void OpenEditor()
  {
    mEditor.reset();
    std::string error;
    mEditor = EditorSession::Open(*mPlugin, &error);
    ASSERT_TRUE(mEditor) << error;
    ASSERT_TRUE(mEditor->pumpUntil([this] { return !mEditor->paints().empty(); }, 5000)) << "the editor never painted";
    mEditor->pump(100);
  }

  void SetEditorState(std::int32_t width, std::int32_t height, float scale)
  {
    std::string error;
    ASSERT_TRUE(vst3host::SetEditorState(*mPlugin, width, height, scale, &error)) << error;
  }

  // The centre of knob k in window pixels at a draw scale.
  static POINT KnobCentre(int k, float scale = 1.0f)
  {
    return {static_cast<LONG>((kKnobLeft[k] + kKnobSize / 2.0f) * scale),
            static_cast<LONG>((kKnobTop + kKnobSize / 2.0f) * scale)};
  }

  static const Image& Resource(const char* name)
  {
    static std::map<std::string, Image> images;
    auto found = images.find(name);
    if (found == images.end())
    {
      auto image = ReadPng(std::string(MORVANTE_RESOURCES_DIR) + "/" + name);
      EXPECT_TRUE(image) << name;
      found = images.emplace(name, image.value_or(Image{})).first;
    }
    return found->second;
  }
};
} // namespace bundle_tests
