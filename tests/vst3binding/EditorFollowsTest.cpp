// What reaches the open editor of the VST3 binding, in-process with a recording
// graphics: the controller's own setter, which leaves the change hook to the next
// process call, and a component restore, unless the restore failed.
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "effect/Parameters.h"
#include "iplug/graphics/IControl.h"
#include "tests/support/FakeEffectEditor.h"
#include "tools/vst3host/MemoryStream.h"
#include "tools/vst3host/ParameterChanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
class EditorFollows : public ::testing::Test
{
protected:
  EditorFollows()
  {
    mPlugin->initialize(nullptr);
    MORVANTE* plugin = mPlugin;
    mPlugin->mEditorViewFactory = [plugin] { return MakeFakeEffectEditor(*plugin); };
    mPlugin->OpenEditor(nullptr);
  }
  ~EditorFollows() override
  {
    mPlugin->CloseEditor();
    mPlugin->terminate();
    mPlugin->release();
  }

  // The normalised value the editor's control of the parameter shows.
  double Shown(int paramIdx) const
  {
    const auto& graphics = static_cast<const FakeGraphics&>(*mPlugin->GetUI());
    for (int i = 0; i < graphics.NControls(); ++i)
      if (graphics.GetControl(i)->GetParamIdx() == paramIdx)
        return graphics.GetControl(i)->GetValue();
    ADD_FAILURE() << "no control for parameter " << paramIdx;
    return -1.0;
  }

  IComponent* Component() const { return mPlugin; }

  MORVANTE* mPlugin = CreatePluginInstance({});
};

// The effect's 68-byte block without the host-bypass flag: an editor state of
// zeros, which leaves the editor's size alone, and the defaults but for "Volume".
std::vector<std::uint8_t> BlockWithVolume(double volume)
{
  std::vector<std::uint8_t> block(MORVANTE::kStateSize, 0);
  const double values[kNumParams] = {0, 0, 0, 0, 0, volume, 1};
  std::memcpy(block.data() + 12, values, sizeof values);
  return block;
}
} // namespace

TEST_F(EditorFollows, TheControllersSetterMovesTheControlButNotTheAudio)
{
  ASSERT_EQ(mPlugin->setParamNormalized(kVolume, 0.75), kResultOk);
  EXPECT_EQ(Shown(kVolume), 0.75);
  EXPECT_EQ(mPlugin->ParamAt(kVolume)->CurrentValue(), 12.0);
  EXPECT_EQ(mPlugin->GetSignalPath().mOutputGain, 1.0) << "the change hook waits for the process call";

  vst3host::ParameterChanges changes;
  changes.add(kVolume, 0, 0.75);
  mPlugin->ApplyQueuedParamChanges(&changes);
  EXPECT_EQ(mPlugin->GetSignalPath().mOutputGain, std::pow(10.0, 12.0 / 20.0));
}

TEST_F(EditorFollows, ARestoreReachesTheEditorUnlessReadingTheFlagFailed)
{
  vst3host::MemoryStream failing(BlockWithVolume(-12.0));
  failing.failReads(vst3host::MemoryStream::ReadFailure::AtEnd);
  EXPECT_EQ(Component()->setState(&failing), kResultFalse);
  EXPECT_EQ(mPlugin->ParamAt(kVolume)->CurrentValue(), -12.0) << "the values are loaded";
  EXPECT_EQ(Shown(kVolume), 0.5) << "but not shown";

  vst3host::MemoryStream ending(BlockWithVolume(-12.0));
  EXPECT_EQ(Component()->setState(&ending), kResultOk);
  EXPECT_EQ(Shown(kVolume), 0.25);
}
