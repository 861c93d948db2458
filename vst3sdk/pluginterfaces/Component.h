/*
 * Declares the processing component's interface and the enums and packed records its bus queries
 * use. Buses are counted by media type and direction, then described, routed or switched on and
 * off by index within that pair.
 */
#pragma once

#include "vst3sdk/pluginterfaces/BStream.h"
#include "vst3sdk/pluginterfaces/PluginBase.h"
#include "vst3sdk/pluginterfaces/VstTypes.h"

namespace Steinberg::Vst
{
enum MediaTypes : int32
{
  kAudio = 0,
  kEvent,
  // Counts the media types above rather than naming one: because it follows the last real entry,
  // its value is 2.
  kNumMediaTypes
};

enum BusDirections : int32
{
  kInput = 0,
  kOutput
};

enum BusTypes : int32
{
  kMain = 0,
  kAux
};

enum IoModes : int32
{
  kSimple = 0,
  kAdvanced,
  kOfflineProcessing
};

VST3_ABI_PACK_BEGIN

struct BusInfo
{
  // Each value is a distinct bit, so both can be set in flags at once.
  enum BusFlags : uint32
  {
    kDefaultActive = 1 << 0,
    kIsControlVoltage = 1 << 1
  };

  MediaType mediaType;
  BusDirection direction;
  int32 channelCount;
  String128 name;
  BusType busType;
  uint32 flags;
};

struct RoutingInfo
{
  MediaType mediaType;
  int32 busIndex;
  int32 channel;
};

VST3_ABI_PACK_END

// The processing component: its buses, activation and state.
class IComponent : public IPluginBase
{
public:
  virtual tresult PLUGIN_API getControllerClassId(TUID classId) = 0;
  virtual tresult PLUGIN_API setIoMode(IoMode mode) = 0;
  virtual int32 PLUGIN_API getBusCount(MediaType type, BusDirection dir) = 0;
  virtual tresult PLUGIN_API getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo* bus) = 0;
  virtual tresult PLUGIN_API getRoutingInfo(RoutingInfo* inInfo, RoutingInfo* outInfo) = 0;
  // Takes a media type, a direction and an index, as getBusInfo does.
  virtual tresult PLUGIN_API activateBus(MediaType type, BusDirection dir, int32 index, TBool state) = 0;
  virtual tresult PLUGIN_API setActive(TBool state) = 0;
  virtual tresult PLUGIN_API setState(IBStream* state) = 0;
  virtual tresult PLUGIN_API getState(IBStream* state) = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IComponent, 0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802)
} // namespace Steinberg::Vst
