#include "iplug/IStateBuffer.h"
#include "iplug/graphics/ICornerResizerControl.h"
#include "tests/graphics/EditorSession.h"
#include "tests/support/EditorStateBlock.h"
#include "tests/support/FakeEffectEditor.h"
#include "tests/support/HostlessPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace iplug;

TEST(EditorLifecycle, ClosingAndReopeningKeepsTheScaleAndLaysOutAgain)
{
  EditorSession session;
  session.g().ResizeEditor(800, 303, 1.5f);
  session.delegate->CloseEditor();
  EXPECT_EQ(session.delegate->GetUI(), nullptr);
  session.delegate->OpenEditor(nullptr);
  FakeGraphics& g = session.g();
  EXPECT_EQ(g.GetDrawScale(), 1.5f);
  EXPECT_EQ(g.WindowWidth(), 1200);
  EXPECT_EQ(g.WindowHeight(), 454);
  EXPECT_EQ(g.NControls(), 8);
  EXPECT_EQ(g.GetCornerResizer()->GetRECT(), IRECT(781, 284, 799, 302)); // laid out from the logical size
}

TEST(EditorLifecycle, AStoredSizeIsClampedAndAppliedOnOpening)
{
  RecordingEditorDelegate delegate;
  delegate.ReadEditorState(EditorStateBlock(2000, 303, 2.0f), 0);
  delegate.OpenEditor(nullptr);
  FakeGraphics& g = delegate.UI();
  EXPECT_EQ(g.Width(), 1600);
  EXPECT_EQ(g.Height(), 303);
  EXPECT_EQ(g.GetDrawScale(), 2.0f);
  EXPECT_EQ(g.WindowWidth(), 3200);
  EXPECT_EQ(g.GetControl(6)->GetRECT(), IRECT(510, 101, 557, 148)); // controls keep their places
}

TEST(EditorLifecycle, AStoredSizeResizesTheOpenEditorAndAsksTheHost)
{
  EditorSession session;
  session.delegate->mEvents.clear();
  session.delegate->ReadEditorState(EditorStateBlock(2000, 606, 2.0f), 0);
  EXPECT_EQ(session.g().Width(), 1600);
  EXPECT_EQ(session.g().GetDrawScale(), 2.0f);
  EXPECT_EQ(session.delegate->mEvents, std::vector<std::string>{"host resize 3200x1212"});
}

namespace
{
// The real effect on the hostless binding with its editor open.
std::unique_ptr<MORVANTE> EffectWithOpenEditor()
{
  auto plugin = MakeInitializedPlugin();
  MORVANTE* p = plugin.get();
  plugin->mEditorViewFactory = [p] { return MakeFakeEffectEditor(*p); };
  plugin->OpenEditor(nullptr);
  return plugin;
}

// An editor state followed by the seven parameter values.
IStateBuffer EffectState(std::int32_t width, std::int32_t height, float scale, double volume)
{
  IStateBuffer state = EditorStateBlock(width, height, scale);
  for (double value : {10.0, 20.0, 30.0, 40.0, 50.0, volume, 0.0})
    state.Put(value);
  return state;
}

struct SavedEditorState
{
  std::int32_t width = 0, height = 0;
  float scale = 0.0f;
};

SavedEditorState SaveEditorState(const IGEditorDelegate& delegate)
{
  IStateBuffer buffer;
  delegate.WriteEditorState(buffer);
  SavedEditorState saved;
  buffer.Get(saved.scale, buffer.Get(saved.height, buffer.Get(saved.width, 0)));
  return saved;
}
} // namespace

// A state load reaches the open editor, and an edit in the editor reaches the
// effect's signal path through its change hook.
TEST(EditorLifecycle, TheEffectsEditorFollowsStateAndDrivesTheSignalPath)
{
  auto plugin = EffectWithOpenEditor();
  auto& g = static_cast<FakeGraphics&>(*plugin->GetUI());
  ASSERT_EQ(g.NControls(), 8);

  ASSERT_EQ(plugin->LoadState(EffectState(2000, 606, 1.5f, 12.0), 0), MORVANTE::kStateSize);
  plugin->OnStateLoaded(); // as the bindings do after a load
  EXPECT_EQ(g.Width(), 1600);
  EXPECT_EQ(g.GetDrawScale(), 1.5f);
  EXPECT_DOUBLE_EQ(g.GetControl(1 + kVolume)->GetValue(), 0.75);
  EXPECT_EQ(g.GetControl(7)->GetValue(), 0.0);

  IMouseMod left;
  left.L = true;
  g.OnMouseDown(533.5f, 124.5f, left);
  g.OnMouseDrag(533.5f, 77.5f, 0.0f, -47.0f, left);
  g.OnMouseUp(533.5f, 77.5f, left);
  EXPECT_DOUBLE_EQ(plugin->ParamAt(kVolume)->CurrentValue(), 24.0);
  EXPECT_NEAR(plugin->GetSignalPath().mOutputGain.load(), std::pow(10.0, 24.0 / 20.0), 1e-9);
  plugin->CloseEditor();
}

// Hosts may load and save state on another thread than the editor's (AAX chunk
// calls): that thread leaves the editor alone, which takes the loaded size and
// values at its next tick; a save meanwhile answers the open editor's state.
TEST(EditorLifecycle, AStateLoadOnAnotherThreadReachesTheOpenEditorAtItsNextTick)
{
  auto plugin = EffectWithOpenEditor();
  auto& g = static_cast<FakeGraphics&>(*plugin->GetUI());
  SavedEditorState savedThere;
  std::thread(
    [&]
    {
      plugin->LoadState(EffectState(1000, 400, 1.5f, 12.0), 0);
      plugin->OnStateLoaded();
      savedThere = SaveEditorState(*plugin);
    })
    .join();
  EXPECT_EQ(g.Width(), 800);
  EXPECT_EQ(g.GetControl(1 + kVolume)->GetValue(), 0.5);
  EXPECT_EQ(savedThere.width, 800);
  EXPECT_EQ(savedThere.scale, 1.0f);

  g.OnTick();
  EXPECT_EQ(g.Width(), 1000);
  EXPECT_EQ(g.Height(), 400);
  EXPECT_EQ(g.GetDrawScale(), 1.5f);
  EXPECT_DOUBLE_EQ(g.GetControl(1 + kVolume)->GetValue(), 0.75);
  SavedEditorState savedHere;
  std::thread([&] { savedHere = SaveEditorState(*plugin); }).join();
  EXPECT_EQ(savedHere.width, 1000);
  EXPECT_EQ(savedHere.scale, 1.5f);
}

// An editor that closes before its tick remembers the size a load left for it.
TEST(EditorLifecycle, AStateLoadedElsewhereIsRememberedWhenTheEditorClosesFirst)
{
  auto plugin = EffectWithOpenEditor();
  std::thread([&] { plugin->LoadState(EffectState(1000, 400, 1.5f, 12.0), 0); }).join();
  plugin->CloseEditor();
  const auto remembered = plugin->RememberedEditorState();
  EXPECT_EQ(remembered.mWidth, 1000);
  EXPECT_EQ(remembered.mHeight, 400);
  EXPECT_EQ(remembered.mScale, 1.5f);
  plugin->OpenEditor(nullptr);
  EXPECT_EQ(plugin->GetUI()->Width(), 1000);
}
