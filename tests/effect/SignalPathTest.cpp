/*
 * Tests SignalPath against a TestProcessor host, which records latency reports and supplies the
 * sample rate, and a PinnedWallClock, which fixes the seconds that the smoothers' random draws
 * depend on. Each test builds a path with MakeInitializedPath and runs it through Process or a
 * direct ProcessAudioBlock call. It then checks outputs bitwise, the host's reports, or internal
 * state captured by CarriedState and SmoothedValues. Tests that compare two runs give each run its
 * own path, host and clock scope, so both runs see the same draws. A parameterised suite checks
 * that the output stays finite across sample rates.
 */
#include "effect/SignalPath.h"

#include "tests/effect/SignalPathRun.h"
#include "tests/support/PinnedWallClock.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace
{
// A clock pinned to second 1 makes the draws, and with them values such as the reset draw checked
// below, the same on every run.
constexpr std::int64_t kSecondOne = 1;

// The inputs the change hook derives from the parameters' defaults, as the host's
// initialisation leaves them, with every intensity at `intensity`.
std::unique_ptr<SignalPath> MakeInitializedPath(double intensity = 0.0)
{
  auto path = std::make_unique<SignalPath>();
  PathSettings::AllIntensities(intensity).ApplyTo(*path);
  return path;
}

// Comparing bit patterns makes a NaN equal to an identical NaN and tells −0.0 from 0.0, which ==
// would not.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Each ASSERT stops at the first differing sample, so one mismatch yields one message.
void ExpectSameBits(const StereoBuffer& a, const StereoBuffer& b)
{
  ASSERT_EQ(a.Frames(), b.Frames());
  for (std::size_t i = 0; i < a.Frames(); ++i)
  {
    ASSERT_TRUE(SameBits(a.left[i], b.left[i])) << "left sample " << i << ": " << a.left[i] << " vs " << b.left[i];
    ASSERT_TRUE(SameBits(a.right[i], b.right[i])) << "right sample " << i;
  }
}

// Everything the signal path carries from sample to sample, apart from the six
// smoothed values.
struct CarriedState
{
  // operator== compares everything from here up to rings as raw bytes, so these members must stay
  // plain values declared before rings.
  double denormalOffset;
  double envelopes[3];
  double filterStates[8];
  std::uint32_t writeIndices[2];
  float delays[2];
  double poles[6];
  std::vector<float> rings;

  explicit CarriedState(const SignalPath& p)
    : denormalOffset(p.mDenormalOffset)
    , envelopes{p.mTransientShaper.mMediumEnvelope, p.mTransientShaper.mFastEnvelope, p.mTransientShaper.mSlowEnvelope}
    , filterStates{p.mHighPassLeft.mZ1, p.mHighPassLeft.mZ2, p.mHighPassRight.mZ1, p.mHighPassRight.mZ2,
                   p.mLowPassLeft.mZ1,  p.mLowPassLeft.mZ2,  p.mLowPassRight.mZ1,  p.mLowPassRight.mZ2}
    , writeIndices{p.mPitchShifterLeft.mWriteIndex, p.mPitchShifterRight.mWriteIndex}
    , delays{p.mPitchShifterLeft.mDelay, p.mPitchShifterRight.mDelay}
    , poles{p.mGainSmoother.mPole,    p.mAttackSmoother.mPole, p.mHighPassSmoother.mPole,
            p.mLowPassSmoother.mPole, p.mPitchSmoother.mPole,  p.mSustainSmoother.mPole}
    , rings(std::begin(p.mPitchShifterLeft.mBuffer), std::end(p.mPitchShifterLeft.mBuffer))
  {
    // rings holds the left shifter's buffer followed by the right's, so one memcmp covers both.
    rings.insert(rings.end(), std::begin(p.mPitchShifterRight.mBuffer), std::end(p.mPitchShifterRight.mBuffer));
  }

  // Bitwise, so that NaN states compare equal to themselves.
  bool operator==(const CarriedState& o) const
  {
    // The sizes are checked before the second memcmp, so it never reads past the shorter vector.
    return std::memcmp(this, &o, offsetof(CarriedState, rings)) == 0 && rings.size() == o.rings.size() &&
           std::memcmp(rings.data(), o.rings.data(), rings.size() * sizeof(float)) == 0;
  }
};

// Same order as poles in CarriedState: gain, attack, high-pass, low-pass, pitch, sustain.
std::vector<double> SmoothedValues(const SignalPath& p)
{
  return {p.mGainSmoother.mValue,    p.mAttackSmoother.mValue, p.mHighPassSmoother.mValue,
          p.mLowPassSmoother.mValue, p.mPitchSmoother.mValue,  p.mSustainSmoother.mValue};
}

class SignalPathTest : public ::testing::Test
{
protected:
  // Every intensity 0, processing enabled and output gain 1.
  std::unique_ptr<SignalPath> mPath = MakeInitializedPath();
  TestProcessor mProcessor;
};
} // namespace

TEST_F(SignalPathTest, ConstructionValues)
{
  // The expected pole is recomputed here and compared exactly, so the constructor must produce
  // exactly this value for all six smoothers.
  const double pole = std::exp(-2.0 * 3.141592653589793 / 240.0);
  EXPECT_NEAR(pole, 0.9741597847, 1e-10);
  for (const OnePoleSmoother* s : {&mPath->mGainSmoother, &mPath->mAttackSmoother, &mPath->mHighPassSmoother,
                                   &mPath->mLowPassSmoother, &mPath->mPitchSmoother, &mPath->mSustainSmoother})
  {
    EXPECT_EQ(s->mPole, pole);
    EXPECT_EQ(s->mInputWeight, 1.0 - pole);
    EXPECT_EQ(s->mValue, 0.0);
  }
  EXPECT_EQ(mPath->mDenormalOffset, 1e-15);
  EXPECT_EQ(mPath->mLowPassLeft.mA0, 1.0);
  EXPECT_EQ(mPath->mTransientShaper.mGain, 0.0);
}

TEST_F(SignalPathTest, LatencyFollowsTheFlagOncePerChange)
{
  PinnedWallClock clock(kSecondOne);
  const StereoBuffer input = Noise(64);
  // The enabled start yields one report of 1000, and the second block adds none because nothing
  // changed.
  Process(*mPath, mProcessor, input, 64);
  Process(*mPath, mProcessor, input, 64);
  EXPECT_EQ(mProcessor.mReports, (std::vector<std::int32_t>{1000}));

  mPath->mProcessingEnabled = 0;
  Process(*mPath, mProcessor, input, 64);
  Process(*mPath, mProcessor, input, 64);
  // Two disabled blocks add a single 0, because only a change of the flag is reported.
  EXPECT_EQ(mProcessor.mReports, (std::vector<std::int32_t>{1000, 0}));
  EXPECT_EQ(mProcessor.mLatency, 0);
}

TEST_F(SignalPathTest, EmptyBlocksOnlyRunTheLatencyRule)
{
  PinnedWallClock clock(kSecondOne);
  const CarriedState before(*mPath);
  const std::vector<double> smoothedBefore = SmoothedValues(*mPath);
  // Any sample actually read from these NaN buffers would show up in the state, so frames of 0, −1
  // and INT32_MIN must all count as empty.
  double poison = std::numeric_limits<double>::quiet_NaN();
  double* buffers[] = {&poison, &poison};
  for (std::int32_t frames : {0, -1, std::numeric_limits<std::int32_t>::min()})
    mPath->ProcessAudioBlock(mProcessor, buffers, buffers, frames);
  EXPECT_TRUE(CarriedState(*mPath) == before);
  EXPECT_EQ(SmoothedValues(*mPath), smoothedBefore);
  // Empty blocks still run the latency rule: the first reports 1000, and a flag change on an empty
  // block reports 0.
  EXPECT_EQ(mProcessor.mReports, (std::vector<std::int32_t>{1000}));

  mPath->mProcessingEnabled = 0;
  mPath->ProcessAudioBlock(mProcessor, buffers, buffers, 0);
  EXPECT_EQ(mProcessor.mReports, (std::vector<std::int32_t>{1000, 0}));
}

TEST_F(SignalPathTest, FlagZeroPassesEveryInputBitWhileTheStagesAdvance)
{
  PinnedWallClock clock(kSecondOne);
  // mPath is bypassed while processing runs with identical settings and input, so any state
  // difference at the end would mean bypass stops a stage from advancing.
  PathSettings::AllIntensities(1.0).ApplyTo(*mPath);
  auto processing = MakeInitializedPath(1.0);
  TestProcessor processingHost;

  StereoBuffer input = Noise(3000);
  const double specials[] = {-0.0, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min(), std::bit_cast<double>(0x7FF0000000000123ull)};
  for (std::size_t i = 0; i < std::size(specials); ++i)
    input.left[100 + i] = input.right[200 + i] = specials[i];

  mPath->mProcessingEnabled = 0;
  const StereoBuffer passed = Process(*mPath, mProcessor, input, 256);
  ExpectSameBits(passed, input);

  Process(*processing, processingHost, input, 256);
  EXPECT_TRUE(CarriedState(*mPath) == CarriedState(*processing));
  EXPECT_EQ(SmoothedValues(*mPath), SmoothedValues(*processing));
  // A path that starts disabled sees no change of the flag, so unlike an enabled start it reports
  // nothing.
  EXPECT_TRUE(mProcessor.mReports.empty());
}

TEST_F(SignalPathTest, FlagChangesTakeEffectAtTheNextSample)
{
  PinnedWallClock clock(kSecondOne);
  const StereoBuffer input = Noise(2000);
  const StereoBuffer processed = Process(*mPath, mProcessor, input, 1000, 0, 1000);
  mPath->mProcessingEnabled = 0;
  const StereoBuffer passed = Process(*mPath, mProcessor, input, 1000, 1000, 1000);
  // The last processed sample differs from its input, while the first sample after the flag change
  // is the input unchanged.
  EXPECT_NE(processed.left[999], input.left[999]);
  EXPECT_EQ(passed.left[0], input.left[1000]);
  EXPECT_EQ(mProcessor.mReports, (std::vector<std::int32_t>{1000, 0}));
}

TEST_F(SignalPathTest, BlockSizeDoesNotChangeTheOutput)
{
  const StereoBuffer input = Noise(48000 * 3);
  std::vector<StereoBuffer> outputs;
  // 144000 frames are not a multiple of any of these sizes, so block edges fall at many different
  // samples.
  for (std::size_t blockSize : {4096, 512, 7, 1})
  {
    // A fresh clock for each run restarts the draws, so every block size sees the same targets.
    PinnedWallClock clock(1700000000, PinnedWallClock::DrawsPerSecondAt(48000.0));
    auto path = MakeInitializedPath(1.0);
    path->mOutputGain = 0.5;
    TestProcessor processor;
    outputs.push_back(Process(*path, processor, input, blockSize));
  }
  for (std::size_t i = 1; i < outputs.size(); ++i)
    ExpectSameBits(outputs[i], outputs[0]);
}

TEST_F(SignalPathTest, InPlaceProcessingMatchesSeparateBuffers)
{
  const StereoBuffer input = Noise(20000);
  // separate starts empty and is replaced by Process's result; inPlace is a copy that each call
  // overwrites.
  StereoBuffer separate(0), inPlace = input;
  {
    PinnedWallClock clock(1700000000, PinnedWallClock::DrawsPerSecondAt(48000.0));
    auto path = MakeInitializedPath(1.0);
    TestProcessor processor;
    separate = Process(*path, processor, input, 333);
  }
  {
    PinnedWallClock clock(1700000000, PinnedWallClock::DrawsPerSecondAt(48000.0));
    auto path = MakeInitializedPath(1.0);
    TestProcessor processor;
    for (std::size_t start = 0; start < inPlace.Frames(); start += 333)
    {
      const auto n = static_cast<std::int32_t>(std::min<std::size_t>(333, inPlace.Frames() - start));
      double* channels[] = {&inPlace.left[start], &inPlace.right[start]};
      // The same pointers serve as input and output, so the path reads and writes the same
      // storage.
      path->ProcessAudioBlock(processor, channels, channels, n);
    }
  }
  ExpectSameBits(inPlace, separate);
}

TEST_F(SignalPathTest, ResetRestartsOnlyTheSmoothedValues)
{
  PinnedWallClock clock(kSecondOne);
  PathSettings::AllIntensities(1.0).ApplyTo(*mPath);
  const StereoBuffer input = Noise(5000);
  Process(*mPath, mProcessor, input, 5000);
  const CarriedState before(*mPath);

  // Reset must leave all carried state alone and set only the six smoothed values.
  mPath->ResetProcessing();
  EXPECT_TRUE(CarriedState(*mPath) == before);
  // Under the second-1 clock the draw is this fixed value, and every smoother restarts at it.
  const double draw = 19169.0 / 32767.0;
  EXPECT_EQ(SmoothedValues(*mPath), std::vector<double>(6, draw));
}

TEST_F(SignalPathTest, AllSmoothersReceiveTheSameDrawWithinOneSecond)
{
  PinnedWallClock clock(kSecondOne);
  const StereoBuffer input = Noise(100);
  Process(*mPath, mProcessor, input, 100);
  const std::vector<double> values = SmoothedValues(*mPath);
  // All six smoothers start at 0, share one pole and head for one draw, so after 100 samples they
  // hold equal values above 0.
  EXPECT_EQ(values, std::vector<double>(6, values[0]));
  EXPECT_GT(values[0], 0.0);
}

TEST_F(SignalPathTest, ZeroIntensitiesGiveTheRangeEndpointsExactly)
{
  PinnedWallClock clock(1700000000, 600);
  const StereoBuffer input = Noise(1000);
  for (std::size_t i = 0; i < input.Frames(); ++i)
  {
    // One frame per call, so the range outputs are checked after every sample.
    Process(*mPath, mProcessor, input, 1, i, 1);
    ASSERT_EQ(mPath->mAttackRange.mOutput, 0.0);
    ASSERT_EQ(mPath->mSustainRange.mOutput, 0.0);
    ASSERT_EQ(mPath->mTransientShaper.mGain, 1.0);
    ASSERT_EQ(mPath->mGainRange.mOutput, 1.0);
    ASSERT_EQ(mPath->mHighPassRange.mOutput, 1.0);
    ASSERT_EQ(mPath->mLowPassRange.mOutput, 20000.0);
    ASSERT_EQ(mPath->mPitchRange.mOutput, 0.0);
  }
  // Cutoffs are stored as fractions of the host's default 48000 Hz rate: 1 Hz becomes 1/48000.
  EXPECT_EQ(mPath->mHighPassLeft.mFrequency, 1.0 / 48000.0);
  EXPECT_EQ(mPath->mLowPassRight.mFrequency, 20000.0 / 48000.0);
}

TEST_F(SignalPathTest, RangesReachTheEndsTheirIntensitySets)
{
  // At 100 Hz a simulated second is 100 samples, in which the 2 Hz smoother closes
  // all but p^100 = 3.5e-6 of the way to a new draw (p = exp(−4π/100)), and it
  // never overshoots. So over 1000 seconds each source's smallest and largest
  // values are the extreme draws of those seconds mapped into its range, to
  // within 3.5e-6 of the range's width; those draws lie within 0.1 % of 0 and 1.
  constexpr double kRate = 100.0;
  constexpr std::int64_t kFirstSecond = 1700000000;
  constexpr std::int64_t kSeconds = 1000;
  // The extremes of the draws over the same 1000 seconds the paths will run through give the
  // expected smallest and largest values.
  double lowestDraw = 1.0, highestDraw = 0.0;
  for (std::int64_t second = kFirstSecond; second < kFirstSecond + kSeconds; ++second)
  {
    PinnedWallClock clock(second);
    lowestDraw = std::min(lowestDraw, DrawRandomTarget());
    highestDraw = std::max(highestDraw, DrawRandomTarget());
  }
  ASSERT_LT(lowestDraw, 0.001);
  ASSERT_GT(highestDraw, 0.999);

  for (double intensity : {1.0, 0.5})
  {
    PinnedWallClock clock(kFirstSecond, PinnedWallClock::DrawsPerSecondAt(kRate));
    auto path = MakeInitializedPath(intensity);
    TestProcessor processor;
    processor.mSampleRate = kRate;
    path->ResetProcessing(); // from a draw, not from 0
    struct Source
    {
      const char* mName;
      // A reference to the live path's mapper, read after every sample.
      const RangeMapper& mRange;
      double mLow, mHigh;
      double mSmallest = std::numeric_limits<double>::infinity();
      double mLargest = -std::numeric_limits<double>::infinity();
    };
    // At intensity 0.5, gain spans 0.5 to 1.5, high-pass 1 to 51 Hz and low-pass 12500 to 20000
    // Hz.
    Source sources[] = {
      {"attack", path->mAttackRange, -100.0 * intensity, 100.0 * intensity},
      {"sustain", path->mSustainRange, -100.0 * intensity, 100.0 * intensity},
      {"gain", path->mGainRange, 1.0 - intensity, 1.0 + intensity},
      {"high-pass", path->mHighPassRange, 1.0, 1.0 + 100.0 * intensity},
      {"low-pass", path->mLowPassRange, 20000.0 - 15000.0 * intensity, 20000.0},
      {"pitch", path->mPitchRange, -3.0 * intensity, 3.0 * intensity},
    };
    const StereoBuffer input = Noise(static_cast<std::size_t>(kRate) * kSeconds);
    for (std::size_t i = 0; i < input.Frames(); ++i)
    {
      Process(*path, processor, input, 1, i, 1);
      for (Source& source : sources)
      {
        source.mSmallest = std::min(source.mSmallest, source.mRange.mOutput);
        source.mLargest = std::max(source.mLargest, source.mRange.mOutput);
      }
    }
    for (const Source& source : sources)
    {
      const double width = source.mHigh - source.mLow;
      // The tolerance is the smoother's unclosed fraction 3.5e-6 of the range's width.
      EXPECT_NEAR(source.mSmallest, source.mLow + width * lowestDraw, width * 3.5e-6)
        << source.mName << " at " << intensity;
      EXPECT_NEAR(source.mLargest, source.mLow + width * highestDraw, width * 3.5e-6)
        << source.mName << " at " << intensity;
    }
  }
}

TEST_F(SignalPathTest, DenormalOffsetAlternatesAcrossBlocksAndResets)
{
  PinnedWallClock clock(kSecondOne);
  const StereoBuffer input = Noise(10);
  Process(*mPath, mProcessor, input, 1, 0, 1);
  // The offset flips sign before it is added, so the first sample holds input plus −1e-15.
  EXPECT_EQ(mPath->mDenormalOffset, -1e-15);
  EXPECT_EQ(mPath->mInputLeft, input.left[0] + -1e-15);
  Process(*mPath, mProcessor, input, 1, 1, 1);
  EXPECT_EQ(mPath->mDenormalOffset, 1e-15);
  mPath->ResetProcessing();
  // Three samples flip the offset three times from +1e-15, ending at −1e-15.
  Process(*mPath, mProcessor, input, 3, 2, 3);
  EXPECT_EQ(mPath->mDenormalOffset, -1e-15);
}

TEST_F(SignalPathTest, SampleRateChangeTakesEffectAtTheNextSample)
{
  PinnedWallClock clock(kSecondOne);
  const StereoBuffer input = Noise(10);
  Process(*mPath, mProcessor, input, 5, 0, 5);
  mProcessor.mSampleRate = 96000.0;
  Process(*mPath, mProcessor, input, 1, 5, 1);
  // One sample at the new rate updates the smoother poles, the filter fractions and the transient
  // shaper's slow coefficient.
  EXPECT_EQ(mPath->mGainSmoother.mPole, std::exp(-2.0 * 3.141592653589793 / (0.5 * 96000.0)));
  EXPECT_EQ(mPath->mHighPassLeft.mFrequency, 1.0 / 96000.0);
  EXPECT_EQ(mPath->mLowPassLeft.mFrequency, 20000.0 / 96000.0);
  EXPECT_EQ(mPath->mTransientShaper.mSlowCoef, -std::exp(-3.0 / 96000.0));
}

TEST_F(SignalPathTest, DefaultSettingsDelayByTheReportedLatency)
{
  // With every intensity at 0 the path is the two fixed filters and a 1000-sample
  // delay: an impulse appears 1000 samples later.
  PinnedWallClock clock(kSecondOne);
  StereoBuffer input(4000);
  input.left[0] = 1.0;
  const StereoBuffer output = Process(*mPath, mProcessor, input, 512);
  std::size_t peak = 0;
  for (std::size_t i = 0; i < output.Frames(); ++i)
    if (std::fabs(output.left[i]) > std::fabs(output.left[peak]))
      peak = i;
  // The window up to 1003 allows for the impulse being spread by the two filters.
  EXPECT_GE(peak, 1000u);
  EXPECT_LE(peak, 1003u);
  // Before the delayed signal arrives the shifter gives exact zeros, so what
  // reaches the output is the removal of each sample's offset: −(∓1e-15).
  for (std::size_t i = 0; i < 1000; ++i)
    for (int channel = 0; channel < 2; ++channel)
      ASSERT_EQ(output.Channel(channel)[i], i % 2 == 0 ? 1e-15 : -1e-15) << "channel " << channel << ", sample " << i;
}

TEST_F(SignalPathTest, NonFiniteInputSamplesCountAsSilence)
{
  StereoBuffer silenced = Noise(6000);
  StereoBuffer poisoned = silenced;
  const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
  // Thirty positions per channel with the three specials in turn: left at 50, 147, 244…, right
  // from 1500 in steps of 89.
  for (std::size_t i = 0; i < 30; ++i)
  {
    const std::size_t left = 50 + 97 * i, right = 1500 + 89 * i;
    silenced.left[left] = silenced.right[right] = 0.0;
    poisoned.left[left] = poisoned.right[right] = specials[i % 3];
  }
  std::vector<StereoBuffer> outputs;
  for (const StereoBuffer* input : {&silenced, &poisoned})
  {
    PinnedWallClock clock(1700000000, 997);
    auto path = MakeInitializedPath(1.0);
    TestProcessor processor;
    outputs.push_back(Process(*path, processor, *input, 256));
  }
  // Non-finite input must behave exactly like 0.0 for every later output sample.
  ExpectSameBits(outputs[1], outputs[0]);
}

TEST_F(SignalPathTest, CutoffFractionsAtOrAboveHalfAreHeldBelowNyquist)
{
  // Fractions below 0.5, even just below it, pass unchanged; 0.5 and above are pulled just under
  // it, so 2.5 ends between 0.49 and 0.5.
  EXPECT_EQ(LimitCutoffFraction(0.4535), 0.4535);
  EXPECT_EQ(LimitCutoffFraction(std::nextafter(0.5, 0.0)), std::nextafter(0.5, 0.0));
  EXPECT_LT(LimitCutoffFraction(0.5), 0.5);
  EXPECT_LT(LimitCutoffFraction(2.5), 0.5);
  EXPECT_GT(LimitCutoffFraction(2.5), 0.49);
}

class SignalPathSampleRateTest : public ::testing::TestWithParam<double>
{
};

TEST_P(SignalPathSampleRateTest, FullScaleNoiseAtFullIntensityStaysFinite)
{
  const double sampleRate = GetParam();
  PinnedWallClock clock(1700000000, PinnedWallClock::DrawsPerSecondAt(sampleRate));
  auto path = MakeInitializedPath(1.0);
  // +24 dB, a gain of about 15.85, pushes the stages well past full scale.
  path->mOutputGain = std::pow(10.0, 24.0 / 20.0);
  TestProcessor processor;
  processor.mSampleRate = sampleRate;

  // Blocks of a tenth of a second, so 100 blocks cover ten seconds at any rate.
  const auto blockFrames = static_cast<std::size_t>(sampleRate / 10);
  std::mt19937 generator(11);
  std::uniform_real_distribution<double> fullScale(-1.0, 1.0);
  StereoBuffer block(blockFrames);
  for (int b = 0; b < 100; ++b) // ten seconds
  {
    for (std::size_t i = 0; i < blockFrames; ++i)
    {
      block.left[i] = fullScale(generator);
      block.right[i] = fullScale(generator);
    }
    double* channels[] = {block.left.data(), block.right.data()};
    // Processed in place, so each block's check reads the path's output.
    path->ProcessAudioBlock(processor, channels, channels, static_cast<std::int32_t>(blockFrames));
    for (std::size_t i = 0; i < blockFrames; ++i)
      ASSERT_TRUE(std::isfinite(block.left[i]) && std::isfinite(block.right[i]))
        << "block " << b << " sample " << i << " at " << sampleRate << " Hz";
  }
}

// At 8000 and 22050 Hz the 20000 Hz low-pass lies above half the rate, so LimitCutoffFraction has
// to hold it.
INSTANTIATE_TEST_SUITE_P(SampleRates, SignalPathSampleRateTest,
                         ::testing::Values(8000.0, 22050.0, 32000.0, 44100.0, 48000.0, 96000.0, 192000.0, 384000.0));
