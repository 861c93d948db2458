#include "ComponentHandler.h"
#include "HostApplication.h"
#include "IPtr.h"
#include "PluginSession.h"

#include <gtest/gtest.h>

using namespace vst3host;

TEST(ComponentHandler, AnswersEveryHandlerVersionAsOneObject)
{
  ComponentHandler handler;
  Vst::IComponentHandler* asHandler = &handler;
  {
    auto first = queryInterface<Vst::IComponentHandler>(asHandler);
    auto second = queryInterface<Vst::IComponentHandler2>(first.get());
    auto third = queryInterface<Vst::IComponentHandler3>(second.get());
    auto unknown = queryInterface<FUnknown>(third.get());
    ASSERT_TRUE(first && second && third && unknown);
    EXPECT_EQ(unknown.get(), static_cast<FUnknown*>(asHandler));
    EXPECT_EQ(handler.references(), 4);
    EXPECT_FALSE(queryInterface<Vst::IHostApplication>(asHandler));
  }
  EXPECT_EQ(handler.references(), 0);
  void* found = &handler;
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
  EXPECT_EQ(handler.edits(), (std::vector<E>{{E::Begin, 3, 0.0}, {E::Perform, 3, 0.25}, {E::End, 3, 0.0}}));
  EXPECT_EQ(handler.restartFlags(), (std::vector<int32>{Vst::kLatencyChanged}));
  EXPECT_TRUE(handler.dirty());
  handler.clear();
  EXPECT_TRUE(handler.edits().empty() && handler.restartFlags().empty() && !handler.dirty());
}

TEST(HostApplication, ReportsTheNameItWasGiven)
{
  HostApplication host("Ardour");
  Vst::String128 name;
  ASSERT_EQ(host.getName(name), kResultOk);
  EXPECT_EQ(ToAscii(name), "Ardour");
  EXPECT_EQ(host.getName(nullptr), kInvalidArgument);
  void* object = &host;
  TUID none{};
  EXPECT_EQ(host.createInstance(none, none, &object), kNoInterface);
  EXPECT_EQ(object, nullptr);
}
