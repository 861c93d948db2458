/*
 * Tests the smart interface pointer with host fakes whose counts show each reference taken and
 * returned. Copies add one; moves hand it over and empty the source; reset and scope end give it
 * back. A pointer from queryInterface adopts the reference the query added.
 */
#include "vst3sdk/IPtr.h"

#include "tests/vst3sdk/HostFakes.h"

#include <gtest/gtest.h>

using namespace Steinberg;

namespace
{
TEST(IPtr, HoldsOneReferenceForAsLongAsItLives)
{
  host_fakes::ComponentHandler handler;
  {
    IPtr<Vst::IComponentHandler> held(&handler);
    EXPECT_EQ(handler.references(), 1);
    IPtr<Vst::IComponentHandler> copy = held;
    EXPECT_EQ(handler.references(), 2);
    IPtr<Vst::IComponentHandler> moved = std::move(copy);
    EXPECT_EQ(handler.references(), 2);
    EXPECT_FALSE(copy);
    moved.reset();
    EXPECT_EQ(handler.references(), 1);
  }
  EXPECT_EQ(handler.references(), 0);
}

TEST(IPtr, QueriedInterfacesCarryTheReferenceQueryInterfaceAdded)
{
  host_fakes::HostApplication host;
  {
    IPtr<Vst::IHostApplication> application = queryInterface<Vst::IHostApplication>(&host);
    ASSERT_TRUE(application);
    EXPECT_EQ(application.get(), &host);
    EXPECT_EQ(host.references(), 1);
    EXPECT_FALSE(queryInterface<Vst::IComponentHandler>(&host));
    // A failed query returns an empty pointer and adds no reference.
    EXPECT_EQ(host.references(), 1);
  }
  EXPECT_EQ(host.references(), 0);
  EXPECT_FALSE(queryInterface<Vst::IHostApplication>(nullptr));
}
} // namespace
