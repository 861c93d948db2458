// ParseChannelIoText on arbitrary texts: every configuration it answers is
// consistent (totals are the sums of the bus counts, no bus of 0 channels, the
// maxima are the configurations' maxima), and a text without "-" gives none.
#include "iplug/ChannelIo.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{
std::int64_t CheckBuses(const std::vector<iplug::IBusInfo>& buses, iplug::ERoute direction)
{
  std::int64_t sum = 0;
  for (const iplug::IBusInfo& bus : buses)
  {
    FUZZ_CHECK(bus.mDirection == direction);
    FUZZ_CHECK(bus.mNChans != 0);
    sum += bus.mNChans;
  }
  return sum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  const iplug::ChannelIoConfigs io = iplug::ParseChannelIoText(text.c_str());

  std::int32_t maxInputs = 0, maxOutputs = 0, maxInputBuses = 0, maxOutputBuses = 0;
  for (const iplug::IOConfig& config : io.mConfigs)
  {
    FUZZ_CHECK(CheckBuses(config.mInputBuses, iplug::kInput) == config.mTotalInputChannels);
    FUZZ_CHECK(CheckBuses(config.mOutputBuses, iplug::kOutput) == config.mTotalOutputChannels);
    maxInputs = std::max(maxInputs, config.mTotalInputChannels);
    maxOutputs = std::max(maxOutputs, config.mTotalOutputChannels);
    maxInputBuses = std::max(maxInputBuses, static_cast<std::int32_t>(config.mInputBuses.size()));
    maxOutputBuses = std::max(maxOutputBuses, static_cast<std::int32_t>(config.mOutputBuses.size()));
  }
  FUZZ_CHECK(io.mMaxInputChannels == maxInputs && io.mMaxOutputChannels == maxOutputs);
  FUZZ_CHECK(io.mMaxInputBuses == maxInputBuses && io.mMaxOutputBuses == maxOutputBuses);
  if (std::string(text.c_str()).find('-') == std::string::npos)
    FUZZ_CHECK(io.Count() == 0);
  return 0;
}
