/*
 * Tests the processing side of a hosted plugin session: which bus layouts are accepted, which
 * sample sizes are accepted, and whether the audio matches a reference. The helpers build a test
 * signal and can cut it or round it to float. Reference runs the block processor directly in the
 * same block size, so the session's output can be compared sample for sample. Parameter changes
 * reach the audio only through process calls that carry ParameterChanges. The tests check how
 * latency, restart requests and host bypass follow those changes. Each case opens its own session
 * from the fixture, so no processing state carries from one case to the next.
 */
#include "tests/support/HostlessPlugin.h"
#include "tests/vst3/BundleFixture.h"
#include "tools/audiofiles/TestSignal.h"
#include "vst3sdk/pluginterfaces/Speakers.h"

#include <functional>
#include <limits>
#include <vector>

using namespace bundle_tests;

namespace
{
using Vst::SpeakerArrangement;
namespace SpeakerArr = Vst::SpeakerArr;
// A layout the plugin must refuse. Only the two hosts that have every request accepted take it
// with kResultOk.
constexpr SpeakerArrangement kFiveChannels = 0x3F & ~0x8ull; // L R C Ls Rs

// Takes the test signal at kSampleRate and cuts both channels to `frames`, or pads them with zeros
// if the signal is shorter. The default of eight blocks gives block-based loops whole blocks and
// lets a half fall on a block boundary.
StereoSignal Signal(std::size_t frames = 8 * kBlockSize)
{
  StereoSignal signal = MakeTestSignal(kSampleRate, 1.0);
  signal.mLeft.resize(frames);
  signal.mRight.resize(frames);
  return signal;
}

// Copies frames [begin, end) of both channels and keeps the signal's other fields. `end` must not
// exceed the signal's length.
StereoSignal Frames(const StereoSignal& signal, std::size_t begin, std::size_t end)
{
  StereoSignal part = signal;
  part.mLeft.assign(signal.mLeft.begin() + static_cast<std::ptrdiff_t>(begin),
                    signal.mLeft.begin() + static_cast<std::ptrdiff_t>(end));
  part.mRight.assign(signal.mRight.begin() + static_cast<std::ptrdiff_t>(begin),
                     signal.mRight.begin() + static_cast<std::ptrdiff_t>(end));
  return part;
}

// Rounds every sample to the nearest float. The same input can then be fed at 32 bits without
// loss, so the 32- and 64-bit runs start from identical samples.
StereoSignal RoundedToFloat(StereoSignal signal)
{
  for (auto* channel : {&signal.mLeft, &signal.mRight})
    for (double& sample : *channel)
      sample = static_cast<float>(sample);
  return signal;
}

// The block processor alone, in the same blocks, with the parameters set in their
// own units before the block that starts at frame `from`.
StereoSignal Reference(const StereoSignal& input, const std::vector<std::pair<int, double>>& values = {},
                       std::size_t from = 0)
{
  auto plugin = MakeInitializedPlugin(kSampleRate);
  StereoSignal output = input;
  for (std::size_t start = 0; start < output.mLeft.size(); start += kBlockSize)
  {
    // Values are applied once, before the block that starts exactly at `from`. A `from` that is
    // not a multiple of kBlockSize never matches, and then no value is set.
    if (start == from)
      for (const auto& [index, value] : values)
        plugin->SetParameterValue(index, value);
    // The last block is shorter than kBlockSize when the length is not a multiple of it.
    const auto frames = static_cast<std::int32_t>(std::min<std::size_t>(kBlockSize, output.mLeft.size() - start));
    // Processes in place: the same pointers serve as both input and output.
    double* channels[] = {&output.mLeft[start], &output.mRight[start]};
    plugin->ProcessBlock(channels, channels, frames);
  }
  return output;
}

// Checks that both audio buses report a stereo arrangement and two channels, both through the
// processor and through the component. It is used after refused or overridden requests to show
// that nothing changed.
void ExpectBusesStereo(PluginSession& session, const char* context)
{
  for (const Vst::BusDirection direction : {Vst::kInput, Vst::kOutput})
  {
    SpeakerArrangement arrangement = 0;
    EXPECT_EQ(session.processor()->getBusArrangement(direction, 0, &arrangement), kResultOk) << context;
    EXPECT_EQ(arrangement, SpeakerArr::kStereo) << context;
    Vst::BusInfo info{};
    EXPECT_EQ(session.component()->getBusInfo(Vst::kAudio, direction, 0, &info), kResultOk) << context;
    EXPECT_EQ(info.channelCount, 2) << context;
  }
}
} // namespace

TEST_F(BundleTest, OneStereoBusEachWayAtStart)
{
  auto session = Open();
  ASSERT_TRUE(session);
  Vst::IComponent* component = session->component();
  EXPECT_EQ(component->getBusCount(Vst::kAudio, Vst::kInput), 1);
  EXPECT_EQ(component->getBusCount(Vst::kAudio, Vst::kOutput), 1);
  EXPECT_EQ(component->getBusCount(Vst::kEvent, Vst::kInput), 0);
  EXPECT_EQ(component->getBusCount(Vst::kEvent, Vst::kOutput), 0);
  // Indexed by direction, which relies on kInput and kOutput being 0 and 1.
  const char* names[] = {"Input", "Output"};
  for (const Vst::BusDirection direction : {Vst::kInput, Vst::kOutput})
  {
    Vst::BusInfo info{};
    ASSERT_EQ(component->getBusInfo(Vst::kAudio, direction, 0, &info), kResultOk);
    EXPECT_EQ(info.mediaType, Vst::kAudio);
    EXPECT_EQ(info.direction, direction);
    EXPECT_EQ(ToAscii(info.name), names[direction]);
    EXPECT_EQ(info.busType, Vst::kMain);
    EXPECT_EQ(info.flags, static_cast<uint32>(Vst::BusInfo::kDefaultActive));
  }
  ExpectBusesStereo(*session, "at start");
}

TEST_F(BundleTest, BusArrangementRequests)
{
  struct Case
  {
    const char* name;
    std::vector<SpeakerArrangement> inputs;
    std::vector<SpeakerArrangement> outputs;
    tresult expected;
  };
  // Only matching mono or matching stereo, on a single bus each way, is accepted. A mismatch, a
  // layout that is neither mono nor stereo, a second bus or an empty list is refused.
  const Case cases[] = {
    {"mono to mono", {SpeakerArr::kMono}, {SpeakerArr::kMono}, kResultOk},
    {"stereo to stereo", {SpeakerArr::kStereo}, {SpeakerArr::kStereo}, kResultOk},
    {"mono to stereo", {SpeakerArr::kMono}, {SpeakerArr::kStereo}, kResultFalse},
    {"stereo to mono", {SpeakerArr::kStereo}, {SpeakerArr::kMono}, kResultFalse},
    {"five channels", {kFiveChannels}, {kFiveChannels}, kResultFalse},
    {"two input buses", {SpeakerArr::kStereo, SpeakerArr::kStereo}, {SpeakerArr::kStereo}, kResultFalse},
    {"no buses", {}, {}, kResultFalse},
  };
  for (const Case& c : cases)
  {
    auto session = Open();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->setBusArrangements(c.inputs, c.outputs), c.expected) << c.name;
    // A refused request must leave both buses at their starting stereo layout.
    if (c.expected != kResultOk)
    {
      ExpectBusesStereo(*session, c.name);
      continue;
    }
    for (const Vst::BusDirection direction : {Vst::kInput, Vst::kOutput})
    {
      SpeakerArrangement arrangement = 0;
      EXPECT_EQ(session->processor()->getBusArrangement(direction, 0, &arrangement), kResultOk) << c.name;
      // Accepted cases use equal input and output layouts, so inputs[0] is the expected
      // arrangement for both directions.
      EXPECT_EQ(arrangement, c.inputs[0]) << c.name;
      Vst::BusInfo info{};
      EXPECT_EQ(session->component()->getBusInfo(Vst::kAudio, direction, 0, &info), kResultOk) << c.name;
      EXPECT_EQ(info.channelCount, SpeakerArr::getChannelCount(c.inputs[0])) << c.name;
      EXPECT_EQ(info.flags, static_cast<uint32>(Vst::BusInfo::kDefaultActive)) << c.name;
    }
  }
}

// For these two host names every request, including mono, five channels and a mismatch, is
// answered with kResultOk. Yet none takes effect: the buses stay stereo.
TEST_F(BundleTest, ArdourAndMixbusHostsHaveEveryRequestAcceptedWithBusesStereo)
{
  for (const char* host : {"Ardour", "Mixbus"})
  {
    auto session = Open(host);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->setBusArrangements({SpeakerArr::kMono}, {SpeakerArr::kMono}), kResultOk) << host;
    EXPECT_EQ(session->setBusArrangements({kFiveChannels}, {kFiveChannels}), kResultOk) << host;
    EXPECT_EQ(session->setBusArrangements({SpeakerArr::kMono}, {SpeakerArr::kStereo}), kResultOk) << host;
    ExpectBusesStereo(*session, host);
  }
}

TEST_F(BundleTest, SampleSizes)
{
  auto session = Open();
  ASSERT_TRUE(session);
  EXPECT_EQ(session->processor()->canProcessSampleSize(Vst::kSample32), kResultOk);
  EXPECT_EQ(session->processor()->canProcessSampleSize(Vst::kSample64), kResultOk);
  // 2 is neither of the two defined sample sizes. setupProcessing refuses it, and refuses -1 as
  // well.
  EXPECT_EQ(session->processor()->canProcessSampleSize(2), kResultFalse);
  EXPECT_EQ(session->setupProcessing(2, kBlockSize, kSampleRate), kResultFalse);
  EXPECT_EQ(session->setupProcessing(-1, kBlockSize, kSampleRate), kResultFalse);
}

TEST_F(BundleTest, OutputEqualsTheBlockProcessorAloneIn64And32Bits)
{
  const StereoSignal input = RoundedToFloat(Signal());
  // The volume's own units map from normalised n as n · 48 − 24, so the 0.75 sent below becomes
  // 0.75 · 48 − 24 = 12.0.
  const StereoSignal expected = Reference(input, {{static_cast<int>(kVolumeId), 12.0}});
  for (const int32 sampleSize : {Vst::kSample64, Vst::kSample32})
  {
    auto session = OpenProcessing(sampleSize);
    ASSERT_TRUE(session);
    ParameterChanges changes;
    changes.add(kVolumeId, 0, 0.75);
    const StereoSignal output = Process(*session, input, sampleSize, &changes);
    ASSERT_EQ(output.mLeft.size(), expected.mLeft.size());
    for (std::size_t i = 0; i < expected.mLeft.size(); ++i)
    {
      // At 32 bits the output can hold only float values, so the expected sample is rounded to
      // float before the exact comparison.
      const double left = sampleSize == Vst::kSample64 ? expected.mLeft[i] : static_cast<float>(expected.mLeft[i]);
      const double right = sampleSize == Vst::kSample64 ? expected.mRight[i] : static_cast<float>(expected.mRight[i]);
      ASSERT_EQ(output.mLeft[i], left) << "sample size " << sampleSize << ", frame " << i;
      ASSERT_EQ(output.mRight[i], right) << "sample size " << sampleSize << ", frame " << i;
    }
  }
}

// The host's initialisation runs the change hook for every parameter: without a
// single change the first blocks are processed at the defaults, delayed by the
// latency, not passed through.
TEST_F(BundleTest, InitialisationDerivesTheProcessingFromTheDefaults)
{
  const StereoSignal input = Signal();
  auto session = OpenProcessing();
  ASSERT_TRUE(session);
  const StereoSignal output = Process(*session, input, Vst::kSample64);
  EXPECT_EQ(session->latency(), static_cast<uint32>(kLatencyWhileProcessing));
  // The first kLatencyWhileProcessing frames come out of the delay, which starts silent.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kLatencyWhileProcessing); ++i)
    ASSERT_NEAR(output.mLeft[i], 0.0, 1e-12) << "frame " << i << " comes out of the delay";
  // Shows that the signal is processed rather than passed through unchanged.
  ASSERT_NE(output.mLeft, input.mLeft);
  // Reference sets no values, so it also runs at the defaults.
  EXPECT_EQ(output.mLeft, Reference(input).mLeft);
  EXPECT_EQ(output.mRight, Reference(input).mRight);
}

// The controller's own setter moves the value, which the controller and the saved
// state show, but the audio follows only once the host passes the change through
// a process call.
TEST_F(BundleTest, TheControllersSetterReachesTheAudioThroughAProcessCallOnly)
{
  const StereoSignal input = Signal();
  const std::size_t half = input.mLeft.size() / 2;
  auto session = OpenProcessing();
  ASSERT_TRUE(session);
  // Set on the controller only; no process call carries this change yet.
  ASSERT_EQ(session->controller()->setParamNormalized(kVolumeId, 0.75), kResultOk);
  EXPECT_EQ(session->controller()->getParamNormalized(kVolumeId), 0.75);
  const auto state = session->componentState();
  ASSERT_TRUE(state);
  double volume = 0.0;
  // The state stores each value as a double from byte 12 on, eight bytes apiece, so the volume
  // sits at byte 12 + 8 · kVolumeId.
  std::memcpy(&volume, state->data() + 12 + 8 * kVolumeId, sizeof volume);
  EXPECT_EQ(volume, 12.0);

  // Expected output: the defaults for the first half, then 12.0 from frame `half` on. `half` is
  // four blocks of the eight-block signal, so it lands on a block boundary.
  const StereoSignal expected = Reference(input, {{static_cast<int>(kVolumeId), 12.0}}, half);
  EXPECT_EQ(Process(*session, Frames(input, 0, half), Vst::kSample64).mLeft, Frames(expected, 0, half).mLeft)
    << "the audio is as before";
  ParameterChanges changes;
  changes.add(kVolumeId, 0, 0.75);
  EXPECT_EQ(Process(*session, Frames(input, half, input.mLeft.size()), Vst::kSample64, &changes).mLeft,
            Frames(expected, half, expected.mLeft.size()).mLeft);
}

TEST_F(BundleTest, OnlyTheLastPointOfAQueueIsApplied)
{
  const StereoSignal input = Signal();
  auto session = OpenProcessing();
  ASSERT_TRUE(session);
  ParameterChanges changes;
  // Three points in one queue, at offsets 0, 100 and 300. The whole run must match the reference
  // with only the last value, 0.75 (12.0), set from frame 0. So neither the earlier points nor the
  // offsets have any effect.
  changes.add(kVolumeId, 0, 0.1);
  changes.add(kVolumeId, 100, 0.9);
  changes.add(kVolumeId, 300, 0.75);
  const StereoSignal output = Process(*session, input, Vst::kSample64, &changes);
  EXPECT_EQ(output.mLeft, Reference(input, {{static_cast<int>(kVolumeId), 12.0}}).mLeft);
}

TEST_F(BundleTest, UnknownParametersAreIgnoredAndFlushedChangesApply)
{
  const StereoSignal input = Signal();
  auto session = OpenProcessing();
  ASSERT_TRUE(session);
  // A null ProcessData must be refused.
  EXPECT_NE(session->processor()->process(nullptr), kResultOk);
  ParameterChanges changes;
  // IDs the plugin does not have, up to the largest 32-bit value. They must not disturb the known
  // change added after them.
  for (const Vst::ParamID unknown : {7u, 0x10001u, 0xFFFFFFFFu})
    changes.add(unknown, 0, 1.0);
  changes.add(kVolumeId, 0, 0.75);
  // A flush call carries parameter changes without audio. The change it holds must already apply
  // to the audio of the next call.
  Vst::ProcessData flush = ParameterFlushData(Vst::kSample64, &changes);
  EXPECT_EQ(session->process(flush), kResultOk);
  const StereoSignal output = Process(*session, input, Vst::kSample64);
  EXPECT_EQ(output.mLeft, Reference(input, {{static_cast<int>(kVolumeId), 12.0}}).mLeft);
}

TEST_F(BundleTest, HostBypassAtExactlyHalfStaysOff)
{
  const StereoSignal input = Signal();
  struct Case
  {
    double value;
    bool bypassed;
  };
  // Exactly 0.5 leaves host bypass off and 0.51 turns it on, so the switch needs a value above one
  // half.
  for (const Case c : {Case{0.5, false}, Case{0.51, true}})
  {
    auto session = OpenProcessing();
    ASSERT_TRUE(session);
    ParameterChanges changes;
    changes.add(kHostBypassId, 0, c.value);
    const StereoSignal output = Process(*session, input, Vst::kSample64, &changes);
    EXPECT_EQ(output.mLeft, c.bypassed ? input.mLeft : Reference(input).mLeft) << "host bypass " << c.value;
    // Host bypass reports a latency of 0. Otherwise the latency is 1000, the latency while
    // processing.
    EXPECT_EQ(session->latency(), c.bypassed ? 0u : 1000u) << "host bypass " << c.value;
  }
}

TEST_F(BundleTest, LatencyFollowsTheSwitchWithOneRestartRequestPerChange)
{
  auto session = Open();
  ASSERT_TRUE(session);
  // Before start, both latency and tail are 0.
  EXPECT_EQ(session->latency(), 0u);
  EXPECT_EQ(session->tail(), 0u);
  ASSERT_EQ(session->start(Vst::kSample64, kBlockSize, kSampleRate), kResultOk);
  // Starting alone does not raise the latency; the first process call does.
  EXPECT_EQ(session->latency(), 0u);
  const StereoSignal block = Signal(kBlockSize);

  Process(*session, block, Vst::kSample64);
  EXPECT_EQ(session->latency(), static_cast<uint32>(kLatencyWhileProcessing));
  // A single kLatencyChanged request for the change from 0.
  EXPECT_EQ(session->handler().restartFlags(), (std::vector<int32>{Vst::kLatencyChanged}));
  Process(*session, block, Vst::kSample64);
  EXPECT_EQ(session->handler().restartFlags().size(), 1u) << "no request while the latency stays";

  ParameterChanges off;
  // Bypass at 0 makes the effect pass through. The latency drops to 0, with a second request.
  off.add(kBypassId, 0, 0.0);
  Process(*session, block, Vst::kSample64, &off);
  EXPECT_EQ(session->latency(), 0u);
  EXPECT_EQ(session->handler().restartFlags(), (std::vector<int32>{Vst::kLatencyChanged, Vst::kLatencyChanged}));
  EXPECT_EQ(session->tail(), 0u);
}

TEST_F(BundleTest, HostBypassDelaysByTheCurrentLatency)
{
  const StereoSignal input = Signal();
  struct Case
  {
    const char* name;
    double effectSwitch; // normalised "Bypass" during the first block
    std::size_t delay;
  };
  // With the effect processing, host bypass delays the input by the 1000-frame latency. With the
  // effect passing through, the latency is 0 and the output is the input.
  for (const Case c : {Case{"processing", 1.0, 1000}, Case{"passing through", 0.0, 0}})
  {
    auto session = OpenProcessing();
    ASSERT_TRUE(session);
    ParameterChanges first;
    first.add(kBypassId, 0, c.effectSwitch);
    // A one-block call applies the switch and settles the latency before host bypass goes on.
    Process(*session, Signal(kBlockSize), Vst::kSample64, &first);
    ParameterChanges bypass;
    bypass.add(kHostBypassId, 0, 1.0);
    const StereoSignal output = Process(*session, input, Vst::kSample64, &bypass);
    for (std::size_t i = 0; i < input.mLeft.size(); ++i)
    {
      // Output frame i is input frame i − delay, with silence before that. For example, with a
      // delay of 1000, output frame 1000 is input frame 0.
      const double expected = i < c.delay ? 0.0 : input.mLeft[i - c.delay];
      ASSERT_EQ(output.mLeft[i], expected) << c.name << ", frame " << i;
    }
    EXPECT_EQ(session->latency(), c.delay) << c.name << ": the latency stays while bypassed";
  }
}

TEST_F(BundleTest, MonoInstanceProcessesItsOneChannel)
{
  StereoSignal input = Signal();
  auto session = Open();
  ASSERT_TRUE(session);
  ASSERT_EQ(session->setBusArrangements({SpeakerArr::kMono}, {SpeakerArr::kMono}), kResultOk);
  ASSERT_EQ(session->start(Vst::kSample64, kBlockSize, kSampleRate), kResultOk);
  // One input channel and one output channel, for the mono layout.
  ProcessBuffers buffers(Vst::kSample64, 1, 1, kBlockSize);
  // Reference runs in stereo. With the right channel silenced, its left channel is what the mono
  // instance must produce.
  std::fill(input.mRight.begin(), input.mRight.end(), 0.0);
  const StereoSignal expected = Reference(input);
  for (std::size_t start = 0; start < input.mLeft.size(); start += kBlockSize)
  {
    // Blocks are fed in turn through reused buffers, so each block's output is checked before the
    // next call overwrites it.
    buffers.setInput(0, &input.mLeft[start], kBlockSize);
    ASSERT_EQ(session->process(buffers.data(kBlockSize)), kResultOk);
    for (int32 i = 0; i < kBlockSize; ++i)
      ASSERT_EQ(buffers.output(0, i), expected.mLeft[start + static_cast<std::size_t>(i)]) << start + i;
  }
}

// Hosts call process without audio, to flush parameter changes or with 0 frames.
// Such a call still ends a block: the latency follows the switch, no sample is
// touched and no state moves.
TEST_F(BundleTest, CallsWithoutAudioStillBringTheLatencyUpToDate)
{
  struct Case
  {
    const char* name;
    bool withBuffers;
    bool hostBypass;
    uint32 latency;
  };
  // The cases are zero frames with buffers, a flush without buffers, and zero frames with host
  // bypass turning on. The last ends at latency 0 and so sends no restart request.
  for (const Case c : {Case{"0 frames", true, false, 1000}, Case{"a flush without buffers", false, false, 1000},
                       Case{"0 frames, host bypass on", true, true, 0}})
  {
    auto session = OpenProcessing();
    ASSERT_TRUE(session);
    ParameterChanges changes;
    if (c.hostBypass)
      changes.add(kHostBypassId, 0, 1.0);
    ProcessBuffers buffers(Vst::kSample64, 2, 2, kBlockSize);
    // Outputs pre-filled with 0.25 reveal whether the call writes any sample.
    buffers.fillOutputs(0.25);
    Vst::ProcessData flush = ParameterFlushData(Vst::kSample64, &changes);
    ASSERT_EQ(session->process(c.withBuffers ? buffers.data(0, &changes) : flush), kResultOk) << c.name;
    EXPECT_EQ(session->latency(), c.latency) << c.name;
    // One kLatencyChanged request when the latency rose to 1000, none when it stayed at 0.
    EXPECT_EQ(session->handler().restartFlags(), std::vector<int32>(c.latency != 0 ? 1 : 0, Vst::kLatencyChanged))
      << c.name;
    EXPECT_EQ(buffers.output(0, 0), 0.25) << c.name;
    EXPECT_EQ(buffers.output(1, 0), 0.25) << c.name;
    // Later processing must match the reference at the defaults, showing that the empty call moved
    // no state. This check is skipped under host bypass, where the signal is not processed.
    if (!c.hostBypass)
    {
      const StereoSignal input = Signal();
      EXPECT_EQ(Process(*session, input, Vst::kSample64).mLeft, Reference(input).mLeft) << c.name;
    }
  }
}
