#pragma once

#include "vst3sdk/pluginterfaces/FUnknown.h"
#include "vst3sdk/pluginterfaces/VstTypes.h"

namespace Steinberg::Vst
{
// The host context handed to initialize: the host's name, and objects it creates
// for the plug-in.
class IHostApplication : public FUnknown
{
public:
  virtual tresult PLUGIN_API getName(String128 name) = 0;
  virtual tresult PLUGIN_API createInstance(TUID cid, TUID iid, void** obj) = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IHostApplication, 0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5)
} // namespace Steinberg::Vst
