/*
 * Tests that plugin instances are created one at a time under a shared mutex. Concurrent creations
 * never overlap. A constructor that throws leaves the mutex unlocked and later creations still
 * work. Instances made in parallel keep separate parameter values.
 */
#include "effect/InstanceCreation.h"

#include "tests/support/HostlessPlugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
// Counts the constructors running at once. An overlapping constructor's fetch_add sees a nonzero
// count and sets gOverlapped.
std::atomic<int> gConstructing{0};
std::atomic<bool> gOverlapped{false};

struct SlowPlugin
{
  explicit SlowPlugin(const iplug::InstanceContext&)
  {
    if (gConstructing.fetch_add(1) != 0)
      gOverlapped = true;
    // The sleep widens the window in which a second, unserialised construction would overlap this
    // one.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gConstructing.fetch_sub(1);
  }
};

struct ThrowingPlugin
{
  explicit ThrowingPlugin(const iplug::InstanceContext&)
  {
    mMember.reset(new int(1));
    // Throws after allocating a member, so the exception leaves the constructor while the creation
    // lock is held.
    throw std::runtime_error("construction failed");
  }
  std::unique_ptr<int> mMember;
};
} // namespace

TEST(InstanceCreation, ConcurrentCreationsRunOneAfterTheOther)
{
  std::vector<std::thread> threads;
  std::vector<SlowPlugin*> created(6, nullptr);
  for (std::size_t i = 0; i < created.size(); ++i)
    threads.emplace_back([&, i] { created[i] = CreateInstanceUnderLock<SlowPlugin>({}); });
  for (std::thread& t : threads)
    t.join();
  EXPECT_FALSE(gOverlapped.load());
  EXPECT_TRUE(InstanceCreationMutexExists());
  for (SlowPlugin* p : created)
  {
    EXPECT_NE(p, nullptr);
    delete p;
  }
}

TEST(InstanceCreation, AThrowingConstructionLeavesTheLockFree)
{
  EXPECT_THROW(CreateInstanceUnderLock<ThrowingPlugin>({}), std::runtime_error);
  bool lockedElsewhere = false;
  // Tried from a fresh thread that cannot already hold the lock, so success means no thread kept
  // it after the throw.
  std::thread(
    [&]
    {
      lockedElsewhere = InstanceCreationMutex().try_lock();
      if (lockedElsewhere)
        InstanceCreationMutex().unlock();
    })
    .join();
  EXPECT_TRUE(lockedElsewhere);

  std::unique_ptr<MORVANTE> plugin(CreatePluginInstance({}));
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->ParamAt(6)->CurrentValue(), 1.0);
}

TEST(InstanceCreation, ConcurrentPluginsAreIndependent)
{
  std::vector<std::unique_ptr<MORVANTE>> plugins(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < plugins.size(); ++i)
    threads.emplace_back(
      [&, i]
      {
        plugins[i] = MakeInitializedPlugin();
        plugins[i]->SetParameterValue(5, static_cast<double>(i));
      });
  for (std::thread& t : threads)
    t.join();
  for (std::size_t i = 0; i < plugins.size(); ++i)
    EXPECT_EQ(plugins[i]->ParamAt(5)->CurrentValue(), static_cast<double>(i));
}
