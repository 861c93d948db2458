/*
 * Declares a message, made of an ID string and an attribute list, and the connection point that
 * passes such messages. Connect links two points, notify delivers a message and disconnect ends
 * the link.
 */
#pragma once

#include "vst3sdk/pluginterfaces/Attributes.h"

namespace Steinberg::Vst
{
class IMessage : public FUnknown
{
public:
  virtual FIDString PLUGIN_API getMessageID() = 0;
  // FIDString is a plain 8-bit ID string.
  virtual void PLUGIN_API setMessageID(FIDString id) = 0;
  virtual IAttributeList* PLUGIN_API getAttributes() = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IMessage, 0x936F033B, 0xC6C047DB, 0xBB0882F8, 0x13C1E613)

// The link between a separate component and controller, through which they
// exchange messages.
class IConnectionPoint : public FUnknown
{
public:
  virtual tresult PLUGIN_API connect(IConnectionPoint* other) = 0;
  virtual tresult PLUGIN_API disconnect(IConnectionPoint* other) = 0;
  virtual tresult PLUGIN_API notify(IMessage* message) = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IConnectionPoint, 0x70A4156F, 0x6E6E4026, 0x989148BF, 0xAA60D8D1)
} // namespace Steinberg::Vst
