#pragma once

#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "tools/vst3host/HostApplication.h"
#include "tools/vst3host/MemoryStream.h"
#include "tools/vst3host/ParameterChanges.h"

#include <vector>

// A MORVANTE of the VST3 binding as a host holds one: made by the instance
// creation, initialised with a host context of the given name, terminated and
// released when it goes. Construction is slow under the sanitizers, so fuzz targets
// keep one and reset it before each input, which then reproduces its run alone.
class Vst3Instance
{
public:
  explicit Vst3Instance(const char* hostName = "Fuzz Host")
    : mHost(hostName)
    , mPlugin(CreatePluginInstance({}))
  {
    Component()->initialize(&mHost);
    vst3host::MemoryStream initial;
    Component()->getState(&initial);
    mInitialState = initial.bytes();
  }
  ~Vst3Instance()
  {
    Component()->terminate();
    mPlugin->release();
  }
  Vst3Instance(const Vst3Instance&) = delete;
  Vst3Instance& operator=(const Vst3Instance&) = delete;

  // Back to the state after initialisation, the host bypass off.
  void Reset()
  {
    vst3host::MemoryStream initial(mInitialState);
    Component()->setState(&initial);
    vst3host::ParameterChanges bypassOff;
    bypassOff.add(iplug::kHostBypassParameterId, 0, 0.0);
    mPlugin->ApplyQueuedParamChanges(&bypassOff);
  }

  MORVANTE& Plugin() { return *mPlugin; }
  Steinberg::Vst::IComponent* Component() { return mPlugin; }
  Steinberg::Vst::IAudioProcessor* Processor() { return mPlugin; }
  Steinberg::Vst::IEditController* Controller() { return mPlugin; }

private:
  vst3host::HostApplication mHost;
  MORVANTE* mPlugin;
  std::vector<std::uint8_t> mInitialState;
};
