/*
 * Tests the editor object made by the linked module's create-GUI procedure, attached to one
 * initialised instance whose editor view is swapped for a fake editor that draws on a recording
 * graphics. The fixture registers the module with a test host, builds the instance, points the
 * plug-in's editor view factory at the fake editor, then creates and initialises the host's editor
 * object. Each test opens the editor by handing it a recording view container, feeds mouse events
 * straight into the fake graphics, and reads back what the container was offered, the automation
 * requests the host got, and the values of controls and parameters. TearDown uninitialises and
 * releases the editor before the instance goes and the module shuts down.
 */
#include "aaxsdk/AAX_Enums.h"
#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_IEffectGUI.h"
#include "iplug/aax/IPlugAAX.h"
#include "iplug/aax/IPlugAAXView_Interface.h"
#include "iplug/graphics/IControl.h"
#include "tests/aaxhost/AaxEffectInstance.h"
#include "tests/aaxhost/AaxModule.h"
#include "tests/aaxhost/RecordingViewContainer.h"
#include "tests/support/FakeEffectEditor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#ifdef _WIN32
#include "tests/support/MessagePump.h"

#include <algorithm>
#include <chrono>
#include <vector>
#endif

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using Request = RecordingAutomation::Request;
using Kind = RecordingAutomation::Kind;
using Press = RecordingViewContainer::Press;

// Anything not null serves as the host's window: the recording graphics opens in
// it without a window system.
int gHostWindow;

// The module linked into this program, one initialised stereo instance of it whose
// editor draws on a recording graphics, and the host's editor object for it.
class AaxEditor : public testing::Test
{
protected:
  void SetUp() override
  {
    // Startup must succeed before registration; mHost is the host object the module registers
    // into.
    ASSERT_EQ(mExports.ACFStartup(&mHost), ACF_OK);
    IACFPluginDefinition* definition = nullptr;
    // Registration fills mHost's collection with the effects the module describes; the definition
    // pointer it hands back is not used here.
    ASSERT_EQ(mExports.ACFRegisterPlugin(&mHost, &definition), ACF_OK);
    // front() needs at least one made effect; registration succeeding is taken as the sign that
    // there is one.
    const RecordingEffectDescriptor& effect = mHost.Collection().MadeEffects().front();
    // at(1) throws std::out_of_range if the effect has fewer than two components, which fails the
    // test instead of reading past the end.
    mInstance = std::make_unique<AaxEffectInstance>(
      *effect.Components().at(1),
      effect.ProcPtr<AAX_CCreateEffectParametersProc>(kAAX_ProcPtrID_Create_EffectParameters));
    ASSERT_TRUE(mInstance->Valid());
    ASSERT_EQ(mInstance->Initialize(), AAX_SUCCESS);
    // dynamic_cast yields null when the effect parameters are not the framework's AAX plug-in,
    // which the next assertion catches before any member is used.
    mPlug = dynamic_cast<iplug::IPlugAAX*>(&mInstance->Effect());
    ASSERT_NE(mPlug, nullptr);
    // Opening the editor now builds the fake editor on recording graphics instead of a real
    // window. The plug pointer it captures stays valid as long as mInstance lives, and mInstance
    // outlives every open editor.
    mPlug->mEditorViewFactory = [plug = mPlug] { return MakeFakeEffectEditor(*plug); };
    // The procedure is kept so that OneEditorPerInstance can create a second editor for the same
    // instance.
    mCreateEditor = effect.ProcPtr<AAX_CCreateEffectGUIProc>(kAAX_ProcPtrID_Create_EffectGUI);
    mEditor = mCreateEditor();
    ASSERT_NE(mEditor, nullptr);
    // Until Initialize the editor has no instance; every test below relies on it being tied to
    // this instance's effect parameters.
    ASSERT_EQ(mEditor->Initialize(&mInstance->Effect()), AAX_SUCCESS);
  }

  void TearDown() override
  {
    // A test that releases the editor itself sets mEditor to null, so it must not be released
    // twice here.
    if (mEditor)
    {
      mEditor->Uninitialize();
      mEditor->Release();
    }
    // The instance is destroyed before ACFShutdown so the module shuts down with none of its
    // objects still alive.
    mInstance.reset();
    mExports.ACFShutdown(&mHost);
  }

  // A failing ASSERT here leaves only this helper, so the calling test carries on; the checks that
  // follow then fail on a null UI.
  void Open() { ASSERT_EQ(mEditor->SetViewContainer(&mContainer), AAX_SUCCESS); }
  // Only valid while the editor is open: GetUI is null once it is closed, and the cast assumes the
  // graphics came from the fake editor factory.
  FakeGraphics& UI() const { return *static_cast<FakeGraphics*>(mPlug->GetUI()); }
  // Controls are offset by one from parameter indices, so Knob(5) is control 6, the control of
  // parameter "6".
  iplug::IControl& Knob(int paramIdx) const { return *UI().GetControl(1 + paramIdx); }
  const std::vector<Request>& Requests() const { return mInstance->Host().Automation().Requests(); }
  AAX_Point ViewSize() const
  {
    // The -1 sentinel makes a call that writes nothing visible in the result instead of passing as
    // a zero size.
    AAX_Point size{-1.0f, -1.0f};
    // EXPECT rather than ASSERT, since a fatal assertion cannot return from a helper that yields a
    // value.
    EXPECT_EQ(mEditor->GetViewSize(&size), AAX_SUCCESS);
    return size;
  }

  // Copies each flag into the matching field of the framework's modifier set; all flags other than
  // the first default to false.
  static iplug::IMouseMod Mod(bool left, bool right = false, bool shift = false, bool ctrl = false, bool alt = false)
  {
    iplug::IMouseMod mod;
    mod.L = left;
    mod.R = right;
    mod.S = shift;
    mod.C = ctrl;
    mod.A = alt;
    return mod;
  }
  // A 47-pixel upward drag on the knob of `paramIdx`: +0.25 when the knob gets it.
  void DragKnobUp(int paramIdx, const iplug::IMouseMod& mod)
  {
    // The press, drag and release all use the knob's centre as their origin, so the press lands on
    // that knob.
    const iplug::IRECT bounds = Knob(paramIdx).GetRECT();
    UI().OnMouseDown(bounds.MW(), bounds.MH(), mod);
    // The drag passes both the end point and the delta (0, -47), the same movement the mouse-up
    // position then confirms.
    UI().OnMouseDrag(bounds.MW(), bounds.MH() - 47.0f, 0.0f, -47.0f, mod);
    UI().OnMouseUp(bounds.MW(), bounds.MH() - 47.0f, mod);
  }

  // The exports come from the module linked into this program, not from a bundle loaded at run
  // time.
  AaxExports mExports = LinkedAaxExports();
  AaxTestHost mHost;
  std::unique_ptr<AaxEffectInstance> mInstance;
  iplug::IPlugAAX* mPlug = nullptr;
  AAX_CCreateEffectGUIProc mCreateEditor = nullptr;
  AAX_IEffectGUI* mEditor = nullptr;
  // A non-null window and the HWND type are the only combination the editor opens in, as
  // OpensOnlyInAWindowItCanUse shows.
  RecordingViewContainer mContainer{&gHostWindow, AAX_eViewContainer_Type_HWND};
};

TEST_F(AaxEditor, OpensInTheContainersWindowShowingTheInstancesValuesAndClosesWithIt)
{
  // The value is set before opening, so the knob must take it up when it opens, not from a later
  // update.
  mInstance->Effect().UpdateParameterNormalizedValue("6", 0.25);
  // The size is known before any window exists: 800 by 303 at scale 1.
  EXPECT_EQ(ViewSize().horz, 800.0f);
  EXPECT_EQ(ViewSize().vert, 303.0f);
  Open();
  ASSERT_NE(mPlug->GetUI(), nullptr);
  EXPECT_TRUE(UI().WindowIsOpen());
  // The knobs and the switch for parameters "1" to "7" are controls 1 to 7; together with control
  // 0 that makes eight.
  EXPECT_EQ(UI().NControls(), 8);
  // Knob(5) belongs to parameter "6", which was set to 0.25 before the editor opened.
  EXPECT_EQ(Knob(5).GetValue(), 0.25);
  EXPECT_EQ(UI().GetHostView(), static_cast<iplug::IHostView*>(mPlug->GetAAXView()));
  // It opened at the size the host asked for, so the host's window is not resized.
  EXPECT_THAT(mContainer.Sizes(), IsEmpty());

  // A null container closes the editor, dropping both the graphics and the AAX view.
  EXPECT_EQ(mEditor->SetViewContainer(nullptr), AAX_SUCCESS);
  EXPECT_EQ(mPlug->GetUI(), nullptr);
  EXPECT_EQ(mPlug->GetAAXView(), nullptr);
}

TEST_F(AaxEditor, OpensOnlyInAWindowItCanUse)
{
  // One container has no window pointer; the other has a window but of the NSView type.
  RecordingViewContainer noWindow{nullptr, AAX_eViewContainer_Type_HWND};
  RecordingViewContainer macView{&gHostWindow, AAX_eViewContainer_Type_NSView};
  for (RecordingViewContainer* container : {&noWindow, &macView})
  {
    // The call still reports success even though it leaves the editor closed.
    EXPECT_EQ(mEditor->SetViewContainer(container), AAX_SUCCESS);
    EXPECT_EQ(mPlug->GetUI(), nullptr);
  }
  // A later usable window still opens it.
  Open();
  EXPECT_NE(mPlug->GetUI(), nullptr);
}

#ifdef _WIN32
// A host's value updates reach the open editor from the framework's 20 ms timer,
// which needs no window and fires from the message loop of the thread that made
// the instance: nothing reaches the editor before that loop runs.
TEST_F(AaxEditor, HostUpdatesReachTheOpenEditorAtTheTicksOfTheTimer)
{
  using Clock = std::chrono::steady_clock;
  Open();
  std::vector<Clock::time_point> deliveries;
  for (int i = 0; i < 9; ++i)
  {
    // Alternating between two values means every update differs from the value the knob still
    // shows.
    const double value = i % 2 == 0 ? 0.25 : 0.75;
    ASSERT_EQ(mInstance->Effect().UpdateParameterNormalizedValue("6", value), AAX_SUCCESS);
    // Right after the update the knob still shows the previous value, because delivery waits for
    // the timer.
    EXPECT_NE(Knob(5).GetValue(), value) << "update " << i << " before a tick";
    // Pumps this thread's message loop, which is the loop of the thread that made the instance,
    // for up to 2 s until the knob catches up.
    ASSERT_TRUE(PumpMessagesUntil([&] { return Knob(5).GetValue() == value; }, std::chrono::seconds(2)))
      << "update " << i;
    deliveries.push_back(Clock::now());
  }
  // Each update waited for the next tick, so the deliveries are one interval apart.
  std::vector<double> spacings;
  for (std::size_t i = 1; i < deliveries.size(); ++i)
    spacings.push_back(std::chrono::duration<double, std::milli>(deliveries[i] - deliveries[i - 1]).count());
  // Nine deliveries give eight spacings; nth_element puts the median at index 4, so one late tick
  // cannot skew the result.
  std::nth_element(spacings.begin(), spacings.begin() + spacings.size() / 2, spacings.end());
  const double median = spacings[spacings.size() / 2];
  // The 15 to 45 ms window around the 20 ms interval leaves room for scheduling jitter.
  EXPECT_GE(median, 15.0);
  EXPECT_LE(median, 45.0);
}
#endif

TEST_F(AaxEditor, APressTheHostTakesChangesNothingAndReachesNoControl)
{
  Open();
  // With presses taken, the container claims every press it is offered.
  mContainer.TakePresses(true);
  // Clears the recorded platform calls so that only the drag's calls are checked below.
  UI().ClearRecords();
  DragKnobUp(0, Mod(true));
  // A plain left press on control 1 is offered under identifier "1" with no modifier bits.
  EXPECT_THAT(mContainer.Presses(), ElementsAre(Press{"1", 0u}));
  EXPECT_EQ(Knob(0).GetValue(), 0.0);
  EXPECT_EQ(mInstance->NormalizedValue("1"), 0.0);
  EXPECT_THAT(Requests(), IsEmpty());
  // The pointer was let go and never hidden.
  EXPECT_THAT(UI().mPlatformCalls, ElementsAre("release"));
  EXPECT_FALSE(UI().PointerIsCaptured());

  // The switch likewise.
  const iplug::IRECT bypass = UI().GetControl(7)->GetRECT();
  // Control 7 is the "Bypass" switch, offered under identifier "7".
  UI().OnMouseDown(bypass.MW(), bypass.MH(), Mod(true));
  UI().OnMouseUp(bypass.MW(), bypass.MH(), Mod(true));
  EXPECT_EQ(mContainer.Presses().back(), (Press{"7", 0u}));
  // The switch keeps its default of 1.
  EXPECT_EQ(UI().GetControl(7)->GetValue(), 1.0);
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(AaxEditor, APressNotTakenTouchesEditsAndReleasesTheAaxParameter)
{
  Open();
  // "6" starts at 0.5, so the drag takes it to 0.75.
  DragKnobUp(5, Mod(true));
  EXPECT_THAT(mContainer.Presses(), ElementsAre(Press{"6", 0u}));
  EXPECT_DOUBLE_EQ(Knob(5).GetValue(), 0.75);
  EXPECT_DOUBLE_EQ(mInstance->NormalizedValue("6"), 0.75);
  EXPECT_DOUBLE_EQ(mPlug->ParamAt(5)->GetNormalized(), 0.75);
  // Exactly three requests: the drag made a single edit, wrapped in one touch and one release.
  ASSERT_EQ(Requests().size(), 3u);
  EXPECT_EQ(Requests()[0], (Request{Kind::Touch, "6", 0.0}));
  // The set request is checked field by field so that its value can be compared with
  // EXPECT_DOUBLE_EQ.
  EXPECT_EQ(Requests()[1].mKind, Kind::SetValue);
  EXPECT_EQ(Requests()[1].mIdentifier, "6");
  EXPECT_DOUBLE_EQ(Requests()[1].mNormalizedValue, 0.75);
  EXPECT_EQ(Requests()[2], (Request{Kind::Release, "6", 0.0}));

  // A click on the switch: one gesture around one edit of "Bypass".
  const iplug::IRECT bypass = UI().GetControl(7)->GetRECT();
  UI().OnMouseDown(bypass.MW(), bypass.MH(), Mod(true));
  UI().OnMouseUp(bypass.MW(), bypass.MH(), Mod(true));
  // Only the requests after the three from the knob drag are checked.
  EXPECT_THAT(
    std::vector<Request>(Requests().begin() + 3, Requests().end()),
    ElementsAre(Request{Kind::Touch, "7", 0.0}, Request{Kind::SetValue, "7", 0.0}, Request{Kind::Release, "7", 0.0}));
  // The click turned the switch from its default of 1 to 0.
  EXPECT_EQ(mPlug->ParamAt(6)->CurrentValue(), 0.0);
}

// One press case: the framework modifiers of the press, the bits and result the container reports,
// and the AAX modifier bits expected in the offered press.
struct ModifierRow
{
  iplug::IMouseMod mMod;
  std::uint32_t mHostModifiers;
  AAX_Result mHostAnswer;
  std::uint32_t mOffered;
};

TEST_F(AaxEditor, PressesCarryTheAaxModifierBitsCombinedWithTheContainersOwn)
{
  // The rows expect shift 1, alt 4, ctrl 8 and right button 16, so right with shift, ctrl and alt
  // gives 16+1+8+4 = 29. Host bits are ORed in: shift with host 2 gives 3, and shift with host 1|8
  // gives 9, since bit 1 is not counted twice.
  const ModifierRow rows[] = {
    {Mod(true), 0u, AAX_SUCCESS, 0u},
    {Mod(true, false, true), 0u, AAX_SUCCESS, 1u},
    {Mod(true, false, false, false, true), 0u, AAX_SUCCESS, 4u},
    {Mod(true, false, false, true), 0u, AAX_SUCCESS, 8u},
    {Mod(false, true), 0u, AAX_SUCCESS, 16u},
    {Mod(false, true, true, true, true), 0u, AAX_SUCCESS, 29u},
    // Keys only the host saw are added; bits both report stay single.
    {Mod(true, false, true), 2u, AAX_SUCCESS, 3u},
    {Mod(true, false, true), 1u | 8u, AAX_SUCCESS, 9u},
    // A host that cannot tell adds nothing, whatever it wrote.
    {Mod(true, false, false, false, true), 8u, AAX_ERROR_UNIMPLEMENTED, 4u},
  };
  Open();
  mContainer.TakePresses(true);
  for (const ModifierRow& row : rows)
  {
    // The container's answer is set before each press, so every row sees only its own host bits.
    mContainer.SetModifiers(row.mHostModifiers, row.mHostAnswer);
    // Knob(2) is control 3, offered under identifier "3".
    const iplug::IRECT bounds = Knob(2).GetRECT();
    UI().OnMouseDown(bounds.MW(), bounds.MH(), row.mMod);
    UI().OnMouseUp(bounds.MW(), bounds.MH(), row.mMod);
    EXPECT_EQ(mContainer.Presses().back(), (Press{"3", row.mOffered})) << row.mOffered;
  }
  // One offered press per row shows that no press was lost or doubled.
  EXPECT_EQ(mContainer.Presses().size(), std::size(rows));
  // The container took every press, so none of them edited a parameter.
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(AaxEditor, ARightClickNotTakenShowsNothingAndChangesNothing)
{
  Open();
  UI().ClearRecords();
  // Index 0 is a knob and index 6 is the "Bypass" switch, so both control kinds are covered.
  for (int paramIdx : {0, 6})
  {
    const iplug::IRECT bounds = UI().GetControl(1 + paramIdx)->GetRECT();
    UI().OnMouseDown(bounds.MW(), bounds.MH(), Mod(false, true));
    UI().OnMouseDrag(bounds.MW(), bounds.MH() - 47.0f, 0.0f, -47.0f, Mod(false, true));
    UI().OnMouseUp(bounds.MW(), bounds.MH() - 47.0f, Mod(false, true));
  }
  // Each right press is offered with bit 16 alone.
  EXPECT_THAT(mContainer.Presses(), ElementsAre(Press{"1", 16u}, Press{"7", 16u}));
  EXPECT_EQ(Knob(0).GetValue(), 0.0);
  EXPECT_EQ(UI().GetControl(7)->GetValue(), 1.0);
  // The switch's parameter keeps its default of 1.
  EXPECT_EQ(mPlug->ParamAt(6)->CurrentValue(), 1.0);
  EXPECT_THAT(Requests(), IsEmpty());
  // One pointer release per gesture, and nothing else reached the platform.
  EXPECT_THAT(UI().mPlatformCalls, ElementsAre("release", "release"));
  EXPECT_FALSE(UI().PointerIsCaptured());
}

TEST_F(AaxEditor, ControlsFollowTheHostsValuesWhenTheHostSaysTheyChanged)
{
  Open();
  // Setting the value on the effect alone does not move the knob here; ParameterUpdated is what
  // pushes it in.
  mInstance->Effect().UpdateParameterNormalizedValue("2", 0.75);
  EXPECT_EQ(mEditor->ParameterUpdated("2"), AAX_SUCCESS);
  EXPECT_EQ(Knob(1).GetValue(), 0.75);
  // The master bypass and unknown identifiers have no control.
  for (AAX_CParamID identifier : {"MasterBypassID", "99", "", static_cast<const char*>(nullptr)})
    EXPECT_EQ(mEditor->ParameterUpdated(identifier), AAX_SUCCESS);

  // A knob the pointer holds keeps its own value.
  const iplug::IRECT bounds = Knob(1).GetRECT();
  // The press captures knob 1 and keeps it until the mouse-up at the end of the test.
  UI().OnMouseDown(bounds.MW(), bounds.MH(), Mod(true));
  mInstance->Effect().UpdateParameterNormalizedValue("2", 0.1);
  mEditor->ParameterUpdated("2");
  // While held, the knob ignores the host's value of 0.1.
  EXPECT_EQ(Knob(1).GetValue(), 0.75);
  UI().OnMouseUp(bounds.MW(), bounds.MH(), Mod(true));
}

TEST_F(AaxEditor, TheEditorsOwnRescalingResizesTheHostsWindowAndIsKeptOverAClose)
{
  Open();
  // The editor rescales itself to scale 2 at its 800 by 303 base size, so the container is asked
  // once for 1600 by 606.
  UI().ResizeEditor(800, 303, 2.0f);
  ASSERT_EQ(mContainer.Sizes().size(), 1u);
  EXPECT_EQ(mContainer.Sizes()[0].horz, 1600.0f);
  EXPECT_EQ(mContainer.Sizes()[0].vert, 606.0f);
  EXPECT_EQ(ViewSize().horz, 1600.0f);

  // Closing keeps the scaled size: the view size still reports 1600 by 606 afterwards.
  mEditor->SetViewContainer(nullptr);
  EXPECT_EQ(ViewSize().horz, 1600.0f);
  EXPECT_EQ(ViewSize().vert, 606.0f);
  // Closed, a resize of another editor reaches no container.
  Open();
  // Reopening brings back scale 2.
  EXPECT_EQ(UI().GetDrawScale(), 2.0f);
  // The reopened editor already has the size the host asked for, so the container gets no second
  // request.
  EXPECT_EQ(mContainer.Sizes().size(), 1u);
}

TEST_F(AaxEditor, OneEditorPerInstance)
{
  Open();
  // A second editor made by the same procedure for the same instance.
  AAX_IEffectGUI* second = mCreateEditor();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->Initialize(&mInstance->Effect()), AAX_SUCCESS);
  RecordingViewContainer other{&gHostWindow, AAX_eViewContainer_Type_HWND};
  const iplug::IEditorView* first = mPlug->GetUI();
  // The call reports success but leaves the first editor's graphics in place.
  EXPECT_EQ(second->SetViewContainer(&other), AAX_SUCCESS);
  EXPECT_EQ(mPlug->GetUI(), first);
  // Its closing leaves the first editor open.
  second->Uninitialize();
  // Uninitialising the second editor leaves the first one's graphics open.
  EXPECT_EQ(mPlug->GetUI(), first);
  second->Release();
}

TEST_F(AaxEditor, AnEditorReleasedWithItsWindowOpenClosesIt)
{
  Open();
  // Releasing the editor while it is open closes its window. mEditor is cleared so that TearDown
  // does not release it a second time.
  mEditor->Release();
  mEditor = nullptr;
  EXPECT_EQ(mPlug->GetUI(), nullptr);
  EXPECT_EQ(mPlug->GetAAXView(), nullptr);
}
} // namespace
