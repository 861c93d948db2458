// The built MORVANTE.aaxplugin's editor in a real host window, driven by window
// messages, beside the VST3 bundle's editor.
#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_IEffectGUI.h"
#include "tests/aax/LoadedAaxModule.h"
#include "tests/aaxhost/AaxEditorSession.h"
#include "tools/vst3host/Vst3EditorSession.h"
#include "tools/vst3host/Vst3Module.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = RecordingAutomation::Kind;
using Press = RecordingViewContainer::Press;

// The middle of the knob of parameter 0 ("Gain Intensity") at scale 1.
constexpr int kGainX = 124;
constexpr int kGainY = 124;

// A module loaded from the built bundle, with one initialised instance and its editor opened in a
// real host window. Tests drive that window with mouse messages and compare the results with the
// VST3 editor.
class AaxEditorWindow : public LoadedAaxModule
{
protected:
  void SetUp() override
  {
    LoadedAaxModule::SetUp();
    // A fatal failure inside the base SetUp does not return from this function, so it is checked
    // here before anything else is built.
    ASSERT_FALSE(HasFatalFailure());
    mInstance = MakeInitializedInstance(1);
    ASSERT_TRUE(mInstance->Valid());
    mEditor = Effect().ProcPtr<AAX_CCreateEffectGUIProc>(kAAX_ProcPtrID_Create_EffectGUI)();
    ASSERT_NE(mEditor, nullptr);
    ASSERT_EQ(mEditor->Initialize(&mInstance->Effect()), AAX_SUCCESS);
    std::string error;
    // Opens a host window and attaches the editor to it; on failure the session is null and the
    // reason is in error.
    mSession = AaxEditorSession::Open(*mEditor, &error);
    ASSERT_TRUE(mSession) << error;
  }

  void TearDown() override
  {
    // The window session goes first so the editor is detached from its window before it is
    // uninitialised.
    mSession.reset();
    if (mEditor)
    {
      mEditor->Uninitialize();
      mEditor->Release();
    }
    mInstance.reset();
    LoadedAaxModule::TearDown();
  }

  const std::vector<RecordingAutomation::Request>& Requests() const
  {
    return mInstance->Host().Automation().Requests();
  }

  std::unique_ptr<AaxEffectInstance> mInstance;
  AAX_IEffectGUI* mEditor = nullptr;
  std::unique_ptr<AaxEditorSession> mSession;
};

TEST_F(AaxEditorWindow, DrawsInTheHostsWindowWhatTheVst3EditorDraws)
{
  // The host window's client area matches the editor's 800 by 303 view size.
  EXPECT_EQ(mSession->parentClientSize().width, 800);
  EXPECT_EQ(mSession->parentClientSize().height, 303);
  const auto aax = mSession->screenshot();
  ASSERT_TRUE(aax);

  std::string error;
  auto module = vst3host::Vst3Module::Load(MORVANTE_VST3_BUNDLE, &error);
  ASSERT_TRUE(module) << error;
  auto plugin = vst3host::PluginSession::Open(module, "MORVANTE Test Host", &error);
  ASSERT_TRUE(plugin) << error;
  auto vst3Editor = vst3host::Vst3EditorSession::Open(*plugin, &error);
  ASSERT_TRUE(vst3Editor) << error;
  const auto vst3 = vst3Editor->screenshot();
  ASSERT_TRUE(vst3);

  // Something was drawn: the panel is no single colour.
  EXPECT_NE(std::memcmp(aax->pixel(0, 0), aax->pixel(kGainX, kGainY), 3), 0);
  ASSERT_EQ(aax->width, vst3->width);
  ASSERT_EQ(aax->height, vst3->height);
  // Pixel-for-pixel equality: both formats draw the same default panel.
  EXPECT_TRUE(aax->rgba == vst3->rgba);
}

TEST_F(AaxEditorWindow, AKnobDragTheHostTakesChangesNothing)
{
  // The container claims the press, so the drag must not reach the knob.
  mSession->container().TakePresses(true);
  mSession->drag(kGainX, kGainY, 0, -47);
  // Pumps the window's messages so the drag's events are handled before the checks.
  mSession->pump(50);
  EXPECT_THAT(mSession->container().Presses(), ElementsAre(Press{"1", 0u}));
  EXPECT_EQ(mInstance->NormalizedValue("1"), 0.0);
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(AaxEditorWindow, APressIsOfferedWithTheKeysHeldAsAaxModifiers)
{
  mSession->container().TakePresses(true);
  const struct
  {
    unsigned keys;
    std::uint32_t modifiers;
  } cases[] = {
    {hostwindow::kShift, 1u},
    {hostwindow::kAlt, 4u},
    {hostwindow::kControl, 8u},
    {hostwindow::kShift | hostwindow::kAlt | hostwindow::kControl, 13u},
  };
  // The expected bits are shift 1, alt 4 and ctrl 8; all three keys together give 13.
  for (const auto& c : cases)
  {
    mSession->mouseDown(kGainX, kGainY, c.keys);
    mSession->mouseUp(c.keys);
    mSession->pump(20);
    // Checked first so that back() is never called on an empty list.
    ASSERT_FALSE(mSession->container().Presses().empty()) << "keys " << c.keys;
    EXPECT_EQ(mSession->container().Presses().back(), (Press{"1", c.modifiers})) << "keys " << c.keys;
  }
  EXPECT_EQ(mInstance->NormalizedValue("1"), 0.0);
}

TEST_F(AaxEditorWindow, AKnobDragNotTakenTouchesEditsAndReleasesTheParameter)
{
  mSession->drag(kGainX, kGainY, 0, -47);
  mSession->pump(50);
  EXPECT_THAT(mSession->container().Presses(), ElementsAre(Press{"1", 0u}));
  // A 47-pixel drag from 0 gives 0.25.
  EXPECT_NEAR(mInstance->NormalizedValue("1"), 0.25, 1e-6);
  // Window messages can split the drag into several edits, so only the first and last requests are
  // pinned as touch and release.
  ASSERT_GE(Requests().size(), 3u);
  EXPECT_EQ(Requests().front().mKind, Kind::Touch);
  EXPECT_EQ(Requests().back().mKind, Kind::Release);
  for (const RecordingAutomation::Request& request : Requests())
    EXPECT_EQ(request.mIdentifier, "1");
  // The last edit, the one just before the release, carries the final 0.25.
  EXPECT_NEAR(Requests()[Requests().size() - 2].mNormalizedValue, 0.25, 1e-6);
}

TEST_F(AaxEditorWindow, ARightClickNotTakenShowsNothingAndChangesNothing)
{
  // Taken before the click so it can be compared with the window after it: no menu may appear.
  const auto before = mSession->screenshot();
  ASSERT_TRUE(before);
  mSession->rightClick(kGainX, kGainY);
  mSession->pump(50);
  EXPECT_THAT(mSession->container().Presses(), ElementsAre(Press{"1", 16u}));
  EXPECT_EQ(mInstance->NormalizedValue("1"), 0.0);
  EXPECT_THAT(Requests(), IsEmpty());
  const auto after = mSession->screenshot();
  ASSERT_TRUE(after);
  EXPECT_TRUE(before->rgba == after->rgba);
}
} // namespace
