#pragma once

#include <cstdint>
#include <iterator>

namespace iplug
{
// Who changed a parameter; the name appears in the change hook's trace line.
enum ParamChangeSource : std::int32_t
{
  kReset = 0,
  kHost = 1,
  kPresetRecall = 2,
  kUI = 3,
  kDelegate = 4,
  kRecompile = 5,
  kUnknown = 6,
};

constexpr const char* ParamChangeSourceName(ParamChangeSource source)
{
  constexpr const char* kNames[] = {"Reset", "Host", "Preset", "UI", "Editor Delegate", "Recompile", "Unknown"};
  const auto index = static_cast<std::uint32_t>(source);
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}

// The VST3 binding's own bypass parameter, beside the effect's parameters 0..n-1.
constexpr std::int32_t kHostBypassParameterId = 0x10000;

// Bus directions of the channel-I/O configurations.
enum ERoute : std::int32_t
{
  kInput = 0,
  kOutput = 1,
};
} // namespace iplug
