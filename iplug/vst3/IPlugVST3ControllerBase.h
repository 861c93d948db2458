#pragma once

#include "iplug/vst3/IPlugVST3Parameter.h"

namespace iplug
{
// The controller part of the VST3 binding: where the host's bypass parameter lives.
class IPlugVST3ControllerBase
{
protected:
  IPlugVST3BypassParameter* mBypassParameter = nullptr;
};
} // namespace iplug
