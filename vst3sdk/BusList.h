#pragma once

#include "vst3sdk/AudioBus.h"

#include <vector>

namespace Steinberg::Vst
{
// The audio buses of one direction, in the order hosts index them. Changed only
// while the host is not processing (initialise, bus arrangements, terminate).
class BusList
{
public:
  int32 size() const { return static_cast<int32>(mBuses.size()); }
  // Null for an index outside the list, negative ones included.
  AudioBus* at(int32 index)
  {
    return index >= 0 && index < size() ? &mBuses[static_cast<std::size_t>(index)] : nullptr;
  }
  AudioBus& append(const AudioBus& bus) { return mBuses.emplace_back(bus); }
  void clear() { mBuses.clear(); }

private:
  std::vector<AudioBus> mBuses;
};
} // namespace Steinberg::Vst
