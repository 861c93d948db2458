/*
 * Tests saving and loading the plugin state as a 68-byte block. The block holds the editor width
 * and height as int32, the editor scale as a float, then seven parameter values as doubles. A load
 * stops at the first value that does not fit and answers -1, yet keeps what it read before. Loaded
 * values are limited to each parameter's range, and NaN leaves a parameter unchanged.
 */
#include "effect/Parameters.h"
#include "tests/support/HostlessPlugin.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

using iplug::IStateBuffer;

namespace
{
// Each value differs from its default, so loaded and default values can be told apart.
constexpr std::array<double, kNumParams> kStored = {12.0, 34.0, 56.0, 78.0, 90.0, -7.5, 0.0};
constexpr std::array<double, kNumParams> kDefaults = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0};

// Builds a block in the saved layout: 4 + 4 + 4 bytes of editor state, then 8 bytes per parameter,
// for 68 bytes with seven parameters.
IStateBuffer Block(std::int32_t width, std::int32_t height, float scale, const std::array<double, kNumParams>& values)
{
  IStateBuffer buffer;
  buffer.Put(width);
  buffer.Put(height);
  buffer.Put(scale);
  for (double v : values)
    buffer.Put(v);
  return buffer;
}

// Keeps only the first size bytes, to model a block cut short.
IStateBuffer Truncated(const IStateBuffer& whole, int size)
{
  IStateBuffer part;
  part.PutBytes(whole.Data(), static_cast<std::size_t>(size));
  return part;
}

std::array<double, kNumParams> Values(const MORVANTE& plugin)
{
  std::array<double, kNumParams> values{};
  for (int i = 0; i < kNumParams; ++i)
    values[i] = plugin.ParamAt(i)->CurrentValue();
  return values;
}
} // namespace

TEST(State, FreshSaveIsSixtyEightBytesWithAZeroEditorState)
{
  const auto plugin = MakeInitializedPlugin();
  IStateBuffer buffer;
  EXPECT_TRUE(plugin->SaveState(buffer));
  ASSERT_EQ(buffer.Size(), MORVANTE::kStateSize);
  // The width, height and scale in the first 12 bytes are all zero when no editor state has been
  // remembered.
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(buffer.Data()[i], 0) << i;
  double bypass = 0.0;
  // Bypass is the last double, at 12 + 6 * 8 = 60, and reading it ends at 68.
  EXPECT_EQ(buffer.Get(bypass, 60), 68);
  EXPECT_EQ(bypass, 1.0);
}

TEST(State, SaveThenLoadIsBitIdentical)
{
  auto source = MakeInitializedPlugin();
  const double odd[] = {1.0 / 3.0, 99.999999, 0.1, 50.5, 100.0, -23.456789, 0.0};
  for (int i = 0; i < kNumParams; ++i)
    source->SetParameterValue(i, odd[i]);
  IStateBuffer saved;
  source->SaveState(saved);

  auto target = MakeInitializedPlugin();
  EXPECT_EQ(target->LoadState(saved, 0), 68);
  for (int i = 0; i < kNumParams; ++i)
    EXPECT_EQ(std::memcmp(&odd[i], &Values(*target)[i], sizeof(double)), 0) << i;
  EXPECT_EQ(target->GetSignalPath().mProcessingEnabled.load(), 0);
  EXPECT_EQ(target->GetSignalPath().mOutputGain.load(), std::pow(10.0, -23.456789 / 20.0));
}

TEST(State, ShortBlocksLoadWhatTheyHold)
{
  const IStateBuffer whole = Block(1200, 450, 1.5f, kStored);
  struct Case
  {
    int size;
    int loadedParams;
    int answer;
    std::int32_t width, height;
    float scale;
  };
  // 10 bytes hold width and height but not the scale. 36 = 12 + 3 * 8 holds three parameters. 67
  // is one byte short of the seventh, so only six load and the answer stays -1.
  const Case cases[] = {
    {0, 0, -1, 0, 0, 0.0f},       {10, 0, -1, 1200, 450, 0.0f}, {12, 0, -1, 1200, 450, 1.5f},
    {36, 3, -1, 1200, 450, 1.5f}, {60, 6, -1, 1200, 450, 1.5f}, {67, 6, -1, 1200, 450, 1.5f},
    {68, 7, 68, 1200, 450, 1.5f},
  };
  for (const Case& c : cases)
  {
    auto plugin = MakeInitializedPlugin();
    EXPECT_EQ(plugin->LoadState(Truncated(whole, c.size), 0), c.answer) << c.size;
    const std::array<double, kNumParams> values = Values(*plugin);
    for (int i = 0; i < kNumParams; ++i)
      EXPECT_EQ(values[i], i < c.loadedParams ? kStored[i] : kDefaults[i]) << c.size << " bytes, parameter " << i;
    const auto remembered = plugin->RememberedEditorState();
    EXPECT_EQ(remembered.mWidth, c.width) << c.size;
    EXPECT_EQ(remembered.mHeight, c.height) << c.size;
    EXPECT_EQ(remembered.mScale, c.scale) << c.size;
  }
}

TEST(State, LoadingRunsTheHookForEveryParameter)
{
  // Values set behind the hook's back reach the signal path once a load, even an
  // empty one, notifies every parameter.
  auto plugin = MakeInitializedPlugin();
  plugin->ParamAt(kLowPassIntensity)->Set(80.0);
  plugin->ParamAt(kBypass)->Set(0.0);
  EXPECT_EQ(plugin->LoadState(IStateBuffer(), 0), -1);
  EXPECT_EQ(plugin->GetSignalPath().mLowPassIntensity.load(), 0.8);
  EXPECT_EQ(plugin->GetSignalPath().mProcessingEnabled.load(), 0);
}

TEST(State, LongerBlocksAndOtherStartPositions)
{
  auto plugin = MakeInitializedPlugin();
  IStateBuffer buffer;
  buffer.Put(std::int32_t{-1}); // four bytes of something else first
  const IStateBuffer block = Block(800, 303, 1.0f, kStored);
  buffer.PutBytes(block.Data(), static_cast<std::size_t>(block.Size()));
  buffer.Put(std::int32_t{1}); // and a trailer
  // Reading runs from 4 to 72, through the whole block after the leading int32; the trailer is
  // left unread.
  EXPECT_EQ(plugin->LoadState(buffer, 4), 72);
  EXPECT_EQ(Values(*plugin), kStored);
  EXPECT_EQ(plugin->LoadState(buffer, -1), -1);
}

TEST(State, StoredValuesAreLimitedAndNotANumberKeepsTheValue)
{
  auto plugin = MakeInitializedPlugin();
  plugin->SetParameterValue(kPitchIntensity, 40.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // 150 and +inf are limited to 100, while -5 and -inf become 0. 30 dB becomes 24. NaN keeps 40,
  // and bypass 0.7 snaps to 1.
  EXPECT_EQ(plugin->LoadState(Block(0, 0, 0.0f, {150.0, -5.0, nan, inf, -inf, 30.0, 0.7}), 0), 68);
  const std::array<double, kNumParams> expected = {100.0, 0.0, 40.0, 100.0, 0.0, 24.0, 1.0};
  EXPECT_EQ(Values(*plugin), expected);
  EXPECT_EQ(plugin->GetSignalPath().mPitchIntensity.load(), 0.4);

  EXPECT_EQ(plugin->LoadState(Block(0, 0, 0.0f, {0, 0, 0, 0, 0, 0, 0.5}), 0), 68);
  EXPECT_EQ(plugin->ParamAt(kBypass)->CurrentValue(), 1.0);
}

TEST(State, EditorScaleThatIsNoNumberIsNotRemembered)
{
  auto plugin = MakeInitializedPlugin();
  // A NaN scale stays unremembered at 0, while the width from the same block is remembered.
  plugin->LoadState(Block(1600, 606, std::numeric_limits<float>::quiet_NaN(), kStored), 0);
  EXPECT_EQ(plugin->RememberedEditorState().mScale, 0.0f);
  EXPECT_EQ(plugin->RememberedEditorState().mWidth, 1600);

  IStateBuffer saved;
  plugin->SaveState(saved);
  std::int32_t width = 0;
  // The remembered width is what a later save writes first.
  EXPECT_EQ(saved.Get(width, 0), 4);
  EXPECT_EQ(width, 1600);
}
