// The reset that the AAX render frame runs before a block longer than any before,
// through the module linked into this program, where the clock behind the random
// sources can be pinned. Every block runs in a second of its own, so each reset
// shows: the smoothed sources restart at that second's draw instead of gliding to it
// from where they were.
#include "effect/SignalPath.h"
#include "tests/aax/LinkedAaxModule.h"
#include "tests/support/PinnedWallClock.h"
#include "tests/support/TestProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Channels = AaxEffectInstance::Channels;

constexpr std::int64_t kSetUpSecond = 100;

// The normalised values these tests give the five intensities ("1" to "5"), and the
// intensities the change hook derives from them, exactly.
constexpr double kNormalizedIntensities[] = {0.5, 0.25, 0.75, 0.5, 1.0};

struct ResetCase
{
  const char* mName;
  int mComponent;
  std::vector<std::size_t> mBlocks;
  // Before which blocks the reset runs: those longer than any before and than the
  // 512 frames the frame starts with.
  std::vector<bool> mResets;
};

void PrintTo(const ResetCase& resetCase, std::ostream* stream) { *stream << resetCase.mName; }

// The signal path alone, with the inputs the change hook derives from the values the
// instance is given, reset where the rule says.
class ExpectedPath
{
public:
  ExpectedPath()
  {
    std::atomic<double>* const intensities[] = {&mPath.mGainIntensity, &mPath.mTransientIntensity,
                                                &mPath.mPitchIntensity, &mPath.mHighPassIntensity,
                                                &mPath.mLowPassIntensity};
    for (std::size_t i = 0; i < std::size(intensities); ++i)
      intensities[i]->store(kNormalizedIntensities[i]);
    mPath.mOutputGain = 1.0;
    mPath.mProcessingEnabled = 1;
    mPath.ResetProcessing(); // the host's initialisation
  }

  void Reset() { mPath.ResetProcessing(); }

  // Two channels as the frame gives them: a mono input's second channel silent, its
  // second output dropped; the result taken to the host's single precision.
  Channels Process(const Channels& inputs)
  {
    const std::size_t frames = inputs.front().size();
    std::vector<double> left(inputs[0].begin(), inputs[0].end());
    std::vector<double> right =
      inputs.size() > 1 ? std::vector<double>(inputs[1].begin(), inputs[1].end()) : std::vector<double>(frames, 0.0);
    double* channels[] = {left.data(), right.data()};
    mPath.ProcessAudioBlock(mProcessor, channels, channels, static_cast<std::int32_t>(frames));
    Channels outputs;
    for (std::size_t c = 0; c < inputs.size(); ++c)
    {
      outputs.emplace_back(frames);
      for (std::size_t i = 0; i < frames; ++i)
        outputs[c][i] = static_cast<float>(channels[c][i]);
    }
    return outputs;
  }

private:
  SignalPath mPath;
  TestProcessor mProcessor;
};

// The draw of a second, from the generator alone.
double Draw(std::int64_t second)
{
  using namespace random_target;
  return ValueOf(Advance(static_cast<std::uint32_t>(second), kStepsPerDraw)) / 32767.0;
}

// A chord of two partials per channel, so that every stage has something to change.
Channels Chord(std::size_t channels, std::size_t frames, std::size_t start)
{
  Channels chord(channels, std::vector<float>(frames));
  for (std::size_t c = 0; c < channels; ++c)
    for (std::size_t i = 0; i < frames; ++i)
    {
      const double n = static_cast<double>(start + i);
      chord[c][i] = static_cast<float>(0.3 * std::sin(0.021 * n) + 0.2 * std::sin(0.0037 * n * (c + 2)));
    }
  return chord;
}

class AaxLongerBlockReset : public LinkedAaxModule, public testing::WithParamInterface<ResetCase>
{
};

TEST_P(AaxLongerBlockReset, RestartsTheSmoothedSourcesBeforeALongerBlockOnly)
{
  const ResetCase& resetCase = GetParam();
  ASSERT_EQ(resetCase.mBlocks.size(), resetCase.mResets.size());
  std::optional<PinnedWallClock> clock;
  clock.emplace(kSetUpSecond);
  const std::unique_ptr<AaxEffectInstance> instance = MakeInitializedInstance(resetCase.mComponent);
  ASSERT_TRUE(instance->Valid());
  for (std::size_t i = 0; i < std::size(kNormalizedIntensities); ++i)
    ASSERT_EQ(
      instance->Effect().UpdateParameterNormalizedValue(std::to_string(i + 1).c_str(), kNormalizedIntensities[i]),
      AAX_SUCCESS);
  ExpectedPath expected;

  // Neighbouring seconds draw apart, so every reset shows.
  for (std::size_t b = 0; b < resetCase.mBlocks.size(); ++b)
  {
    const std::int64_t second = kSetUpSecond + 1 + static_cast<std::int64_t>(b);
    ASSERT_NE(Draw(second - 1), Draw(second)) << second;
  }

  const std::size_t channels = static_cast<std::size_t>(instance->InputChannels());
  std::size_t start = 0;
  for (std::size_t b = 0; b < resetCase.mBlocks.size(); ++b)
  {
    const std::int64_t second = kSetUpSecond + 1 + static_cast<std::int64_t>(b);
    clock.emplace(second);
    const Channels input = Chord(channels, resetCase.mBlocks[b], start);
    start += resetCase.mBlocks[b];
    if (resetCase.mResets[b])
      expected.Reset();
    const Channels fromAax = instance->Render(input);
    const Channels fromRule = expected.Process(input);
    for (std::size_t c = 0; c < channels; ++c)
      for (std::size_t i = 0; i < fromRule[c].size(); ++i)
        ASSERT_EQ(fromAax[c][i], fromRule[c][i])
          << "block " << b << " of " << resetCase.mBlocks[b] << " frames, channel " << c << ", frame " << i;
  }
}

const ResetCase kResetCases[] = {
  {"Stereo", 1, {256, 512, 1024, 1024, 700, 2048, 64}, {false, false, true, false, false, true, false}},
  // One frame longer is enough, and the longest so far is the new bar.
  {"Mono", 0, {513, 512, 514}, {true, false, true}},
};

INSTANTIATE_TEST_SUITE_P(Blocks, AaxLongerBlockReset, testing::ValuesIn(kResetCases),
                         [](const auto& info) { return std::string(info.param.mName); });
} // namespace
