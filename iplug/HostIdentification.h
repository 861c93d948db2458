#pragma once

#include <cstdint>

namespace iplug
{
// The hosts the bindings treat specially.
enum EHost : std::int32_t
{
  kHostUninit = -1,
  kHostUnknown = 0,
  kHostWaveLabElements,
  kHostWaveLab,
  kHostArdour,
  kHostMixbus,
  kHostProTools,
};

// Looks the host's name up, lower-cased, in the host table, in the table's order
// (so "WaveLab Elements" is not taken for WaveLab). Any other name is kHostUnknown.
EHost LookUpHost(const char* hostName);
} // namespace iplug
