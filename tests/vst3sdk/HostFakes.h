#pragma once

// Host-side objects for the tests: they live on the test's stack and count the
// references the plug-in side holds, so a test can see every reference returned.
#include "vst3sdk/pluginterfaces/IEditController.h"
#include "vst3sdk/pluginterfaces/IHostApplication.h"

#include <vector>

namespace host_fakes
{
using namespace Steinberg;

template <class Interface> class Counted : public Interface
{
public:
  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override
  {
    if (answerInterface<Interface>(iid, obj, this) || answerInterface<FUnknown, Interface>(iid, obj, this))
      return kResultOk;
    return noInterface(obj);
  }
  uint32 PLUGIN_API addRef() override { return static_cast<uint32>(++mReferences); }
  uint32 PLUGIN_API release() override { return static_cast<uint32>(--mReferences); }

  // References held by others.
  int references() const { return mReferences; }

private:
  int mReferences = 0;
};

class HostApplication : public Counted<Vst::IHostApplication>
{
public:
  tresult PLUGIN_API getName(Vst::String128 name) override
  {
    name[0] = 0;
    return kResultOk;
  }
  tresult PLUGIN_API createInstance(TUID, TUID, void** obj) override { return noInterface(obj); }
};

class ComponentHandler : public Counted<Vst::IComponentHandler>
{
public:
  struct Call
  {
    char kind; // 'b'egin, 'p'erform, 'e'nd, 'r'estart
    uint32 value;
    Vst::ParamValue normalized;
    bool operator==(const Call&) const = default;
  };

  tresult PLUGIN_API beginEdit(Vst::ParamID id) override { return record({'b', id, 0.0}); }
  tresult PLUGIN_API performEdit(Vst::ParamID id, Vst::ParamValue normalized) override
  {
    return record({'p', id, normalized});
  }
  tresult PLUGIN_API endEdit(Vst::ParamID id) override { return record({'e', id, 0.0}); }
  tresult PLUGIN_API restartComponent(int32 flags) override { return record({'r', static_cast<uint32>(flags), 0.0}); }

  std::vector<Call> calls;

private:
  tresult record(const Call& call)
  {
    calls.push_back(call);
    return kResultOk;
  }
};
} // namespace host_fakes
