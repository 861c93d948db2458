#pragma once

// What the editor checks of the built bundle share on every platform: the
// layout's positions, the bundle opened for each test, and the parameter values as
// the host's controller sees them. Each platform's fixture adds its editor session.
#include "BundleFixture.h"

#include <array>
#include <memory>

namespace bundle_tests
{
// Logical positions of the layout: knob k of parameter k, the switch.
inline constexpr std::array<int, 6> kKnobLeft = {101, 183, 428, 265, 347, 510};
inline constexpr int kKnobTop = 101;
inline constexpr int kKnobSize = 47;
inline constexpr int kKnobFrames = 61;
inline constexpr int kSwitchLeft = 628;
inline constexpr int kSwitchTop = 131;
inline constexpr int kSwitchWidth = 42;
inline constexpr int kSwitchHeight = 60;

template <typename Session> class BundleEditorTestBase : public BundleTest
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

  std::unique_ptr<PluginSession> mPlugin;
  std::unique_ptr<Session> mEditor;
};
} // namespace bundle_tests
