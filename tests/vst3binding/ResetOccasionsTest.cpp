// The reset hook through the VST3 binding, in-process so that the clock behind the
// random sources can be pinned: a reset shows as the smoothed values jumping to the
// current draw.
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "tests/support/PinnedWallClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// The draw of a second, from the generator alone (pinning a clock here would undo
// the test's own).
double Draw(std::uint32_t second)
{
  using namespace random_target;
  return ValueOf(Advance(second, kStepsPerDraw)) / 32767.0;
}

class ResetOccasions : public ::testing::Test
{
protected:
  ResetOccasions() { mPlugin->initialize(nullptr); }
  ~ResetOccasions() override
  {
    mPlugin->terminate();
    mPlugin->release();
  }

  double Smoothed() const { return mPlugin->GetSignalPath().mGainSmoother.mValue; }
  tresult Setup(int32 sampleSize)
  {
    ProcessSetup setup{kRealtime, sampleSize, 512, 48000.0};
    return mPlugin->setupProcessing(&setup);
  }

  MORVANTE* mPlugin = CreatePluginInstance({});
};
} // namespace

TEST_F(ResetOccasions, SetupAndSwitchingOffResetTheRestDoesNot)
{
  {
    PinnedWallClock clock(100);
    ASSERT_EQ(Setup(kSample32), kResultOk);
  }
  EXPECT_EQ(Smoothed(), Draw(100));

  PinnedWallClock clock(200);
  ASSERT_NE(Draw(200), Draw(100));
  mPlugin->setActive(true);
  mPlugin->setProcessing(true);
  EXPECT_EQ(Smoothed(), Draw(100)) << "activation and switching on reach nothing";

  EXPECT_EQ(Setup(2), kResultFalse);
  EXPECT_EQ(Smoothed(), Draw(100)) << "a refused set-up runs no reset";

  EXPECT_EQ(mPlugin->setProcessing(false), kResultOk);
  EXPECT_EQ(Smoothed(), Draw(200));

  PinnedWallClock later(300);
  EXPECT_EQ(Setup(kSample64), kResultOk);
  EXPECT_EQ(Smoothed(), Draw(300));
}

TEST_F(ResetOccasions, SetupTakesTheSampleRateUnlessItIsNoPositiveNumber)
{
  ProcessSetup setup{kRealtime, kSample64, 256, 96000.0};
  ASSERT_EQ(mPlugin->setupProcessing(&setup), kResultOk);
  EXPECT_EQ(mPlugin->SampleRate(), 96000.0);
  for (double rate : {0.0, -44100.0, std::numeric_limits<double>::infinity(), std::nan("")})
  {
    setup.sampleRate = rate;
    EXPECT_EQ(mPlugin->setupProcessing(&setup), kResultFalse) << rate;
  }
  EXPECT_EQ(mPlugin->SampleRate(), 96000.0);
  EXPECT_EQ(mPlugin->setupProcessing(nullptr), kInvalidArgument);
}
