#pragma once

#include "tools/vst3host/HostObject.h"
#include "vst3sdk/pluginterfaces/IHostApplication.h"

#include <string>

namespace vst3host
{
// The host context handed to initialize. Plug-ins identify their host by its name,
// so tests pass the names of the hosts they stand in for ("Ardour", "WaveLab").
class HostApplication : public HostObject<Vst::IHostApplication>
{
public:
  explicit HostApplication(std::string name);

  const std::string& name() const { return mName; }

  tresult PLUGIN_API getName(Vst::String128 name) override;
  // This host makes no objects for plug-ins (a single-component effect needs no
  // messages between component and controller).
  tresult PLUGIN_API createInstance(TUID cid, TUID iid, void** obj) override;

private:
  std::string mName;
};
} // namespace vst3host
