/*
 * Tests the reference-counted base: Probe stores the count its destructor sees, showing the object
 * is deleted on the release that returns 0. queryInterface answers FUnknown with an added
 * reference, refuses other ids with a cleared out-pointer and rejects a null out-pointer.
 */
#include "vst3sdk/FObject.h"

#include <gtest/gtest.h>

using namespace Steinberg;

namespace
{
// Records the reference count its destructor sees.
class Probe : public FObject
{
public:
  explicit Probe(int32& countAtDestruction)
    : mCountAtDestruction(countAtDestruction)
  {
  }
  ~Probe() override { mCountAtDestruction = getRefCount(); }

private:
  int32& mCountAtDestruction;
};

TEST(FObject, StartsWithTheCreatorsReferenceAndIsDeletedAtTheLast)
{
  int32 countAtDestruction = 0;
  auto* object = new Probe(countAtDestruction);
  EXPECT_EQ(object->getRefCount(), 1);
  EXPECT_EQ(object->addRef(), 2u);
  EXPECT_EQ(object->release(), 1u);
  EXPECT_EQ(countAtDestruction, 0);
  EXPECT_EQ(object->release(), 0u);
  // The destructor observes -1000 as the count, not 0.
  EXPECT_EQ(countAtDestruction, -1000);
}

TEST(FObject, AnswersFUnknownOnly)
{
  int32 countAtDestruction = 0;
  auto* object = new Probe(countAtDestruction);
  void* found = nullptr;
  ASSERT_EQ(object->queryInterface(FUnknown::iid.toTUID(), &found), kResultOk);
  EXPECT_EQ(found, static_cast<FUnknown*>(object));
  EXPECT_EQ(object->getRefCount(), 2);
  object->release();

  found = object;
  EXPECT_EQ(object->queryInterface(FUID(1, 2, 3, 4).toTUID(), &found), kNoInterface);
  EXPECT_EQ(found, nullptr);
  // A null identifier fails like an unknown one and adds no reference.
  EXPECT_EQ(object->queryInterface(nullptr, &found), kNoInterface);
  EXPECT_EQ(object->queryInterface(FUnknown::iid.toTUID(), nullptr), kInvalidArgument);
  EXPECT_EQ(object->getRefCount(), 1);
  object->release();
}
} // namespace
