/*
 * Holds the creation procedures the AAX description registers: the effect instance, made through
 * the plug-in module's factory, and the editor adapter.
 */
#include "iplug/aax/AaxCreation.h"

#include "iplug/aax/AAX_CEffectGUI_IPLUG.h"
#include "iplug/aax/IPlugAAX.h"

#include <new>

namespace iplug
{
AAX_IEffectParameters* CreateAaxEffectParameters()
{
  try
  {
    IPlugAAX* plugin = MakeAaxPlugin(InstanceContext{});
    // The cast selects the instance's AAX base out of its several bases.
    return plugin ? static_cast<AAX_CIPlugParameters*>(plugin) : nullptr;
  }
  catch (...)
  {
    return nullptr;
  }
}

AAX_IEffectGUI* CreateAaxEditor() { return new (std::nothrow) AAX_CEffectGUI_IPLUG; }
} // namespace iplug
