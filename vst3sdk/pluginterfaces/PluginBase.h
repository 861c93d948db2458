#pragma once

#include "vst3sdk/pluginterfaces/FUnknown.h"

namespace Steinberg
{
// Initialisation of a component or controller with the host's context.
class IPluginBase : public FUnknown
{
public:
  virtual tresult PLUGIN_API initialize(FUnknown* context) = 0;
  virtual tresult PLUGIN_API terminate() = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IPluginBase, 0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625)
} // namespace Steinberg
