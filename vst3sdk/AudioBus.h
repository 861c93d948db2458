#pragma once

#include "vst3sdk/pluginterfaces/Component.h"

namespace Steinberg::Vst
{
// One audio bus of a component: its name, type, flags, speaker arrangement and
// whether the host has activated it (buses start inactive).
class AudioBus
{
public:
  // At most 127 units of the name are kept.
  AudioBus(const TChar* name, BusType busType, uint32 flags, SpeakerArrangement arrangement);

  bool isActive() const { return mActive; }
  void setActive(bool active) { mActive = active; }

  SpeakerArrangement getArrangement() const { return mArrangement; }
  void setArrangement(SpeakerArrangement arrangement) { mArrangement = arrangement; }

  // Fills everything but the media type and direction, which the bus list knows.
  void getInfo(BusInfo& info) const;

private:
  String128 mName;
  BusType mBusType;
  uint32 mFlags;
  SpeakerArrangement mArrangement;
  bool mActive = false;
};
} // namespace Steinberg::Vst
