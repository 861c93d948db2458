#pragma once

// What the checks of the built bundle's editor share on both platforms: the bundle
// opened for each test, the editor opened in the host's window, the layout's
// positions, the parameter values as the host's controller sees them, and the
// editor's images to compare with.
#include "tests/vst3/BundleFixture.h"
#include "tests/vst3/ReferenceImages.h"
#include "tools/vst3host/EditorState.h"
#include "tools/vst3host/Vst3EditorSession.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace bundle_tests
{
// Logical positions of the layout: knob k of parameter k, the switch.
inline constexpr std::array<int, 6> kKnobLeft = {101, 183, 428, 265, 347, 510};
inline constexpr int kKnobTop = 101, kKnobSize = 47, kKnobFrames = 61;
inline constexpr int kSwitchLeft = 628, kSwitchTop = 131, kSwitchWidth = 42, kSwitchHeight = 60;
inline constexpr Vst::ParamID kSwitchId = kBypassId;
using hostwindow::Keys;
using hostwindow::Point;
using hostwindow::Rect;

class BundleEditorTest : public BundleTest
{
protected:
  void SetUp() override
  {
    BundleTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    mPlugin = Open();
    ASSERT_TRUE(mPlugin);
  }

  // The editor goes before the plug-in that made it.
  void TearDown() override
  {
    mEditor.reset();
    mPlugin.reset();
  }

  Vst::ParamValue Value(Vst::ParamID id) const { return mPlugin->controller()->getParamNormalized(id); }
  double Plain(Vst::ParamID id) const { return mPlugin->controller()->normalizedParamToPlain(id, Value(id)); }
  // As automation from the host.
  void SetValue(Vst::ParamID id, Vst::ParamValue value) { mPlugin->controller()->setParamNormalized(id, value); }

  // Opens the editor (closing one that is open) and lets it paint; the host's frame
  // answers resize requests as `sizing` says.
  void OpenEditor(PlugFrame::Sizing sizing = PlugFrame::Sizing::kFollow)
  {
    mEditor.reset();
    std::string error;
    mEditor = Vst3EditorSession::Open(*mPlugin, &error, sizing);
    ASSERT_TRUE(mEditor) << error;
    ASSERT_TRUE(mEditor->waitForFirstPaint()) << "the editor never painted";
    mEditor->pump(100);
  }

  void SetEditorState(std::int32_t width, std::int32_t height, float scale)
  {
    std::string error;
    ASSERT_TRUE(vst3host::SetEditorState(*mPlugin, width, height, scale, &error)) << error;
  }

  // The centre of knob k in window pixels at a draw scale.
  static Point KnobCentre(int k, float scale = 1.0f)
  {
    return {static_cast<int>((kKnobLeft[k] + kKnobSize / 2.0f) * scale),
            static_cast<int>((kKnobTop + kKnobSize / 2.0f) * scale)};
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

  std::unique_ptr<PluginSession> mPlugin;
  std::unique_ptr<Vst3EditorSession> mEditor;
};
} // namespace bundle_tests
