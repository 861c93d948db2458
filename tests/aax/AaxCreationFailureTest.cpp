// Instance creation through the creation procedure that the module linked into this
// program registers, with the allocations of a creation made to fail one by one.
#include "effect/InstanceCreation.h"
#include "tests/aax/LinkedAaxModule.h"
#include "tests/support/CountingNew.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace
{
using testing::ElementsAre;

// Whether a thread other than the caller's can take the module's creation lock.
bool CreationLockIsFree()
{
  bool taken = false;
  std::thread(
    [&taken]
    {
      taken = InstanceCreationMutex().try_lock();
      if (taken)
        InstanceCreationMutex().unlock();
    })
    .join();
  return taken;
}

using AaxCreationFailure = LinkedAaxModule;

TEST_F(AaxCreationFailure, AnyFailedAllocationAnswersNullAndLeavesTheLockFree)
{
  ASSERT_EQ(Register(), ACF_OK);
  const auto create = Effect().ProcPtr<AAX_CCreateEffectParametersProc>(kAAX_ProcPtrID_Create_EffectParameters);
  // A first creation makes the module's lock; the ones after it allocate alike.
  create()->Release();
  const std::int64_t before = AllocationCount();
  AAX_IEffectParameters* created = create();
  const std::int64_t allocations = AllocationCount() - before;
  ASSERT_NE(created, nullptr);
  created->Release();
  ASSERT_GT(allocations, 0);

  for (std::int64_t k = 0; k < allocations; ++k)
  {
    FailAllocationAfter(k);
    AAX_IEffectParameters* failed = create();
    FailAllocationAfter(-1);
    EXPECT_EQ(failed, nullptr) << "allocation " << k << " of " << allocations << " failed";
    if (failed)
      failed->Release();
    ASSERT_TRUE(CreationLockIsFree()) << "allocation " << k << " failed";
  }

  // The next creation, on another thread, makes an instance that initialises and
  // processes.
  std::unique_ptr<AaxEffectInstance> instance;
  std::thread([&] { instance = MakeInstance(1); }).join();
  ASSERT_TRUE(instance->Valid());
  ASSERT_EQ(instance->Initialize(), AAX_SUCCESS);
  instance->Render({std::vector<float>(64, 0.1f), std::vector<float>(64, 0.1f)});
  EXPECT_THAT(instance->Host().Controller().Latencies(), ElementsAre(1000));
}
} // namespace
