#pragma once

#include "vst3sdk/pluginterfaces/FUnknown.h"

#include <atomic>
#include <tuple>

namespace vst3host
{
using namespace Steinberg;

// Base of the host's own objects. The host owns them (a session's members, or a
// test's locals): a plug-in's references are counted but never free the object, so
// a test can check that the plug-in gave back every reference it took. The count is
// atomic because a plug-in may hold references from its audio thread.
template <class... Interfaces> class HostObject : public Interfaces...
{
public:
  HostObject() = default;
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;
  virtual ~HostObject() = default;

  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override
  {
    if (obj == nullptr)
      return kInvalidArgument;
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
    if ((answerInterface<Interfaces>(iid, obj, this) || ...) || answerInterface<FUnknown, First>(iid, obj, this))
      return kResultOk;
    return noInterface(obj);
  }
  uint32 PLUGIN_API addRef() override { return static_cast<uint32>(++mReferences); }
  uint32 PLUGIN_API release() override { return static_cast<uint32>(--mReferences); }

  // References others hold now.
  int references() const { return mReferences.load(); }

private:
  std::atomic<int> mReferences{0};
};
} // namespace vst3host
