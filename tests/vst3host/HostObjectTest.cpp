/*
 * Unit tests of the host-side objects that a plug-in talks to. ComponentHandler must answer all
 * three handler interfaces as one reference-counted object. It records edits, restart flags and
 * the dirty flag in order, and makes context menus that record their parameter and popups.
 * HostApplication reports its given name. PlugFrame passes a resize to its parent callback and
 * tells the view only when the parent took the size. SizedView is a minimal view that only stores
 * the size it is given.
 */
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/HostApplication.h"
#include "tools/vst3host/PlugFrame.h"
#include "tools/vst3host/PluginSession.h"
#include "vst3sdk/IPtr.h"

#include <gtest/gtest.h>

using namespace vst3host;

TEST(ComponentHandler, AnswersEveryHandlerVersionAsOneObject)
{
  ComponentHandler handler;
  Vst::IComponentHandler* asHandler = &handler;
  {
    // Each query returns an IPtr holding one reference. With four alive the count is 4, and
    // leaving the scope brings it back to 0.
    auto first = queryInterface<Vst::IComponentHandler>(asHandler);
    auto second = queryInterface<Vst::IComponentHandler2>(first.get());
    auto third = queryInterface<Vst::IComponentHandler3>(second.get());
    auto unknown = queryInterface<FUnknown>(third.get());
    ASSERT_TRUE(first && second && third && unknown);
    // Reaching the same FUnknown from every interface shows the three versions are one object.
    EXPECT_EQ(unknown.get(), static_cast<FUnknown*>(asHandler));
    EXPECT_EQ(handler.references(), 4);
    // A failed query adds no reference: the count still returns to 0 after the scope.
    EXPECT_FALSE(queryInterface<Vst::IHostApplication>(asHandler));
  }
  EXPECT_EQ(handler.references(), 0);
  void* found = &handler;
  // On failure, the raw queryInterface also clears the caller's out pointer.
  EXPECT_EQ(handler.queryInterface(Vst::IHostApplication::iid.toTUID(), &found), kNoInterface);
  EXPECT_EQ(found, nullptr);
}

TEST(ComponentHandler, RecordsGesturesAndRestartsInOrder)
{
  ComponentHandler handler;
  handler.beginEdit(3);
  handler.performEdit(3, 0.25);
  handler.restartComponent(Vst::kLatencyChanged);
  handler.endEdit(3);
  handler.setDirty(1);
  using E = ComponentHandler::Edit;
  // Restarts are kept apart from the edit list. Begin and End record a value of 0.0.
  EXPECT_EQ(handler.edits(), (std::vector<E>{{E::Begin, 3, 0.0}, {E::Perform, 3, 0.25}, {E::End, 3, 0.0}}));
  EXPECT_EQ(handler.restartFlags(), (std::vector<int32>{Vst::kLatencyChanged}));
  EXPECT_TRUE(handler.dirty());
  // clear empties the edits and restart flags and resets the dirty flag.
  handler.clear();
  EXPECT_TRUE(handler.edits().empty() && handler.restartFlags().empty() && !handler.dirty());
}

TEST(HostApplication, ReportsTheNameItWasGiven)
{
  HostApplication host("Ardour");
  Vst::String128 name;
  ASSERT_EQ(host.getName(name), kResultOk);
  EXPECT_EQ(ToAscii(name), "Ardour");
  // A null name buffer is refused.
  EXPECT_EQ(host.getName(nullptr), kInvalidArgument);
  void* object = &host;
  TUID none{};
  // createInstance creates nothing, and it nulls the out pointer.
  EXPECT_EQ(host.createInstance(none, none, &object), kNoInterface);
  EXPECT_EQ(object, nullptr);
}

namespace
{
// A view that only keeps the size it is told, as the host's frame needs one.
class SizedView : public HostObject<IPlugView>
{
public:
  tresult PLUGIN_API isPlatformTypeSupported(FIDString) override { return kResultFalse; }
  tresult PLUGIN_API attached(void*, FIDString) override { return kResultFalse; }
  tresult PLUGIN_API removed() override { return kResultFalse; }
  tresult PLUGIN_API onWheel(float) override { return kResultFalse; }
  tresult PLUGIN_API onKeyDown(char16, int16, int16) override { return kResultFalse; }
  tresult PLUGIN_API onKeyUp(char16, int16, int16) override { return kResultFalse; }
  tresult PLUGIN_API getSize(ViewRect* size) override
  {
    *size = mSize;
    return kResultTrue;
  }
  tresult PLUGIN_API onSize(ViewRect* size) override
  {
    mSize = *size;
    return kResultTrue;
  }
  tresult PLUGIN_API onFocus(TBool) override { return kResultFalse; }
  tresult PLUGIN_API setFrame(IPlugFrame*) override { return kResultTrue; }
  tresult PLUGIN_API canResize() override { return kResultFalse; }
  tresult PLUGIN_API checkSizeConstraint(ViewRect*) override { return kResultFalse; }

  ViewRect mSize;
};
} // namespace

TEST(PlugFrame, RecordsAResizeResizesTheParentAndTellsTheView)
{
  std::vector<std::pair<int32, int32>> parentSizes;
  bool parentFollows = true;
  // The callback records every size the parent is asked for and answers whether the parent took
  // it.
  PlugFrame frame(
    [&](int32 width, int32 height)
    {
      parentSizes.emplace_back(width, height);
      return parentFollows;
    });
  SizedView view;
  ViewRect twice{0, 0, 1600, 606};
  EXPECT_EQ(frame.resizeView(&view, &twice), kResultTrue);
  EXPECT_EQ(view.mSize.right, 1600);
  EXPECT_EQ(view.mSize.bottom, 606);

  parentFollows = false;
  ViewRect half{0, 0, 400, 151};
  // When the parent refuses, the frame answers kResultFalse and does not call onSize, so the view
  // keeps 1600. Both requests are still recorded.
  EXPECT_EQ(frame.resizeView(&view, &half), kResultFalse);
  EXPECT_EQ(view.mSize.right, 1600) << "the view is not told a size its parent did not take";
  EXPECT_EQ(parentSizes, (std::vector<std::pair<int32, int32>>{{1600, 606}, {400, 151}}));
  ASSERT_EQ(frame.requests().size(), 2u);
  EXPECT_EQ(frame.requests()[1].bottom, 151);
  // Null arguments are refused before anything is recorded or passed to the parent.
  EXPECT_EQ(frame.resizeView(nullptr, &half), kInvalidArgument);
  EXPECT_EQ(frame.resizeView(&view, nullptr), kInvalidArgument);
  EXPECT_EQ(frame.requests().size(), 2u);
}

TEST(ComponentHandler, MakesARecordingContextMenuForAParameterOrTheView)
{
  ComponentHandler handler;
  SizedView view;
  const Vst::ParamID volume = 5;
  // A menu for a parameter is made from a pointer to its id, so nullptr means a menu for the whole
  // view.
  Vst::IContextMenu* menu = handler.createContextMenu(&view, &volume);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getItemCount(), 0);
  EXPECT_EQ(menu->popup(120, 40), kResultOk);
  menu->release();
  Vst::IContextMenu* whole = handler.createContextMenu(&view, nullptr);
  ASSERT_NE(whole, nullptr);
  whole->release();
  // Without a view there is no menu and nothing is recorded, so only two menus are listed.
  EXPECT_EQ(handler.createContextMenu(nullptr, &volume), nullptr);

  ASSERT_EQ(handler.contextMenus().size(), 2u);
  const ContextMenu& first = *handler.contextMenus()[0];
  EXPECT_EQ(first.parameter(), volume);
  EXPECT_EQ(first.popups(), (std::vector<ContextMenu::Point>{{120, 40}}));
  // The handler's record of the menu outlives the release and counts no reference of its own.
  EXPECT_EQ(first.references(), 0);
  EXPECT_EQ(handler.contextMenus()[1]->parameter(), std::nullopt);
  EXPECT_TRUE(handler.contextMenus()[1]->popups().empty());
}
