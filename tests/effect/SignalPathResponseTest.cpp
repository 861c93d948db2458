#include "tests/effect/SignalPathRun.h"
#include "tests/support/PinnedWallClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// What comes out of the whole block processor, measured, against what the
// stages' formulas give. With the clock fixed at second 1 every draw is
// 19169/32767, and after a reset every smoothed source holds that value, so each
// stage runs at a setting known in advance.
namespace
{
constexpr double kPi = 3.141592653589793;
constexpr double kSettledDraw = 19169.0 / 32767.0;
constexpr std::size_t kLatency = 1000;

// The settings of the stages for a smoothed source value r, from the ranges.
struct StageSettings
{
  double mShaperAmount; // attack and sustain alike: they smooth the same draws
  double mGain;
  double mHighPassHz;
  double mLowPassHz;
  double mSemitones;

  StageSettings(const PathSettings& s, double r)
    : mShaperAmount(-100.0 * s.mTransientIntensity + r * 200.0 * s.mTransientIntensity)
    , mGain(1.0 - s.mGainIntensity + r * 2.0 * s.mGainIntensity)
    , mHighPassHz(1.0 + r * 100.0 * s.mHighPassIntensity)
    , mLowPassHz(20000.0 - (1.0 - r) * 15000.0 * s.mLowPassIntensity)
    , mSemitones(-3.0 * s.mPitchIntensity + r * 6.0 * s.mPitchIntensity)
  {
  }
};

// A cutoff of half the sample rate or more is held at 0.4999 of it.
double HeldCutoff(double hz, double sampleRate) { return hz / sampleRate >= 0.5 ? 0.4999 * sampleRate : hz; }

// Magnitude of a second-order section made by the bilinear transform with the
// cutoff pre-warped: the analogue prototype at w = tan(πf/fs) / tan(πfc/fs).
double SectionMagnitude(bool highPass, double hz, double cutoffHz, double q, double sampleRate)
{
  const double w = std::tan(kPi * hz / sampleRate) / std::tan(kPi * cutoffHz / sampleRate);
  return (highPass ? w * w : 1.0) / std::hypot(1.0 - w * w, w / q);
}

// Amplitudes of sinusoids of the given frequencies (cycles per sample) in each
// channel over frames [from, to), fitted together by least squares beside a
// constant: the normal equations, shared by the channels, solved by Gaussian
// elimination with partial pivoting.
std::vector<std::vector<double>> FitAmplitudes(const StereoBuffer& y, std::size_t from, std::size_t to,
                                               const std::vector<double>& frequencies)
{
  const std::size_t n = 2 * frequencies.size() + 1;
  const std::size_t width = n + 2; // the two channels' right-hand sides follow the matrix
  std::vector<double> system(n * width, 0.0);
  std::vector<double> basis(n + 2);
  for (std::size_t i = from; i < to; ++i)
  {
    for (std::size_t k = 0; k < frequencies.size(); ++k)
    {
      const double phase = 2.0 * kPi * frequencies[k] * static_cast<double>(i);
      basis[2 * k] = std::sin(phase);
      basis[2 * k + 1] = std::cos(phase);
    }
    basis[n - 1] = 1.0;
    basis[n] = y.left[i];
    basis[n + 1] = y.right[i];
    const double* b = basis.data();
    for (std::size_t r = 0; r < n; ++r)
    {
      double* row = &system[r * width];
      for (std::size_t c = r; c < width; ++c)
        row[c] += b[r] * b[c];
    }
  }
  const auto at = [&](std::size_t r, std::size_t c) -> double& { return system[r * width + c]; };
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c < r; ++c)
      at(r, c) = at(c, r);
  for (std::size_t c = 0; c < n; ++c)
  {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::fabs(at(r, c)) > std::fabs(at(pivot, c)))
        pivot = r;
    for (std::size_t k = 0; k < width; ++k)
      std::swap(at(c, k), at(pivot, k));
    for (std::size_t r = c + 1; r < n; ++r)
    {
      const double factor = at(r, c) / at(c, c);
      for (std::size_t k = c; k < width; ++k)
        at(r, k) -= factor * at(c, k);
    }
  }
  std::vector<std::vector<double>> amplitudes(2);
  for (int channel = 0; channel < 2; ++channel)
  {
    std::vector<double> solution(n);
    for (std::size_t r = n; r-- > 0;)
    {
      double sum = at(r, n + static_cast<std::size_t>(channel));
      for (std::size_t k = r + 1; k < n; ++k)
        sum -= at(r, k) * solution[k];
      solution[r] = sum / at(r, r);
    }
    for (std::size_t k = 0; k < frequencies.size(); ++k)
      amplitudes[static_cast<std::size_t>(channel)].push_back(std::hypot(solution[2 * k], solution[2 * k + 1]));
  }
  return amplitudes;
}

// Frequency of a sine in y[from, to), in cycles per sample: the slope of its zero
// crossings (located by linear interpolation) against their count, fitted by
// least squares, so that a slowly moving offset, which moves rising and falling
// crossings in opposite directions, averages out.
double ZeroCrossingFrequency(const std::vector<double>& y, std::size_t from, std::size_t to)
{
  std::vector<double> times;
  for (std::size_t i = from; i + 1 < to; ++i)
    if ((y[i] < 0.0) != (y[i + 1] < 0.0))
      times.push_back(static_cast<double>(i) + y[i] / (y[i] - y[i + 1]));
  const double count = static_cast<double>(times.size());
  double sumK = 0.0, sumT = 0.0, sumKK = 0.0, sumKT = 0.0;
  for (std::size_t k = 0; k < times.size(); ++k)
  {
    const auto kd = static_cast<double>(k);
    sumK += kd;
    sumT += times[k];
    sumKK += kd * kd;
    sumKT += kd * times[k];
  }
  const double halfPeriod = (count * sumKT - sumK * sumT) / (count * sumKK - sumK * sumK);
  return 0.5 / halfPeriod;
}

// A path whose smoothed sources all hold the settled draw from the first sample.
struct SettledPath
{
  PinnedWallClock mClock{1};
  std::unique_ptr<SignalPath> mPath = std::make_unique<SignalPath>();
  TestProcessor mHost;

  SettledPath(const PathSettings& settings, double sampleRate)
  {
    settings.ApplyTo(*mPath);
    mHost.mSampleRate = sampleRate;
    mPath->ResetProcessing();
  }

  StereoBuffer Run(const StereoBuffer& input) { return Process(*mPath, mHost, input, 512); }
};

struct RateAndIntensity
{
  double mSampleRate;
  double mIntensity;
};

void PrintTo(const RateAndIntensity& c, std::ostream* os)
{
  *os << c.mSampleRate << " Hz at " << c.mIntensity * 100.0 << " %";
}

std::string CaseName(const ::testing::TestParamInfo<RateAndIntensity>& info)
{
  return std::to_string(static_cast<int>(info.param.mSampleRate)) + "HzAt" +
         std::to_string(static_cast<int>(info.param.mIntensity * 100.0)) + "Percent";
}

const std::vector<RateAndIntensity> kRatesAndIntensities = {{44100.0, 0.0}, {44100.0, 0.4}, {44100.0, 1.0},
                                                            {96000.0, 0.0}, {96000.0, 0.4}, {96000.0, 1.0}};

class FilterAndGainResponseTest : public ::testing::TestWithParam<RateAndIntensity>
{
};
class PitchResponseTest : public ::testing::TestWithParam<RateAndIntensity>
{
};
class ShaperResponseTest : public ::testing::TestWithParam<RateAndIntensity>
{
};
} // namespace

// Both filters, the gain stage and the output volume with the shaper and the
// shifter at 0 (a unit factor and a plain delay): tones at, below and above each
// cutoff come out at the magnitude of the two sections times the gains. The
// slow high-pass pole (a third of the cutoff at Q 0.3) is given ten time
// constants to settle, and the fit spans a period of the lowest tone; what is
// left of the start moves the fitted levels by less than 3e-6, against the 1 %
// that a cutoff moved by 1 % changes at the cutoff, or a Q moved by 0.003 there.
TEST_P(FilterAndGainResponseTest, TonesComeOutAtTheFormulasMagnitude)
{
  const auto [sampleRate, intensity] = GetParam();
  PathSettings settings;
  settings.mHighPassIntensity = settings.mLowPassIntensity = settings.mGainIntensity = intensity;
  settings.mOutputGain = 0.7;
  const StageSettings stages(settings, kSettledDraw);
  const double highPassHz = HeldCutoff(stages.mHighPassHz, sampleRate);
  const double lowPassHz = HeldCutoff(stages.mLowPassHz, sampleRate);

  std::vector<double> tones = {highPassHz / 2.0, highPassHz, highPassHz * 2.0, lowPassHz / 2.0, lowPassHz};
  if (lowPassHz * 1.05 < 0.49 * sampleRate)
    tones.push_back(std::min(lowPassHz * 1.5, 0.49 * sampleRate));
  const double settleSeconds = 10.0 / (2.0 * kPi * highPassHz / 3.0);
  const double fitSeconds = std::max(1.0 / (highPassHz / 2.0), 0.2);
  const auto settleFrames = kLatency + static_cast<std::size_t>(settleSeconds * sampleRate);
  const auto frames = settleFrames + static_cast<std::size_t>(fitSeconds * sampleRate);

  // Channels with different levels and phases, so that a mix-up shows.
  const double levels[2] = {0.12, 0.05};
  StereoBuffer input(frames);
  for (std::size_t i = 0; i < frames; ++i)
    for (std::size_t k = 0; k < tones.size(); ++k)
    {
      const double phase = 2.0 * kPi * tones[k] / sampleRate * static_cast<double>(i) + 0.7 * static_cast<double>(k);
      input.left[i] += levels[0] * std::sin(phase);
      input.right[i] += levels[1] * std::cos(phase);
    }

  SettledPath path(settings, sampleRate);
  const StereoBuffer output = path.Run(input);
  std::vector<double> fractions;
  for (double hz : tones)
    fractions.push_back(hz / sampleRate);
  const std::vector<std::vector<double>> fitted = FitAmplitudes(output, settleFrames, frames, fractions);
  for (int channel = 0; channel < 2; ++channel)
  {
    const std::vector<double>& amplitudes = fitted[static_cast<std::size_t>(channel)];
    for (std::size_t k = 0; k < tones.size(); ++k)
    {
      const double expected = levels[channel] * stages.mGain * settings.mOutputGain *
                              SectionMagnitude(true, tones[k], highPassHz, 0.3, sampleRate) *
                              SectionMagnitude(false, tones[k], lowPassHz, 0.7, sampleRate);
      EXPECT_NEAR(amplitudes[k] / expected, 1.0, 2e-5)
        << "channel " << channel << ", " << tones[k] << " Hz with the high-pass at " << highPassHz
        << " Hz and the low-pass at " << lowPassHz << " Hz";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RatesAndIntensities, FilterAndGainResponseTest, ::testing::ValuesIn(kRatesAndIntensities),
                         CaseName);
// The 20 kHz low-pass at 32 kHz, held at 0.4999 of the rate.
INSTANTIATE_TEST_SUITE_P(HeldLowPass, FilterAndGainResponseTest, ::testing::Values(RateAndIntensity{32000.0, 0.0}),
                         CaseName);

// A sine's frequency is multiplied by 2^(st/12) while the read delay runs from
// just under 1000 down to 100 and the near tap alone is heard; at 0 semitones the
// shifter is a plain delay. The crossings of 20000 samples locate the frequency
// within 2e-8; a pitch range 1 % off moves it by 1e-4 or more.
TEST_P(PitchResponseTest, SineComesOutAtTheShiftedFrequency)
{
  const auto [sampleRate, intensity] = GetParam();
  PathSettings settings;
  settings.mPitchIntensity = intensity;
  const StageSettings stages(settings, kSettledDraw);
  // The read delay is held in single precision beside 1000 samples, where the
  // spacing is 2^-13 for delays of 24 and more: it moves by 2^(st/12) − 1 rounded
  // to that spacing.
  const double step = std::round((std::pow(2.0, stages.mSemitones / 12.0) - 1.0) * 8192.0) / 8192.0;
  const double ratio = 1.0 + step;
  const double hz = 1000.0;

  const std::size_t from = kLatency + 200;
  const std::size_t to = from + 20000;
  StereoBuffer input(to);
  for (std::size_t i = 0; i < to; ++i)
  {
    const double phase = 2.0 * kPi * hz / sampleRate * static_cast<double>(i);
    input.left[i] = 0.5 * std::sin(phase);
    input.right[i] = 0.25 * std::sin(phase + 2.0);
  }
  SettledPath path(settings, sampleRate);
  const StereoBuffer output = path.Run(input);
  for (int channel = 0; channel < 2; ++channel)
    EXPECT_NEAR(ZeroCrossingFrequency(output.Channel(channel), from, to) * sampleRate / hz, ratio, 1e-7)
      << "channel " << channel << " at " << stages.mSemitones << " semitones";
}

INSTANTIATE_TEST_SUITE_P(RatesAndIntensities, PitchResponseTest, ::testing::ValuesIn(kRatesAndIntensities), CaseName);

namespace
{
// The shaper's factor, sample by sample: three followers of the detector d,
// envelope ← (1 − e)·d + e·envelope with e = exp(−rate/fs), at 30 (medium), 1250
// (fast) and 3 (slow) per second. Onsets scale by √(fast/medium)^(amount/100),
// tails by √(slow/medium)^(amount/50), each ratio counted from 1 up.
struct ShaperFormula
{
  double mSampleRate;
  double mAmount;
  double mMedium = 0.0, mFast = 0.0, mSlow = 0.0;

  double Next(double detector)
  {
    const auto follow = [&](double& envelope, double rate)
    {
      const double e = std::exp(-rate / mSampleRate);
      envelope = (1.0 - e) * detector + e * envelope;
    };
    follow(mMedium, 30.0);
    follow(mFast, 1250.0);
    follow(mSlow, 3.0);
    const double onset = std::max(std::sqrt(mFast / mMedium), 1.0);
    const double tail = std::max(std::sqrt(mSlow / mMedium), 1.0);
    return std::pow(tail, mAmount / 50.0) * std::pow(onset, mAmount / 100.0);
  }
};
} // namespace

// A tone at a quarter of the sample rate (samples ±a in the pattern + + − −) keeps
// the detector constant, and two successive output samples give its envelope.
// The louder channel steps up from silence (the left one), then down to a fifth
// (the right one, now the louder): the ratio of the envelopes with and without
// the shaper is the shaper's factor. The filters pass the tone alike in both runs
// but delay the envelope by up to three samples, so each sample is compared with
// the formula's values from four samples before to one after, within 2e-4 (the
// two-sample reading is exact only for a steady level); the few samples after the
// drop, where the low-pass still rings with the louder level, are left out. An
// exponent 1 % off moves the factor by 6e-4 a second after the onset.
TEST_P(ShaperResponseTest, FactorOnAStepAndADecayFollowsTheFollowers)
{
  const auto [sampleRate, intensity] = GetParam();
  PathSettings shaped;
  shaped.mTransientIntensity = intensity;
  const StageSettings stages(shaped, kSettledDraw);

  const auto stepFrames = static_cast<std::size_t>(0.25 * sampleRate);
  const std::size_t frames = kLatency + 2 * stepFrames;
  const double levels[2][2] = {{0.5, 0.25}, {0.05, 0.1}}; // left and right, before and after the drop
  const double pattern[2][4] = {{1.0, 1.0, -1.0, -1.0}, {1.0, -1.0, -1.0, 1.0}};
  StereoBuffer input(frames);
  for (std::size_t i = 0; i < 2 * stepFrames; ++i)
    for (int channel = 0; channel < 2; ++channel)
      input.Channel(channel)[i] = levels[i < stepFrames ? 0 : 1][channel] * pattern[channel][i % 4];
  SettledPath withShaper(shaped, sampleRate);
  SettledPath withoutShaper(PathSettings{}, sampleRate);
  const StereoBuffer output = withShaper.Run(input);
  const StereoBuffer plain = withoutShaper.Run(input);

  ShaperFormula formula{sampleRate, stages.mShaperAmount};
  std::vector<double> factor;
  for (std::size_t i = 0; i < 2 * stepFrames; ++i)
    factor.push_back(formula.Next(i < stepFrames ? levels[0][0] : levels[1][1]));

  double largest = 1.0;
  for (int channel = 0; channel < 2; ++channel)
  {
    const std::vector<double>& y = output.Channel(channel);
    const std::vector<double>& y0 = plain.Channel(channel);
    for (std::size_t i = 4; i + 2 < 2 * stepFrames; ++i)
    {
      if (i >= stepFrames && i < stepFrames + 8)
        continue;
      const std::size_t n = kLatency + i;
      const double measured = std::hypot(y[n], y[n + 1]) / std::hypot(y0[n], y0[n + 1]);
      const auto [low, high] = std::minmax_element(factor.begin() + static_cast<std::ptrdiff_t>(i - 4),
                                                   factor.begin() + static_cast<std::ptrdiff_t>(i + 2));
      ASSERT_GE(measured, *low - 2e-4) << "channel " << channel << ", sample " << i << " after the step";
      ASSERT_LE(measured, *high + 2e-4) << "channel " << channel << ", sample " << i << " after the step";
      largest = std::max(largest, measured);
    }
  }
  // The shaper acts at every intensity but 0.
  EXPECT_EQ(largest > 1.01, intensity > 0.0) << largest;
}

INSTANTIATE_TEST_SUITE_P(RatesAndIntensities, ShaperResponseTest, ::testing::ValuesIn(kRatesAndIntensities), CaseName);

// Without a reset the sources start at 0 and glide to the draw through the 2 Hz
// smoother, r·(1 − p^(n+1)) with p = exp(−4π/fs). The gain stage comes last, so
// against a run at unit gain every output sample is scaled by the gain factor of
// its own sample: over the range 0 to 2, that glide doubled.
TEST(SourceGlideTest, GainGlidesToTheDrawAtTwoHertz)
{
  for (double sampleRate : {44100.0, 96000.0})
  {
    PinnedWallClock clock(1);
    auto path = std::make_unique<SignalPath>();
    PathSettings settings;
    settings.mGainIntensity = 1.0;
    settings.ApplyTo(*path);
    TestProcessor host;
    host.mSampleRate = sampleRate;

    const StereoBuffer input = Noise(static_cast<std::size_t>(sampleRate));
    const StereoBuffer output = Process(*path, host, input, 480);
    SettledPath unitGain(PathSettings{}, sampleRate);
    const StereoBuffer plain = unitGain.Run(input);

    const double pole = std::exp(-4.0 * kPi / sampleRate);
    for (int channel = 0; channel < 2; ++channel)
      for (std::size_t n = kLatency; n < input.Frames(); ++n)
      {
        const double unit = plain.Channel(channel)[n];
        if (std::fabs(unit) < 0.1)
          continue;
        const double glide = 2.0 * kSettledDraw * (1.0 - std::pow(pole, static_cast<double>(n + 1)));
        ASSERT_NEAR(output.Channel(channel)[n] / unit, glide, 1e-9 * glide)
          << sampleRate << " Hz, channel " << channel << ", sample " << n;
      }
  }
}
