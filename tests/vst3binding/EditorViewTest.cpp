// The VST3 editor view in-process, with a recording graphics in place of the
// window: creation, sizes and their limits, the editor's own resizing reaching the
// host's frame, the host's context menu and the edit gestures of the controls.
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "tests/support/FakeEffectEditor.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/PlugFrame.h"

#if defined(__linux__)
#include "tools/vst3host/RunLoop.h"
#endif

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// Id of the "Volume" parameter, the one the context-menu and knob-drag tests expect to reach the
// host.
constexpr ParamID kVolume = 5;

// The parent window type of this platform, and one of another.
#if defined(_WIN32)
constexpr FIDString kWindowType = kPlatformTypeHWND;
// Used only to check that the view refuses a window type of another platform.
constexpr FIDString kOtherWindowType = kPlatformTypeX11EmbedWindowID;
#else
constexpr FIDString kWindowType = kPlatformTypeX11EmbedWindowID;
constexpr FIDString kOtherWindowType = kPlatformTypeHWND;
#endif

// Each test gets a fresh instance whose editor is a recording graphics, with a host handler and
// frame that record what the plug-in asks of them; the view a test creates is released in the
// destructor unless the test released it and nulled mView.
class EditorView : public ::testing::Test
{
protected:
  EditorView()
  {
    mPlugin->initialize(nullptr);
    // Runs at attach time, so attaching opens the fake editor rather than a real window.
    mPlugin->mEditorViewFactory = [this] { return MakeFakeEffectEditor(*mPlugin); };
    // The handler collects the begin/perform/end edits and the context menus the tests inspect.
    mPlugin->setComponentHandler(&mHandler);
  }
  ~EditorView() override
  {
    if (mView)
      mView->release();
    // The handler is cleared before terminate, while the instance still holds it.
    mPlugin->setComponentHandler(nullptr);
    mPlugin->terminate();
    mPlugin->release();
  }

  IPlugView* CreateView()
  {
    // Only the editor type gives a view, and only while no other view exists; the frame is set
    // only on a view that was created, and later resize requests go to mFrame.
    mView = mPlugin->createView(ViewType::kEditor);
    if (mView)
      mView->setFrame(&mFrame);
    return mView;
  }

  ViewRect Size() const
  {
    ViewRect size{};
    EXPECT_EQ(mView->getSize(&size), kResultTrue);
    return size;
  }

  bool Attach()
  {
    // Attaching opens the editor; the answer is whether the instance now has a UI, which
    // Graphics() dereferences.
    EXPECT_EQ(mView->attached(&mParentWindow, kWindowType), kResultTrue);
    return mPlugin->GetUI() != nullptr;
  }

  // The open editor, through the view.
  FakeGraphics& OpenEditor()
  {
    EXPECT_TRUE(Attach());
    return Graphics();
  }

  // Valid only while the editor is open, since GetUI() is null otherwise.
  FakeGraphics& Graphics() const { return static_cast<FakeGraphics&>(*mPlugin->GetUI()); }

  // A stored editor state, as a host loads it.
  void LoadEditorState(std::int32_t width, std::int32_t height, float scale)
  {
    // The stored layout is int32 width, int32 height, float scale in that order, so the scale sits
    // at byte offset 8.
    iplug::IStateBuffer state;
    state.Put(width);
    state.Put(height);
    state.Put(scale);
    mPlugin->ReadEditorState(state, 0);
  }

  static void ExpectSize(const ViewRect& size, int32 width, int32 height)
  {
    EXPECT_EQ(size.left, 0);
    EXPECT_EQ(size.top, 0);
    EXPECT_EQ(size.right, width);
    EXPECT_EQ(size.bottom, height);
  }

  MORVANTE* mPlugin = CreatePluginInstance({});
  vst3host::ComponentHandler mHandler;
  vst3host::PlugFrame mFrame;
  IPlugView* mView = nullptr;
  int mParentWindow = 0; // stands in for the host's window
};
} // namespace

TEST_F(EditorView, OneViewAtATimeForTheEditorOnly)
{
  EXPECT_EQ(mPlugin->createView("other"), nullptr);
  EXPECT_EQ(mPlugin->createView(nullptr), nullptr);
  ASSERT_NE(CreateView(), nullptr);
  EXPECT_EQ(mPlugin->createView(ViewType::kEditor), nullptr) << "the editor is shown once";
  void* asView = nullptr;
  EXPECT_EQ(mView->queryInterface(IPlugView::iid.toTUID(), &asView), kResultOk);
  EXPECT_EQ(asView, mView);
  // Two releases: one for the reference queryInterface added, one for the view's own.
  mView->release();
  mView->release();
  mView = nullptr;
  EXPECT_EQ(mFrame.references(), 0) << "the released view gave the frame back";
  EXPECT_NE(CreateView(), nullptr);
}

TEST_F(EditorView, AnswersTheStartSizeAndKeepsHostSizesWithinTheLimits)
{
  ASSERT_TRUE(CreateView());
  // The start size is the logical 800 by 303 at scale 1.
  ExpectSize(Size(), 800, 303);
  EXPECT_EQ(mView->getSize(nullptr), kInvalidArgument);
  EXPECT_EQ(mView->canResize(), kResultFalse);

  constexpr int32 kLowest = std::numeric_limits<int32>::min();
  constexpr int32 kHighest = std::numeric_limits<int32>::max();
  struct Case
  {
    ViewRect proposed;
    tresult answer;
    int32 right, bottom;
  };
  // Each side is clamped on its own to between half and twice the logical size while left and top
  // stay: 2000 by 100 gives 1600 by 151 (303 × 0.5 truncated); at left 10, top 20, a width of 200
  // becomes 400, so right is 410 and bottom 20 + 151 = 171.
  for (const Case& c :
       {Case{{0, 0, 800, 303}, kResultTrue, 800, 303}, Case{{0, 0, 2000, 100}, kResultTrue, 1600, 151},
        Case{{10, 20, 210, 120}, kResultTrue, 410, 171}, Case{{0, 0, 1000, 700}, kResultTrue, 1000, 606},
        Case{{kLowest, kLowest, kHighest, kHighest}, kResultTrue, kLowest + 1600, kLowest + 606},
        Case{{kHighest - 10, 0, kHighest, 303}, kInvalidArgument, kHighest, 303},
        Case{{0, kHighest - 10, 800, kHighest}, kInvalidArgument, 800, kHighest}})
  {
    ViewRect rect = c.proposed;
    EXPECT_EQ(mView->checkSizeConstraint(&rect), c.answer) << c.proposed.left << ", " << c.proposed.top;
    EXPECT_EQ(rect.left, c.proposed.left);
    EXPECT_EQ(rect.top, c.proposed.top);
    EXPECT_EQ(rect.right, c.right);
    EXPECT_EQ(rect.bottom, c.bottom);
  }
  EXPECT_EQ(mView->checkSizeConstraint(nullptr), kInvalidArgument);
}

TEST_F(EditorView, SupportsTheWindowTypeOfItsPlatformOnly)
{
  ASSERT_TRUE(CreateView());
  EXPECT_EQ(mView->isPlatformTypeSupported(kWindowType), kResultTrue);
  EXPECT_EQ(mView->isPlatformTypeSupported(kOtherWindowType), kResultFalse);
  EXPECT_EQ(mView->isPlatformTypeSupported("NSView"), kResultFalse);
  EXPECT_EQ(mView->isPlatformTypeSupported(nullptr), kResultFalse);
  // Neither a foreign type nor a null parent opens anything, as the null UI below shows.
  EXPECT_EQ(mView->attached(&mParentWindow, "NSView"), kResultFalse);
  EXPECT_EQ(mView->attached(nullptr, kWindowType), kInvalidArgument);
  EXPECT_EQ(mPlugin->GetUI(), nullptr);
}

TEST_F(EditorView, RemovingAViewNeverAttachedClosesNothing)
{
  ASSERT_TRUE(CreateView());
  // Removal before any attach succeeds and leaves the announced size; a second removal after a
  // real one is also harmless.
  EXPECT_EQ(mView->removed(), kResultOk);
  EXPECT_EQ(mPlugin->GetUI(), nullptr);
  ExpectSize(Size(), 800, 303);
  ASSERT_TRUE(Attach()) << "it attaches afterwards";
  EXPECT_EQ(mView->removed(), kResultOk);
  EXPECT_EQ(mView->removed(), kResultOk) << "removed twice";
  EXPECT_EQ(mPlugin->GetUI(), nullptr);
}

TEST_F(EditorView, AClosedEditorAnnouncesTheSizeItWillOpenWith)
{
  ASSERT_TRUE(CreateView());
  struct Case
  {
    std::int32_t width, height;
    float scale;
    int32 right, bottom;
  };
  // Announced size is the stored size times the scale, capped: 800 by 303 at 0.5 gives 400 by 151,
  // a width of 2000 caps at 1600, a scale of 5 acts as 2; the zero-scale and zero-width cases end
  // at 800 by 303.
  for (const Case& c :
       {Case{800, 303, 2.0f, 1600, 606}, Case{800, 303, 0.5f, 400, 151}, Case{2000, 303, 1.0f, 1600, 303},
        Case{800, 303, 5.0f, 1600, 606}, Case{800, 303, 0.0f, 800, 303}, Case{0, 303, 1.5f, 800, 303}})
  {
    iplug::IStateBuffer state;
    state.Put(c.width);
    state.Put(c.height);
    state.Put(c.scale);
    mPlugin->ReadEditorState(state, 0);
    ExpectSize(Size(), c.right, c.bottom);
  }
}

TEST_F(EditorView, OpensAndClosesTheEditorWithTheHostsWindow)
{
  ASSERT_TRUE(CreateView());
  ASSERT_TRUE(Attach());
  EXPECT_TRUE(Graphics().WindowIsOpen());
  EXPECT_GT(Graphics().NControls(), 0) << "the layout ran";
  ExpectSize(Size(), 800, 303);
  // No frame request, since the editor opened at the size getSize announced.
  EXPECT_TRUE(mFrame.requests().empty()) << "the editor opened at the announced size";
  EXPECT_EQ(mView->attached(&mParentWindow, kWindowType), kResultFalse) << "already attached";

  EXPECT_EQ(mView->removed(), kResultOk);
  EXPECT_EQ(mPlugin->GetUI(), nullptr);
}

#if defined(__linux__)
// The frame's run loop reaches the instance only between attach and removal, and the reference is
// given back on removal.
TEST_F(EditorView, TheEditorTakesTheRunLoopOfTheFrameWhileAttached)
{
  vst3host::RunLoop loop;
  mFrame.offerRunLoop(&loop);
  ASSERT_TRUE(CreateView());
  EXPECT_EQ(mPlugin->GetHostRunLoop(), nullptr);
  ASSERT_TRUE(Attach());
  EXPECT_NE(mPlugin->GetHostRunLoop(), nullptr);
  EXPECT_EQ(loop.references(), 1);
  mView->removed();
  EXPECT_EQ(mPlugin->GetHostRunLoop(), nullptr);
  EXPECT_EQ(loop.references(), 0);
}
#endif

TEST_F(EditorView, TheEditorsRescalingAsksTheFrameAndSurvivesReopening)
{
  ASSERT_TRUE(CreateView());
  // Rescaling an open editor to 2 asks the frame for 1600 by 606; repeating the same size asks
  // nothing.
  OpenEditor().ResizeEditor(800, 303, 2.0f);
  ASSERT_EQ(mFrame.requests().size(), 1u);
  ExpectSize(mFrame.requests()[0], 1600, 606);
  ExpectSize(Size(), 1600, 606);
  Graphics().ResizeEditor(800, 303, 2.0f);
  EXPECT_EQ(mFrame.requests().size(), 1u) << "no change, no request";

  // After removal the scale is kept, so reattaching opens at 2 with no further request.
  mView->removed();
  ExpectSize(Size(), 1600, 606); // closed, it remembers the scale
  ASSERT_TRUE(Attach());
  EXPECT_EQ(Graphics().GetDrawScale(), 2.0f);
  ExpectSize(Size(), 1600, 606);
  EXPECT_EQ(mFrame.requests().size(), 1u) << "reopened at the announced size";
}

TEST_F(EditorView, TheEditorsRescalingWaitsForTheHostsAnswer)
{
  using Sizing = vst3host::PlugFrame::Sizing;
  struct Case
  {
    Sizing sizing;
    float scale;
    int32 width, height;
  };
  // The three agreeing sizings end at scale 2; with kRefuse the editor stays at scale 1 and 800 by
  // 303.
  for (const Case& c : {Case{Sizing::kFollow, 2.0f, 1600, 606}, Case{Sizing::kFollowSilently, 2.0f, 1600, 606},
                        Case{Sizing::kContract, 2.0f, 1600, 606}, Case{Sizing::kRefuse, 1.0f, 800, 303}})
  {
    SCOPED_TRACE(static_cast<int>(c.sizing));
    // Each round starts from scale 1 and an empty frame record, so requests and agreements are
    // counted per sizing.
    LoadEditorState(800, 303, 1.0f);
    mFrame.clear();
    mFrame.setSizing(c.sizing);
    ASSERT_TRUE(CreateView());
    OpenEditor().ResizeEditor(800, 303, 2.0f);
    ASSERT_EQ(mFrame.requests().size(), 1u);
    ExpectSize(mFrame.requests()[0], 1600, 606);
    EXPECT_EQ(mFrame.agreed().size(), c.sizing == Sizing::kRefuse ? 0u : 1u) << "the host's window followed";
    EXPECT_EQ(Graphics().GetDrawScale(), c.scale);
    EXPECT_EQ(Graphics().WindowWidth(), c.width);
    ExpectSize(Size(), c.width, c.height);
    iplug::IStateBuffer state;
    mPlugin->WriteEditorState(state);
    float stored = 0.0f;
    // Reads the float at offset 8, the scale, from the written editor state.
    state.Get(stored, 8);
    EXPECT_EQ(stored, c.scale) << "the state has the size the host agreed to";
    mView->release();
    mView = nullptr;
  }
}

TEST_F(EditorView, ASizeTheHostGivesIsFittedWithinTheLimits)
{
  ASSERT_TRUE(CreateView());
  FakeGraphics& graphics = OpenEditor();
  struct Case
  {
    ViewRect given;
    int32 width, height;
  };
  // The larger scale at which the width or the height fills the window and the
  // window fits, within the scale's limits.
  for (const Case& c :
       {Case{{0, 0, 1200, 454}, 1200, 454}, Case{{0, 0, 1000, 303}, 800, 303}, Case{{10, 20, 1610, 626}, 1600, 606},
        Case{{0, 0, 987, 400}, 987, 373}, Case{{0, 0, 987, 374}, 987, 374}, Case{{0, 0, 5000, 5000}, 1600, 606},
        Case{{0, 0, 100, 40}, 400, 151}})
  {
    ViewRect given = c.given;
    EXPECT_EQ(mView->onSize(&given), kResultTrue);
    EXPECT_EQ(graphics.WindowWidth(), c.width) << c.given.right;
    EXPECT_EQ(graphics.WindowHeight(), c.height) << c.given.right;
    EXPECT_EQ(graphics.Width(), 800) << "the layout keeps its logical size";
    const ViewRect size = Size();
    // The view reports the host's rect even where the editor window is smaller.
    EXPECT_EQ(size.right - size.left, c.given.right - c.given.left) << "the view is the host's size";
  }
  EXPECT_EQ(graphics.GetDrawScale(), 0.5f) << "the scale stops at its limits";
  EXPECT_TRUE(mFrame.requests().empty()) << "the host is not asked for what it gave";

  // A zero area, a negative height, right before left and an overflowing width are refused,
  // leaving the window at the 400 of the last good case.
  for (ViewRect bad : {ViewRect{0, 0, 0, 0}, ViewRect{0, 0, 800, -3}, ViewRect{900, 0, 100, 303},
                       ViewRect{std::numeric_limits<int32>::min(), 0, std::numeric_limits<int32>::max(), 303}})
  {
    EXPECT_EQ(mView->onSize(&bad), kInvalidArgument) << bad.left << " " << bad.right;
    EXPECT_EQ(graphics.WindowWidth(), 400);
  }
  EXPECT_EQ(mView->onSize(nullptr), kInvalidArgument);
}

// The state changes after getSize announced 800 by 303, so attaching asks the frame for 400 by
// 151; a contracting host gets scale 0.5, a refusing one keeps its window and the editor stays at
// scale 1.
TEST_F(EditorView, AStateLoadedBetweenSizeQueryAndOpeningAsksTheFrame)
{
  using Sizing = vst3host::PlugFrame::Sizing;
  // A host that refuses keeps its window: the editor fits it.
  for (const auto& [sizing, scale] : {std::pair{Sizing::kContract, 0.5f}, std::pair{Sizing::kRefuse, 1.0f}})
  {
    LoadEditorState(800, 303, 1.0f);
    mFrame.clear();
    mFrame.setSizing(sizing);
    ASSERT_TRUE(CreateView());
    ExpectSize(Size(), 800, 303);
    LoadEditorState(800, 303, 0.5f);
    ASSERT_TRUE(Attach());
    ASSERT_EQ(mFrame.requests().size(), 1u);
    ExpectSize(mFrame.requests()[0], 400, 151);
    EXPECT_EQ(Graphics().GetDrawScale(), scale);
    ExpectSize(Size(), Graphics().WindowWidth(), Graphics().WindowHeight());
    mView->release();
    mView = nullptr;
  }
}

TEST_F(EditorView, AStateLoadedIntoTheOpenEditorAsksTheFrame)
{
  ASSERT_TRUE(CreateView());
  OpenEditor();
  iplug::IStateBuffer state;
  // A width of 2000 is capped at 1600, which becomes both the request and the layout's logical
  // width.
  state.Put(std::int32_t{2000});
  state.Put(std::int32_t{303});
  state.Put(1.0f);
  mPlugin->ReadEditorState(state, 0);
  ASSERT_EQ(mFrame.requests().size(), 1u);
  ExpectSize(mFrame.requests()[0], 1600, 303);
  ExpectSize(Size(), 1600, 303);
  EXPECT_EQ(Graphics().Width(), 1600);
}

TEST_F(EditorView, ReleasingAnAttachedViewClosesTheEditor)
{
  ASSERT_TRUE(CreateView());
  ASSERT_TRUE(Attach());
  mView->release();
  mView = nullptr;
  EXPECT_EQ(mPlugin->GetUI(), nullptr);
  EXPECT_EQ(mFrame.references(), 0);
}

TEST_F(EditorView, ARightClickAsksTheHostForTheParametersMenu)
{
  ASSERT_TRUE(CreateView());
  // Ids 7 and -1 give no menu; only the parameter with id 5 does.
  mPlugin->PopupHostContextMenuForParam(kVolume, 120.0f, 40.0f);
  mPlugin->PopupHostContextMenuForParam(7, 0.0f, 0.0f);
  mPlugin->PopupHostContextMenuForParam(-1, 0.0f, 0.0f);
  ASSERT_EQ(mHandler.contextMenus().size(), 1u) << "only for a parameter of the plug-in";
  const vst3host::ContextMenu& menu = *mHandler.contextMenus()[0];
  EXPECT_EQ(menu.parameter(), kVolume);
  EXPECT_EQ(menu.popups(), (std::vector<vst3host::ContextMenu::Point>{{120, 40}}));
  EXPECT_EQ(menu.itemsAdded(), 0);
  EXPECT_EQ(menu.references(), 0) << "the menu was released";

  OpenEditor().ResizeEditor(800, 303, 2.0f);
  iplug::IMouseMod right;
  right.R = true;
  // At draw scale 2 the click at 530, 120 hits the Volume control, and the popup point is doubled
  // to 1060, 240.
  Graphics().OnMouseDown(530.0f, 120.0f, right);
  ASSERT_EQ(mHandler.contextMenus().size(), 2u);
  EXPECT_EQ(mHandler.contextMenus()[1]->parameter(), kVolume);
  EXPECT_EQ(mHandler.contextMenus()[1]->popups(), (std::vector<vst3host::ContextMenu::Point>{{1060, 240}}));
  EXPECT_TRUE(mHandler.edits().empty()) << "a right-click is no edit";
}

TEST_F(EditorView, WithoutAViewOrAMenuOfTheHostNothingIsShown)
{
  mPlugin->PopupHostContextMenuForParam(kVolume, 1.0f, 1.0f);
  EXPECT_TRUE(mHandler.contextMenus().empty());
  ASSERT_TRUE(CreateView());
  // With the handler cleared there is no host menu to ask for, so nothing is recorded.
  mPlugin->setComponentHandler(nullptr);
  mPlugin->PopupHostContextMenuForParam(kVolume, 1.0f, 1.0f);
  EXPECT_TRUE(mHandler.contextMenus().empty());
}

TEST_F(EditorView, AKnobDragReachesTheHostAsOneEditGesture)
{
  ASSERT_TRUE(CreateView());
  OpenEditor();
  const double before = mPlugin->getParamNormalized(kVolume);
  iplug::IMouseMod left;
  left.L = true;
  Graphics().OnMouseDown(533.0f, 124.0f, left);
  // Dragging 47 pixels up moves the normalised value by 0.25, reported as one begin, one perform
  // and one end, the begin and end carrying 0.0.
  Graphics().OnMouseDrag(533.0f, 77.0f, 0.0f, -47.0f, left);
  Graphics().OnMouseUp(533.0f, 77.0f, iplug::IMouseMod{});
  using E = vst3host::ComponentHandler::Edit;
  const std::vector<E> edits = mHandler.edits();
  ASSERT_EQ(edits.size(), 3u);
  EXPECT_EQ(edits[0], (E{E::Begin, kVolume, 0.0}));
  EXPECT_EQ(edits[1].kind, E::Perform);
  EXPECT_EQ(edits[1].id, kVolume);
  EXPECT_NEAR(edits[1].value, before + 0.25, 1e-9);
  EXPECT_EQ(edits[2], (E{E::End, kVolume, 0.0}));
  EXPECT_NEAR(mPlugin->getParamNormalized(kVolume), before + 0.25, 1e-9) << "the controller's parameter follows";
}
