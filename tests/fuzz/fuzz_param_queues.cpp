// ApplyQueuedParamChanges, through the process call, on arbitrary queues: counts
// that do not match the points, points that cannot be read, missing queues, any
// identifier and any value (not-a-number and infinities included). The result must
// be what applying each readable last point in the host's order gives: the
// parameter at its value from the 0..1 form, the host bypass on above 0.5, other
// identifiers and values that are no number ignored. The block that follows stays
// finite.
#include "tests/fuzz/PluginInvariants.h"
#include "tests/fuzz/Vst3Instance.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <memory>
#include <vector>

namespace
{
using namespace Steinberg;

// The selector's eight outcomes give NaN, an infinity, any finite value and exactly 0.5 one each,
// and a 0..1 value for the remaining four; 0.5 sits on the bypass threshold, where "above"
// decides.
double FuzzedValue(FuzzedDataProvider& input)
{
  switch (input.ConsumeIntegralInRange(0, 7))
  {
  case 0:
    return std::numeric_limits<double>::quiet_NaN();
  case 1:
    return input.ConsumeBool() ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  case 2:
    return input.ConsumeFloatingPoint<double>(); // any finite value
  case 3:
    return 0.5;
  default:
    return input.ConsumeProbability<double>();
  }
}

// A choice below kNumParams names a parameter index directly, the next five pick the listed
// identifiers, and any choice left reads an arbitrary identifier.
Vst::ParamID FuzzedId(FuzzedDataProvider& input)
{
  constexpr Vst::ParamID kInteresting[] = {7, 0x10000, 0x10001, 0xFFFFFFFF, 0x80000000};
  const int choice = input.ConsumeIntegralInRange(0, 13);
  if (choice < kNumParams)
    return static_cast<Vst::ParamID>(choice);
  if (choice < kNumParams + 5)
    return kInteresting[choice - kNumParams];
  return input.ConsumeIntegral<Vst::ParamID>();
}

// A queue whose reported count may disagree with the points it holds and whose points may refuse
// to be read, to test how the plug-in copes with a careless host.
class FuzzedQueue final : public vst3host::HostObject<Vst::IParamValueQueue>
{
public:
  explicit FuzzedQueue(FuzzedDataProvider& input)
    : mId(FuzzedId(input))
  {
    const int points = input.ConsumeIntegralInRange(0, 4);
    // Braced initialisation evaluates left to right, so offset, value and readability are consumed
    // in a fixed order and an input replays identically; about five points in six are readable.
    for (int i = 0; i < points; ++i)
      mPoints.push_back({input.ConsumeIntegral<int32>(), FuzzedValue(input), input.ConsumeIntegralInRange(0, 5) != 0});
    // Mostly the true count; sometimes one a careless host might report.
    mReportedCount = input.ConsumeIntegralInRange(0, 3) != 0 ? points : input.ConsumeIntegral<int32>();
  }

  Vst::ParamID PLUGIN_API getParameterId() override { return mId; }
  int32 PLUGIN_API getPointCount() override { return mReportedCount; }
  // Any out-of-range index, unreadable point or null output pointer answers kResultFalse, so a
  // reader trusting an overstated count gets a failure rather than an out-of-bounds read.
  tresult PLUGIN_API getPoint(int32 index, int32* sampleOffset, Vst::ParamValue* value) override
  {
    if (index < 0 || index >= static_cast<int32>(mPoints.size()) || !mPoints[index].mReadable || !sampleOffset ||
        !value)
      return kResultFalse;
    *sampleOffset = mPoints[index].mOffset;
    *value = mPoints[index].mValue;
    return kResultOk;
  }
  // The plug-in is only expected to read; adding points is refused.
  tresult PLUGIN_API addPoint(int32, Vst::ParamValue, int32*) override { return kResultFalse; }

private:
  struct Point
  {
    int32 mOffset;
    double mValue;
    bool mReadable;
  };
  Vst::ParamID mId;
  std::vector<Point> mPoints;
  int32 mReportedCount;
};

class FuzzedChanges final : public vst3host::HostObject<Vst::IParameterChanges>
{
public:
  // Up to 12 slots, roughly one in eight left null; the reported count is true three times in
  // four, otherwise anything from −4 to 20, so it can be negative or run past the slots.
  explicit FuzzedChanges(FuzzedDataProvider& input)
  {
    const int queues = input.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < queues; ++i)
      mQueues.push_back(input.ConsumeIntegralInRange(0, 7) != 0 ? std::make_unique<FuzzedQueue>(input) : nullptr);
    mReportedCount = input.ConsumeIntegralInRange(0, 3) != 0 ? queues : input.ConsumeIntegralInRange(-4, 20);
  }

  int32 PLUGIN_API getParameterCount() override { return mReportedCount; }
  Vst::IParamValueQueue* PLUGIN_API getParameterData(int32 index) override
  {
    // An index past the slots answers null, the same as a null slot.
    return index >= 0 && index < static_cast<int32>(mQueues.size()) ? mQueues[index].get() : nullptr;
  }
  Vst::IParamValueQueue* PLUGIN_API addParameterData(const Vst::ParamID*, int32*) override { return nullptr; }

private:
  std::vector<std::unique_ptr<FuzzedQueue>> mQueues;
  int32 mReportedCount;
};

// What the changes must do, read through the same interfaces.
void ApplyAsExpected(FuzzedChanges& changes, const MORVANTE& plugin, double (&values)[kNumParams], bool& hostBypass)
{
  // Walks the reported count, not the held slots, as the plug-in sees it; a later queue for the
  // same identifier overwrites an earlier one, giving the host's order.
  for (int32 i = 0; i < changes.getParameterCount(); ++i)
  {
    Vst::IParamValueQueue* queue = changes.getParameterData(i);
    // A nonpositive count means no point to read; an overstated count makes the last-index read
    // fail, skipping the queue.
    if (!queue || queue->getPointCount() <= 0)
      continue;
    int32 offset = 0;
    double value = 0.0;
    // Only the last point counts; NaN is dropped here while infinities go on to FromUnitRange.
    if (queue->getPoint(queue->getPointCount() - 1, &offset, &value) != kResultOk || std::isnan(value))
      continue;
    const Vst::ParamID id = queue->getParameterId();
    // Strictly above 0.5 turns bypass on, so exactly 0.5 turns it off; identifiers at or past
    // kNumParams, other than bypass, are ignored.
    if (id == static_cast<Vst::ParamID>(iplug::kHostBypassParameterId))
      hostBypass = value > 0.5;
    else if (id < static_cast<Vst::ParamID>(kNumParams))
      values[id] = plugin.ParamAt(static_cast<int>(id))->FromUnitRange(value);
  }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider input(data, size);
  // Kept across inputs for speed; Reset restores the post-initialisation state and bypass off.
  static Vst3Instance instance;
  instance.Reset();
  MORVANTE& plugin = instance.Plugin();
  constexpr int32 kMaxFrames = 64;
  Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample32, kMaxFrames, 48000.0};
  FUZZ_CHECK(instance.Processor()->setupProcessing(&setup) == kResultOk);

  float left[kMaxFrames], right[kMaxFrames];
  // One bus serves as both input and output, so processing runs in place.
  float* channels[] = {left, right};
  Vst::AudioBusBuffers bus{};
  bus.numChannels = 2;
  bus.channelBuffers32 = channels;

  // Up to four calls per input, so values one call applies must survive into the next.
  for (int call = 0; call < 4 && input.remaining_bytes() > 0; ++call)
  {
    FuzzedChanges changes(input);
    double expected[kNumParams];
    // Expectations start from the current values, so a parameter no change touches must stay
    // unchanged bit for bit.
    for (int i = 0; i < kNumParams; ++i)
      expected[i] = plugin.ParamAt(i)->CurrentValue();
    bool expectedBypass = plugin.GetHostBypass();
    ApplyAsExpected(changes, plugin, expected, expectedBypass);

    // Zero frames is allowed: the changes must still be applied.
    const int32 frames = input.ConsumeIntegralInRange(0, kMaxFrames);
    for (int32 i = 0; i < kMaxFrames; ++i)
      left[i] = right[i] = static_cast<float>(i % 7) * 0.1f - 0.3f;
    Vst::ProcessData process{};
    process.symbolicSampleSize = Vst::kSample32;
    process.numSamples = frames;
    process.numInputs = 1;
    process.numOutputs = 1;
    process.inputs = &bus;
    process.outputs = &bus;
    process.inputParameterChanges = &changes;
    FUZZ_CHECK(instance.Processor()->process(&process) == kResultOk);

    for (int i = 0; i < kNumParams; ++i)
      FUZZ_CHECK(SameBits(plugin.ParamAt(i)->CurrentValue(), expected[i]));
    FUZZ_CHECK(plugin.GetHostBypass() == expectedBypass);
    CheckParameters(plugin);
    // Only the frames actually processed are required to be finite.
    for (int32 i = 0; i < frames; ++i)
      FUZZ_CHECK(std::isfinite(left[i]) && std::isfinite(right[i]));
  }
  return 0;
}
