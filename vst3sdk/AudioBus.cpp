/*
 * Holds a bus's description; getInfo answers from it, counting channels from the current
 * arrangement so that a setArrangement call shows in the next query.
 */
#include "vst3sdk/AudioBus.h"

#include "vst3sdk/String16.h"
#include "vst3sdk/pluginterfaces/Speakers.h"

namespace Steinberg::Vst
{
AudioBus::AudioBus(const TChar* name, BusType busType, uint32 flags, SpeakerArrangement arrangement)
  : mBusType(busType)
  , mFlags(flags)
  , mArrangement(arrangement)
{
  copyString16(mName, name);
}

void AudioBus::getInfo(BusInfo& info) const
{
  info.channelCount = SpeakerArr::getChannelCount(mArrangement);
  copyString16(info.name, mName);
  info.busType = mBusType;
  info.flags = mFlags;
}
} // namespace Steinberg::Vst
