#include "vst3sdk/FObject.h"

namespace Steinberg
{
tresult PLUGIN_API FObject::queryInterface(const TUID iid, void** obj)
{
  if (obj == nullptr)
    return kInvalidArgument;
  if (answerInterface<FUnknown>(iid, obj, this))
    return kResultOk;
  return noInterface(obj);
}

uint32 PLUGIN_API FObject::addRef()
{
  return static_cast<uint32>(mRefCount.fetch_add(1, std::memory_order_relaxed) + 1);
}

uint32 PLUGIN_API FObject::release()
{
  // Acquire-release, so that the thread that deletes sees every write made
  // through the references released before.
  const int32 remaining = mRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (remaining == 0)
  {
    mRefCount.store(-1000, std::memory_order_relaxed);
    delete this;
    return 0;
  }
  return static_cast<uint32>(remaining);
}
} // namespace Steinberg
