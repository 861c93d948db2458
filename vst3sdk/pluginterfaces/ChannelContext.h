#pragma once

#include "vst3sdk/pluginterfaces/Attributes.h"

namespace Steinberg::Vst::ChannelContext
{
// Told by the host about the mixer channel the plug-in sits in (name, colour, index).
class IInfoListener : public FUnknown
{
public:
  virtual tresult PLUGIN_API setChannelContextInfos(IAttributeList* list) = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IInfoListener, 0x0F194781, 0x8D984ADA, 0xBBA0C1EF, 0xC011D8D0)
} // namespace Steinberg::Vst::ChannelContext
