#pragma once

#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"

#include <memory>

// A MORVANTE made the way a host makes one, initialised as a host would before the
// first block.
inline std::unique_ptr<MORVANTE> MakeInitializedPlugin(double sampleRate = 48000.0)
{
  std::unique_ptr<MORVANTE> plugin(CreatePluginInstance({}));
  plugin->Initialize();
  plugin->SetupProcessing(sampleRate, 512);
  return plugin;
}
