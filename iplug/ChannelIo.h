#pragma once

#include "iplug/IPlugConstants.h"

#include <cstdint>
#include <vector>

namespace iplug
{
// One bus of an I/O configuration; "*" reads as kWildcardChannels.
struct IBusInfo
{
  ERoute mDirection;
  std::int32_t mNChans;
};

struct IOConfig
{
  std::vector<IBusInfo> mInputBuses;
  std::vector<IBusInfo> mOutputBuses;
  std::int32_t mTotalInputChannels = 0;
  std::int32_t mTotalOutputChannels = 0;
};

struct ChannelIoConfigs
{
  std::vector<IOConfig> mConfigs;
  std::int32_t mMaxInputChannels = 0;
  std::int32_t mMaxOutputChannels = 0;
  std::int32_t mMaxInputBuses = 0;
  std::int32_t mMaxOutputBuses = 0;

  std::int32_t Count() const { return static_cast<std::int32_t>(mConfigs.size()); }
};

constexpr std::int32_t kWildcardChannels = -64;

// Reads a channel-I/O text such as "1-1 2-2": configurations separated by spaces,
// each "inputs-outputs", each side bus channel counts joined by "."; an item of 0
// adds no bus. A text that does not have that form (a configuration without "-", a
// count or a side's channel total beyond 32 bits) gives no configurations at all
// rather than a guess. Keeps no state; safe on any thread.
ChannelIoConfigs ParseChannelIoText(const char* text);
} // namespace iplug
