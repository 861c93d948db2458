/*
 * Tests ParseChannelIoText, which turns space-separated "inputs-outputs" items into channel
 * configurations of input and output buses, and which keeps the largest channel total and bus
 * count on each side across all configurations. Malformed text gives no configurations at all.
 */
#include "iplug/ChannelIo.h"

#include <gtest/gtest.h>

using namespace iplug;

namespace
{
// Reduces a bus list to its channel counts, so whole layouts can be compared as one vector.
std::vector<std::int32_t> Counts(const std::vector<IBusInfo>& buses)
{
  std::vector<std::int32_t> counts;
  for (const IBusInfo& bus : buses)
    counts.push_back(bus.mNChans);
  return counts;
}
} // namespace

TEST(ParseChannelIoText, MonoAndStereo)
{
  const ChannelIoConfigs io = ParseChannelIoText("1-1 2-2");
  ASSERT_EQ(io.Count(), 2);
  EXPECT_EQ(Counts(io.mConfigs[0].mInputBuses), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(Counts(io.mConfigs[0].mOutputBuses), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(Counts(io.mConfigs[1].mInputBuses), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(Counts(io.mConfigs[1].mOutputBuses), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(io.mConfigs[1].mInputBuses[0].mDirection, kInput);
  EXPECT_EQ(io.mConfigs[1].mOutputBuses[0].mDirection, kOutput);
  // Maxima are taken over every configuration, so the stereo item sets them even though the mono
  // item comes first.
  EXPECT_EQ(io.mMaxInputChannels, 2);
  EXPECT_EQ(io.mMaxOutputChannels, 2);
  EXPECT_EQ(io.mMaxInputBuses, 1);
  EXPECT_EQ(io.mMaxOutputBuses, 1);
}

TEST(ParseChannelIoText, Cases)
{
  struct Case
  {
    const char* text;
    int configs;
    std::vector<std::int32_t> inputs, outputs; // buses of the last configuration
    std::int32_t maxIn, maxOut, maxInBuses, maxOutBuses;
  };
  // Dots split a side into buses, so "1.1-2" has two one-channel inputs, 2 input channels in all
  // and 2 input buses. "*" gives a bus of -64 that adds nothing to the channel maxima, and "0-2"
  // gives no input bus.
  const Case cases[] = {
    {"1.1-2", 1, {1, 1}, {2}, 2, 2, 2, 1}, {"0-2", 1, {}, {2}, 0, 2, 0, 1},
    {"*-*", 1, {-64}, {-64}, 0, 0, 1, 1},  {"  1-1    2-2  ", 2, {2}, {2}, 2, 2, 1, 1},
    {"2-2-7", 1, {2}, {2}, 2, 2, 1, 1},  // a further "-" ends the outputs
    {"x-3", 1, {}, {3}, 0, 3, 0, 1},     // an item without a number counts 0
    {"2abc-1", 1, {2}, {1}, 2, 1, 1, 1}, // the number at the start counts
    {"", 0, {}, {}, 0, 0, 0, 0},           {"   ", 0, {}, {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases)
  {
    const ChannelIoConfigs io = ParseChannelIoText(c.text);
    // Stops this test when the count is wrong, since back() on an empty list would be undefined.
    ASSERT_EQ(io.Count(), c.configs) << '"' << c.text << '"';
    if (c.configs > 0)
    {
      EXPECT_EQ(Counts(io.mConfigs.back().mInputBuses), c.inputs) << c.text;
      EXPECT_EQ(Counts(io.mConfigs.back().mOutputBuses), c.outputs) << c.text;
    }
    EXPECT_EQ(io.mMaxInputChannels, c.maxIn) << c.text;
    EXPECT_EQ(io.mMaxOutputChannels, c.maxOut) << c.text;
    EXPECT_EQ(io.mMaxInputBuses, c.maxInBuses) << c.text;
    EXPECT_EQ(io.mMaxOutputBuses, c.maxOutBuses) << c.text;
  }
}

TEST(ParseChannelIoText, MalformedTextsGiveNothing)
{
  // An item without "-", a number past the 32-bit range or a bus sum that overflows it rejects the
  // whole text, including any well-formed items before it, as does a null pointer.
  for (const char* text : {"2", "1-1 2", "99999999999-2", "1-2 3-99999999999", "2147483647.1-2",
                           "1-1 2-2147483647.2147483647", static_cast<const char*>(nullptr)})
  {
    const ChannelIoConfigs io = ParseChannelIoText(text);
    EXPECT_EQ(io.Count(), 0) << (text ? text : "null");
    EXPECT_EQ(io.mMaxInputChannels, 0);
    EXPECT_EQ(io.mMaxOutputBuses, 0);
  }
}
