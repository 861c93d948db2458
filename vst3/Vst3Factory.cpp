// The module's class factory, holding the effect's one class.
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "vst3/EffectClassInfo.h"
#include "vst3/Vst3Exports.h"
#include "vst3sdk/CPluginFactory.h"

using namespace Steinberg;

// The host's new instance, through its audio-processor interface with the one
// reference it was created with.
FUnknown* CreateVst3Instance(void* /*context*/)
{
  MORVANTE* plugin = CreatePluginInstance({});
  return plugin ? static_cast<Vst::IAudioProcessor*>(plugin) : nullptr;
}

// Not locked: hosts call it from one thread, and never while the factory is
// being released for the last time.
VST3_EXPORT IPluginFactory* PLUGIN_API GetPluginFactory()
{
  if (gPluginFactory)
  {
    gPluginFactory->addRef();
    return gPluginFactory;
  }
  auto* factory = new CPluginFactory(EffectFactoryInfo);
  gPluginFactory = factory;
  factory->registerClass(&EffectClassInfo(), &CreateVst3Instance);
  return factory;
}
