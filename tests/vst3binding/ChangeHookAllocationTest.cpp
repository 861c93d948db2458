// In the VST3 build the change hook runs on the audio thread, for every host change
// a process call carries; it must allocate nothing there. A program of its own: it
// replaces the global allocation functions to count.
#include "effect/InstanceCreation.h"
#include "effect/MORVANTE.h"
#include "effect/Parameters.h"
#include "tests/support/CountingNew.h"
#include "tools/vst3host/ParameterChanges.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
double Derived(const SignalPath& p, int paramIdx)
{
  switch (paramIdx)
  {
  case kGainIntensity:
    return p.mGainIntensity;
  case kTransientIntensity:
    return p.mTransientIntensity;
  case kPitchIntensity:
    return p.mPitchIntensity;
  case kHighPassIntensity:
    return p.mHighPassIntensity;
  case kLowPassIntensity:
    return p.mLowPassIntensity;
  case kVolume:
    return p.mOutputGain;
  default:
    return p.mProcessingEnabled;
  }
}
} // namespace

TEST(ChangeHookAllocation, HostChangesOfEveryParameterAllocateNothing)
{
  MORVANTE* plugin = CreatePluginInstance({});
  ASSERT_EQ(plugin->initialize(nullptr), kResultOk);
  ProcessSetup setup{kRealtime, kSample64, 512, 48000.0};
  ASSERT_EQ(plugin->setupProcessing(&setup), kResultOk);

  // Every parameter to its top, then to its bottom: the host's queues are made
  // before counting.
  constexpr std::array<double, 2> kNormalized = {1.0, 0.0};
  std::vector<vst3host::ParameterChanges> calls(kNumParams * kNormalized.size());
  for (int i = 0; i < kNumParams; ++i)
    for (std::size_t v = 0; v < kNormalized.size(); ++v)
      calls[static_cast<std::size_t>(i) * kNormalized.size() + v].add(static_cast<ParamID>(i), 0, kNormalized[v]);
  std::array<double, kNumParams * kNormalized.size()> derived{};

  const std::int64_t before = AllocationCount();
  for (std::size_t c = 0; c < calls.size(); ++c)
  {
    plugin->ApplyQueuedParamChanges(&calls[c]);
    derived[c] = Derived(plugin->GetSignalPath(), static_cast<int>(c / kNormalized.size()));
  }
  EXPECT_EQ(AllocationCount() - before, 0);

  // The hook ran for each: what it derived from the top and the bottom.
  const std::array<double, kNumParams * kNormalized.size()> expected = {
    1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, std::pow(10.0, 24.0 / 20.0), std::pow(10.0, -24.0 / 20.0),
    1.0, 0.0};
  EXPECT_EQ(derived, expected);

  plugin->terminate();
  plugin->release();
}
