#pragma once

#include "vst3sdk/pluginterfaces/FUnknown.h"

#include <atomic>

namespace Steinberg
{
// The reference-counted base of the SDK-side objects. A new object carries one
// reference, its creator's. The count changes atomically, so references may be
// added and released on any thread; the last release sets it to -1000, which a
// destructor can see, and deletes the object.
class FObject : public FUnknown
{
public:
  FObject() = default;
  FObject(const FObject&) = delete;
  FObject& operator=(const FObject&) = delete;
  virtual ~FObject() = default;

  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
  uint32 PLUGIN_API addRef() override;
  uint32 PLUGIN_API release() override;

  int32 getRefCount() const { return mRefCount.load(std::memory_order_relaxed); }

private:
  std::atomic<int32> mRefCount{1};
};
} // namespace Steinberg
