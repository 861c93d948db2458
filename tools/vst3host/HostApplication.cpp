/*
 * Answers a plug-in's questions to its host context: it gives the name it was built with, and
 * makes no objects.
 */
#include "tools/vst3host/HostApplication.h"

#include "vst3sdk/String16.h"

namespace vst3host
{
HostApplication::HostApplication(std::string name)
  : mName(std::move(name))
{
}

tresult PLUGIN_API HostApplication::getName(Vst::String128 name)
{
  if (name == nullptr)
    return kInvalidArgument;
  // Fills the plug-in's String128 from the stored name, limited to kString128Capacity units.
  copyAsciiToString16(name, kString128Capacity, mName.c_str());
  return kResultOk;
}

tresult PLUGIN_API HostApplication::createInstance(TUID, TUID, void** obj) { return noInterface(obj); }
} // namespace vst3host
