#include "iplug/ChannelIo.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace iplug
{
namespace
{
// A bus item: "*", or a decimal integer read from its start (an optional sign, then
// digits; what follows is ignored). An item that does not begin with a number
// counts 0. A count beyond 32 bits is no count at all.
std::optional<std::int32_t> ReadItem(std::string_view item)
{
  if (item == "*")
    return kWildcardChannels;
  std::size_t i = 0;
  bool negative = false;
  if (i < item.size() && (item[i] == '+' || item[i] == '-'))
    negative = item[i++] == '-';
  std::int64_t value = 0;
  for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i)
  {
    value = value * 10 + (item[i] - '0');
    if (value > 0x7FFFFFFF)
      return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// One side's buses; a side whose channel total leaves 32 bits is no side at all.
bool ReadSide(std::string_view part, ERoute direction, IOConfig& config)
{
  std::vector<IBusInfo>& buses = direction == kInput ? config.mInputBuses : config.mOutputBuses;
  std::int64_t total = 0;
  while (true)
  {
    const std::size_t dot = part.find('.');
    const std::optional<std::int32_t> count = ReadItem(part.substr(0, dot));
    if (!count)
      return false;
    total += *count;
    if (total > INT32_MAX || total < INT32_MIN)
      return false;
    if (*count != 0)
      buses.push_back({direction, *count});
    if (dot == std::string_view::npos)
      break;
    part.remove_prefix(dot + 1);
  }
  (direction == kInput ? config.mTotalInputChannels : config.mTotalOutputChannels) = static_cast<std::int32_t>(total);
  return true;
}
} // namespace

ChannelIoConfigs ParseChannelIoText(const char* text)
{
  ChannelIoConfigs result;
  if (!text)
    return result;
  std::string_view rest(text);
  while (!rest.empty())
  {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos)
      break;
    rest.remove_prefix(start);
    const std::string_view configuration = rest.substr(0, rest.find(' '));
    rest.remove_prefix(configuration.size());

    const std::size_t dash = configuration.find('-');
    if (dash == std::string_view::npos)
      return {};
    std::string_view outputs = configuration.substr(dash + 1);
    outputs = outputs.substr(0, outputs.find('-'));

    IOConfig config;
    if (!ReadSide(configuration.substr(0, dash), kInput, config) || !ReadSide(outputs, kOutput, config))
      return {};

    result.mMaxInputChannels = std::max(result.mMaxInputChannels, config.mTotalInputChannels);
    result.mMaxOutputChannels = std::max(result.mMaxOutputChannels, config.mTotalOutputChannels);
    result.mMaxInputBuses = std::max(result.mMaxInputBuses, static_cast<std::int32_t>(config.mInputBuses.size()));
    result.mMaxOutputBuses = std::max(result.mMaxOutputBuses, static_cast<std::int32_t>(config.mOutputBuses.size()));
    result.mConfigs.push_back(std::move(config));
  }
  return result;
}
} // namespace iplug
