#include "tests/effect/SignalPathRun.h"
#include "tests/support/PinnedWallClock.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The block processor against a plain per-sample reading of what it is defined to
// do, written here without the effect's records. The two must agree bit for bit:
// every operation below is the one the definition names, in its order and
// precision, so any changed constant, sign, channel or step shows as a difference.
namespace
{
constexpr double kPi = 3.141592653589793;

// The generator seeded with the low 32 bits of the seconds, stepped five times;
// bits 16 to 30 of the last state over 32767.
double DrawForSecond(std::int64_t seconds)
{
  auto state = static_cast<std::uint32_t>(seconds);
  for (int step = 0; step < 5; ++step)
    state = state * 214013u + 2531011u;
  return static_cast<double>((state >> 16) & 0x7FFFu) / 32767.0;
}

// The clock as PinnedWallClock sets it, counted on the reading's own draws.
struct ReadingClock
{
  std::int64_t mStart;
  std::int64_t mDrawsPerSecond;
  std::int64_t mDraws = 0;

  double Draw()
  {
    const std::int64_t draw = mDraws++;
    return DrawForSecond(mDrawsPerSecond > 0 ? mStart + draw / mDrawsPerSecond : mStart);
  }
};

// One step of a second-order high-pass or low-pass at `fraction` of the sample
// rate: bilinear transform pre-warped through the tangent, transposed direct form
// II, single-precision samples around a double state.
float FilterStep(bool highPass, double fraction, double q, std::array<double, 2>& z, float input)
{
  const double k = std::tan(fraction * kPi);
  const double kk = k * k;
  const double r = k / q;
  const double norm = 1.0 / ((r + 1.0) + kk);
  const double a0 = highPass ? norm : kk * norm;
  const double a1 = highPass ? -2.0 * norm : 2.0 * a0;
  const double b1 = 2.0 * (kk - 1.0) * norm;
  const double b2 = ((1.0 - r) + kk) * norm;
  const double x = input;
  const double y = x * a0 + z[0];
  z[0] = (x * a1 + z[1]) - y * b1;
  z[1] = x * a0 - y * b2;
  return static_cast<float>(y);
}

// Fractions of one half and more would make the filter unstable; they are held.
double HeldBelowHalf(double fraction) { return fraction >= 0.5 ? 0.4999 : fraction; }

class SignalPathReading
{
public:
  explicit SignalPathReading(ReadingClock clock)
    : mClock(clock)
  {
  }

  void Reset()
  {
    for (Source source : {kGain, kAttack, kLowPass, kHighPass, kPitch, kSustain})
      mSmoothed[source] = mClock.Draw();
  }

  std::array<double, 2> Next(const std::array<double, 2>& input, const PathSettings& s, double sampleRate)
  {
    // Each source smooths its own draw at 2 Hz and maps it into the range its
    // intensity sets (the smoothed value runs from 0 to 1).
    const double pole = std::exp(-2.0 * kPi / (0.5 * sampleRate));
    for (double& value : mSmoothed)
    {
      const double next = value * pole + mClock.Draw() * (1.0 - pole);
      value = std::fabs(next) < DBL_MIN ? 0.0 : next;
    }
    const auto mapped = [&](Source source, double low, double high) { return mSmoothed[source] * (high - low) + low; };
    const double t = s.mTransientIntensity;
    const double attack = mapped(kAttack, -100.0 * t, 100.0 * t);
    const double sustain = mapped(kSustain, -100.0 * t, 100.0 * t);
    const double gain = mapped(kGain, 1.0 - s.mGainIntensity, 1.0 + s.mGainIntensity);
    const double highPass = mapped(kHighPass, 1.0, 100.0 * s.mHighPassIntensity + 1.0);
    const double lowPass = mapped(kLowPass, 20000.0 - 15000.0 * s.mLowPassIntensity, 20000.0);
    const auto semitones = static_cast<float>(mapped(kPitch, -3.0 * s.mPitchIntensity, 3.0 * s.mPitchIntensity));

    mOffset = -mOffset;
    std::array<double, 2> x{};
    for (int c = 0; c < 2; ++c)
      x[c] = (std::isfinite(input[c]) ? input[c] : 0.0) + mOffset;
    const double shaperGain = ShaperGain(std::fmax(std::fabs(x[0]), std::fabs(x[1])), attack, sustain, sampleRate);

    std::array<double, 2> output{};
    for (int c = 0; c < 2; ++c)
    {
      float sample = static_cast<float>(x[c] * shaperGain);
      sample = FilterStep(true, HeldBelowHalf(highPass / sampleRate), 0.3, mHighPassState[c], sample);
      sample = FilterStep(false, HeldBelowHalf(lowPass / sampleRate), 0.7, mLowPassState[c], sample);
      const double shifted = Shift(c, sample, semitones);
      output[c] = s.mProcessingEnabled != 0 ? (gain * shifted - mOffset) * s.mOutputGain : input[c];
    }
    ++mWritten;
    return output;
  }

private:
  // In the order of the draws at every sample.
  enum Source
  {
    kAttack,
    kSustain,
    kGain,
    kHighPass,
    kLowPass,
    kPitch,
    kSources
  };

  // Medium, fast and slow followers of the louder channel's magnitude; onsets
  // (fast over medium) scale by attack/100, tails (slow over medium) by sustain/50.
  double ShaperGain(double detector, double attack, double sustain, double sampleRate)
  {
    constexpr double kRatesPerSecond[3] = {30.0, 1250.0, 3.0};
    double level[3];
    for (int f = 0; f < 3; ++f)
    {
      const double e = std::exp(-kRatesPerSecond[f] / sampleRate);
      mEnvelope[f] = (1.0 - e) * detector + e * mEnvelope[f];
      level[f] = std::sqrt(mEnvelope[f]);
    }
    // On silence both ratios are 0/0, which the maximum passes over.
    const double tail = std::fmax(level[2] / level[0], 1.0);
    const double onset = std::fmax(level[1] / level[0], 1.0);
    return std::exp(std::log(tail) * (sustain / 50.0)) * std::exp(std::log(onset) * (attack / 100.0));
  }

  // A ring read at a delay d that moves by 1 − 2^(st/12) a sample and wraps within
  // [0, 1000); a second tap 1000 samples further back takes over as d nears 0.
  double Shift(int c, float x, float semitones)
  {
    std::vector<float>& ring = mRing[c];
    ring[mWritten & kRingMask] = x;
    const auto back = [&](std::int32_t delay)
    { return ring[(mWritten - static_cast<std::uint32_t>(std::max(delay, 0))) & kRingMask]; };

    const float ratio = std::pow(2.0f, semitones * (1.0f / 12.0f));
    const float d = std::fmod(((mDelay[c] + 1.0f) - ratio) + 1000.0f, 1000.0f);
    const float far = d + 1000.0f;
    const float whole = std::floor(d);
    const float farWhole = std::floor(far);
    const auto at = static_cast<std::int32_t>(d);
    const auto farAt = static_cast<std::int32_t>(far);
    const float nearRead = ((1.0f - d) + whole) * back(at) + (d - whole) * back(at + 1);
    const float farRead =
      ((farWhole + (1.0f - d)) - 1000.0f) * back(farAt) + ((d - farWhole) + 1000.0f) * back(farAt + 1);
    const float w = d * 0.01f;
    const float nearShare = 1.0f < w ? 1.0f : w;
    mDelay[c] = d;
    return farRead * (1.0f - nearShare) + nearRead * nearShare;
  }

  // The taps reach 2001 samples back; any power of two beyond that reads the same.
  static constexpr std::uint32_t kRingMask = 4095;

  ReadingClock mClock;
  double mSmoothed[kSources] = {};
  double mEnvelope[3] = {};
  double mOffset = 1e-15;
  std::array<double, 2> mHighPassState[2] = {};
  std::array<double, 2> mLowPassState[2] = {};
  std::vector<float> mRing[2] = {std::vector<float>(kRingMask + 1), std::vector<float>(kRingMask + 1)};
  float mDelay[2] = {};
  std::uint32_t mWritten = 0;
};

// Frames processed with the same inputs; a reset may come first.
struct Stretch
{
  std::size_t mFrames;
  double mSampleRate;
  PathSettings mSettings;
  bool mResetFirst = false;
};

struct ReadingCase
{
  const char* mName;
  std::int64_t mSecond;
  std::int64_t mDrawsPerSecond;
  std::size_t mBlockSize;
  bool mInPlace;
  std::vector<Stretch> mStretches;

  std::size_t Frames() const
  {
    std::size_t frames = 0;
    for (const Stretch& stretch : mStretches)
      frames += stretch.mFrames;
    return frames;
  }
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.mName; }

PathSettings Bypassed(PathSettings settings)
{
  settings.mProcessingEnabled = 0;
  return settings;
}

PathSettings WithOutputGain(PathSettings settings, double outputGain)
{
  settings.mOutputGain = outputGain;
  return settings;
}

std::vector<ReadingCase> Cases()
{
  const PathSettings defaults{};
  const PathSettings full = PathSettings::AllIntensities(1.0);
  const PathSettings mixed{0.3, 0.55, 0.8, 0.45, 0.65, 1, 0.7};
  const auto everySecond = [](double sampleRate) { return PinnedWallClock::DrawsPerSecondAt(sampleRate); };
  return {
    {"DefaultsAt48kHzOnAFixedClock", 1, 0, 512, false, {{8192, 48000.0, defaults}}},
    {"FullAt44kHzSteppingEverySecond", 1700000000, everySecond(44100.0), 4096, false, {{110250, 44100.0, full}}},
    {"FullAt96kHzSteppingEverySecondInPlace", 1700000000, everySecond(96000.0), 1000, true, {{144000, 96000.0, full}}},
    {"FullAt48kHzAfterAResetWithABypassedStretch",
     1700000123,
     everySecond(48000.0),
     512,
     false,
     {{50000, 48000.0, WithOutputGain(full, 0.25), true},
      {20000, 48000.0, Bypassed(full)},
      {30000, 48000.0, WithOutputGain(full, 3.9)}}},
    // 20 kHz and up is half the sample rate and more: the low-pass is held.
    {"FullAt32kHzSteppingEverySecond", 1700000000, everySecond(32000.0), 7, false, {{64000, 32000.0, full}}},
    {"DefaultsAt40kHzWithTheLowPassAtExactlyHalf", 1, 0, 64, false, {{6000, 40000.0, defaults}}},
    {"FullAt8kHzWithADrawStepNotAlignedToSamples", 5, 1001, 333, false, {{30000, 8000.0, full}}},
    // 997 draws a second: the sources of one sample see different seconds, so the
    // order of the draws shows; the settings change between single-frame blocks.
    {"MixedSwitchingSettingsRatesAndFlagFrameByFrame",
     1700000000,
     997,
     1,
     true,
     {{3000, 22050.0, mixed},
      {2000, 22050.0, Bypassed(mixed)},
      {2500, 22050.0, mixed, true},
      {3000, 48000.0, WithOutputGain(full, 3.9)},
      {1500, 8000.0, mixed}}},
    // A second every five draws: the six draws of each reset straddle a change of
    // second, at each of the five places in turn, so the reset's order shows.
    {"ResetsWhoseDrawsStraddleSeconds",
     1700000000,
     5,
     64,
     false,
     {{1, 44100.0, mixed},
      {1, 44100.0, mixed, true},
      {1, 44100.0, mixed, true},
      {1, 44100.0, mixed, true},
      {1, 44100.0, mixed, true},
      {1, 44100.0, mixed, true},
      {6000, 44100.0, full, true}}},
  };
}

// Full-scale noise with a silent stretch (where the offsets dominate) and, in
// both processed and passed-through frames, samples that are not finite or are
// subnormal.
StereoBuffer CaseInput(std::size_t frames)
{
  StereoBuffer input = Noise(frames, 23);
  for (std::size_t i = frames * 2 / 5; i < frames * 11 / 20; ++i)
    input.left[i] = input.right[i] = 0.0;
  const double specials[] = {std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min(),
                             -0.0,
                             std::bit_cast<double>(0x7FF0000000000123ull),
                             -std::numeric_limits<double>::denorm_min()};
  for (std::size_t place : {std::size_t{100}, frames / 3, frames * 9 / 20, frames * 4 / 5})
    for (std::size_t k = 0; k < std::size(specials); ++k)
    {
      input.left[place + 2 * k] = specials[k];
      input.right[place + 3 * k] = specials[k];
    }
  return input;
}

StereoBuffer RunBlockProcessor(const ReadingCase& c, const StereoBuffer& input)
{
  PinnedWallClock clock(c.mSecond, c.mDrawsPerSecond);
  auto path = std::make_unique<SignalPath>();
  TestProcessor host;
  StereoBuffer output = input;
  if (!c.mInPlace)
    for (int channel = 0; channel < 2; ++channel)
      output.Channel(channel).assign(input.Frames(), std::numeric_limits<double>::quiet_NaN());
  std::size_t frame = 0;
  for (const Stretch& stretch : c.mStretches)
  {
    stretch.mSettings.ApplyTo(*path);
    host.mSampleRate = stretch.mSampleRate;
    if (stretch.mResetFirst)
      path->ResetProcessing();
    for (const std::size_t end = frame + stretch.mFrames; frame < end;)
    {
      const std::size_t n = std::min(c.mBlockSize, end - frame);
      double* in[] = {const_cast<double*>(&input.left[frame]), const_cast<double*>(&input.right[frame])};
      double* out[] = {&output.left[frame], &output.right[frame]};
      path->ProcessAudioBlock(host, c.mInPlace ? out : in, out, static_cast<std::int32_t>(n));
      frame += n;
    }
  }
  return output;
}

StereoBuffer RunReading(const ReadingCase& c, const StereoBuffer& input)
{
  SignalPathReading reading({c.mSecond, c.mDrawsPerSecond});
  StereoBuffer output(input.Frames());
  std::size_t frame = 0;
  for (const Stretch& stretch : c.mStretches)
  {
    if (stretch.mResetFirst)
      reading.Reset();
    for (const std::size_t end = frame + stretch.mFrames; frame < end; ++frame)
    {
      const std::array<double, 2> out =
        reading.Next({input.left[frame], input.right[frame]}, stretch.mSettings, stretch.mSampleRate);
      output.left[frame] = out[0];
      output.right[frame] = out[1];
    }
  }
  return output;
}

class SignalPathReadingTest : public ::testing::TestWithParam<ReadingCase>
{
};
} // namespace

TEST_P(SignalPathReadingTest, BlockProcessorMatchesTheReadingBitForBit)
{
  const ReadingCase& c = GetParam();
  const StereoBuffer input = CaseInput(c.Frames());
  const StereoBuffer processed = RunBlockProcessor(c, input);
  const StereoBuffer expected = RunReading(c, input);
  std::size_t frame = 0;
  for (const Stretch& stretch : c.mStretches)
    for (const std::size_t end = frame + stretch.mFrames; frame < end; ++frame)
      for (int channel = 0; channel < 2; ++channel)
      {
        const double got = processed.Channel(channel)[frame];
        const double want = expected.Channel(channel)[frame];
        ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want))
          << "channel " << channel << " frame " << frame << ": " << got << " instead of " << want;
        // Processed output is finite whatever the input, so the agreement is not one of NaNs.
        ASSERT_TRUE(stretch.mSettings.mProcessingEnabled == 0 || std::isfinite(got)) << "frame " << frame;
      }
}

INSTANTIATE_TEST_SUITE_P(Cases, SignalPathReadingTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ReadingCase>& info)
                         { return std::string(info.param.mName); });
