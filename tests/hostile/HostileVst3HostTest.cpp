// A hostile VST3 host: the built bundle, driven through its interfaces with calls
// in random order and random arguments (process before set-up, initialise twice,
// terminate and go on, null pointers, zero and huge block sizes, sample rates from
// 1 Hz to 768 kHz and none at all, unknown identifiers, out-of-range and
// not-a-number values, garbage state). Seeded, and bounded in calls and frames.
// Every answer must be one of the interface's result codes, every value the
// controller shows a 0..1 number, the latency 0 or 1000 and every output finite.
#include "tests/hostile/HostileRandom.h"
#include "tests/vst3/BundleFixture.h"
#include "vst3sdk/pluginterfaces/Speakers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using namespace bundle_tests;
using testing::AnyOf;
using testing::Eq;

// Frame counts and buffer lengths in the VST3 types use this int32 copy of the shared limit.
constexpr auto kMaxFrames = static_cast<int32>(kHostileMaxFrames);

auto IsResultCode()
{
  // The only answers the test accepts from any interface call.
  return AnyOf(Eq(kResultOk), Eq(kResultFalse), Eq(kInvalidArgument), Eq(kNotImplemented), Eq(kNoInterface));
}

// The audio of one call, with both sample sizes at hand and pointers that the host
// may leave out.
struct HostBuffers
{
  // Two channels of each sample size, each kMaxFrames long, sized once so their data pointers stay
  // valid for every call.
  std::vector<std::vector<float>> in32, out32;
  std::vector<std::vector<double>> in64, out64;
  // The channel pointer arrays that the bus structures point at.
  std::vector<float*> inPointers32, outPointers32;
  std::vector<double*> inPointers64, outPointers64;
  // Rebuilt by Process on every call and handed to the plug-in as its single input and output bus.
  Vst::AudioBusBuffers inputBus{}, outputBus{};

  // The pointer arrays are filled only after every channel vector has its final size, because a
  // later resize could move the samples they point at.
  HostBuffers()
    : in32(2, std::vector<float>(kMaxFrames))
    , out32(2, std::vector<float>(kMaxFrames))
    , in64(2, std::vector<double>(kMaxFrames))
    , out64(2, std::vector<double>(kMaxFrames))
  {
    for (int c = 0; c < 2; ++c)
    {
      inPointers32.push_back(in32[c].data());
      outPointers32.push_back(out32[c].data());
      inPointers64.push_back(in64[c].data());
      outPointers64.push_back(out64[c].data());
    }
  }
};

class HostileVst3Host
{
public:
  // Opening under a given host name lets the plug-in follow the path it takes for that host. A
  // failed open leaves mSession null and records the error.
  HostileVst3Host(std::shared_ptr<Vst3Module> module, const std::string& hostName, std::uint32_t seed)
    : mRandom(seed)
    , mHostName(hostName)
  {
    std::string error;
    mSession = PluginSession::Open(std::move(module), hostName, &error);
    EXPECT_TRUE(mSession) << error;
  }

  bool Valid() const { return mSession != nullptr; }

  void Run(int calls)
  {
    // Stops at the first fatal failure, for example a sample that is not finite in Process.
    for (int call = 0; call < calls && !testing::Test::HasFatalFailure(); ++call)
    {
      // Seventeen actions, 0 to 16: 5, 6 and 7 all process, and 16 falls to the default branch.
      const int action = mRandom.Below(17);
      SCOPED_TRACE(testing::Message() << "call " << call << ", action " << action);
      RunAction(action);
      // Checked after every action, including after terminate: the latency must be 0 or
      // kLatencyWhileProcessing, and the tail must always be 0.
      const uint32 latency = Processor()->getLatencySamples();
      EXPECT_TRUE(latency == 0 || latency == static_cast<uint32>(kLatencyWhileProcessing)) << latency;
      EXPECT_EQ(Processor()->getTailSamples(), 0u);
    }
  }

private:
  Vst::IComponent* Component() { return mSession->component(); }
  Vst::IAudioProcessor* Processor() { return mSession->processor(); }
  Vst::IEditController* Controller() { return mSession->controller(); }

  Vst::ParamID AnyParamId()
  {
    // Known identifiers, the host bypass and the identifier after it, and the largest value; one
    // call in five uses a random 32-bit identifier instead.
    constexpr Vst::ParamID kIds[] = {0, 1, 2, 3, 4, 5, 6, 7, kHostBypassId, kHostBypassId + 1, 0xFFFFFFFF};
    return mRandom.Below(5) == 0 ? mRandom.Bits() : kIds[mRandom.Below(std::size(kIds))];
  }

  void RunAction(int action)
  {
    switch (action)
    {
    case 0:
      // The component may already be initialised, so this also covers initialising twice.
      EXPECT_THAT(Component()->initialize(&mSession->host()), IsResultCode());
      break;
    case 1:
      // Rarely: terminate, and the host goes on calling.
      if (mRandom.Below(4) == 0)
      {
        // The host keeps calling the component and the processor after this.
        EXPECT_THAT(Component()->terminate(), IsResultCode());
      }
      break;
    case 2:
      SetupProcessing();
      break;
    case 3:
      // Switches the component on or off at random, whatever state it is in.
      EXPECT_THAT(Component()->setActive(mRandom.Below(2)), IsResultCode());
      break;
    case 4:
      EXPECT_THAT(Processor()->setProcessing(mRandom.Below(2)), IsResultCode());
      break;
    case 5:
    case 6:
    case 7:
      Process();
      break;
    case 8:
      SetBusArrangements();
      break;
    case 9:
      QueryBuses();
      break;
    case 10:
      RestoreState();
      break;
    case 11:
      SaveState();
      break;
    case 12:
      SetControllerValue();
      break;
    case 13:
      ConvertTexts();
      break;
    case 14:
      QueryParameterInfo();
      break;
    case 15:
      EXPECT_THAT(Controller()->setComponentHandler(mRandom.Below(3) == 0 ? nullptr : &mSession->handler()),
                  IsResultCode());
      break;
    default:
      // Asks about sample sizes -1 to 2, two of which are outside the SDK's 32-bit and 64-bit
      // codes.
      EXPECT_THAT(Processor()->canProcessSampleSize(static_cast<int32>(mRandom.Below(4)) - 1), IsResultCode());
      EXPECT_THAT(Processor()->setupProcessing(nullptr), IsResultCode());
      EXPECT_THAT(Processor()->process(nullptr), IsResultCode());
      EXPECT_THAT(Component()->setState(nullptr), IsResultCode());
      EXPECT_THAT(Component()->getState(nullptr), IsResultCode());
      void* unwanted = nullptr;
      // An identifier no interface has: the plug-in must answer kNoInterface and leave the out
      // pointer null.
      const TUID unknown = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
      EXPECT_EQ(Component()->queryInterface(unknown, &unwanted), kNoInterface);
      EXPECT_EQ(unwanted, nullptr);
      EXPECT_THAT(Component()->queryInterface(Vst::IAudioProcessor::iid.toTUID(), nullptr), IsResultCode());
      break;
    }
  }

  void SetupProcessing()
  {
    const double rates[] = {1.0,
                            8000.0,
                            22050.0,
                            44100.0,
                            48000.0,
                            88200.0,
                            96000.0,
                            192000.0,
                            384000.0,
                            768000.0,
                            0.0,
                            -48000.0,
                            1e-300,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    // Block sizes include zero, a negative size, sizes larger than the buffers, and the largest
    // int32.
    const int32 blocks[] = {0, 1, 32, 512, 4096, 8192, kMaxFrames, 1 << 20, -1, std::numeric_limits<int32>::max()};
    // The fields are mode, sample size, largest block and sample rate. Mode runs from 0 to 2 and
    // sample size from -1 to 2, so some setups carry codes the SDK does not define.
    Vst::ProcessSetup setup{static_cast<int32>(mRandom.Below(3)), static_cast<int32>(mRandom.Below(4)) - 1,
                            blocks[mRandom.Below(std::size(blocks))], rates[mRandom.Below(std::size(rates))]};
    EXPECT_THAT(Processor()->setupProcessing(&setup), IsResultCode());
  }

  void Process()
  {
    const int32 framesChoice = static_cast<int32>(mRandom.Below(5));
    // One call in five processes 0 frames and one in five processes a single frame; the rest use 0
    // to kMaxFrames frames.
    const int32 frames = framesChoice == 0   ? 0
                         : framesChoice == 1 ? 1
                                             : static_cast<int32>(mRandom.Below(kMaxFrames + 1));
    // One sample size is chosen per call, and both buses and the final check use it.
    const bool wide = mRandom.Below(2) == 0;
    // Only the frames of this call are filled, and the outputs are zeroed so any frame the plug-in
    // leaves untouched still passes the check.
    for (int c = 0; c < 2; ++c)
      for (int32 i = 0; i < frames; ++i)
      {
        const double x = mRandom.Signal();
        mBuffers.in32[c][i] = static_cast<float>(x);
        mBuffers.in64[c][i] = x;
        mBuffers.out32[c][i] = 0.0f;
        mBuffers.out64[c][i] = 0.0;
      }

    auto prepare = [&](Vst::AudioBusBuffers& bus, std::vector<float*>& p32, std::vector<double*>& p64)
    {
      bus = {};
      // Three is clamped to two, so a bus gets two channels half the time, and zero or one channel
      // a quarter of the time each.
      bus.numChannels = static_cast<int32>(mRandom.Below(4)); // 3: more than the buffers the plug-in may use
      if (bus.numChannels > 2)
        bus.numChannels = 2;
      // One bus in eight has no channel pointers at all.
      if (mRandom.Below(8) != 0)
      {
        if (wide)
          bus.channelBuffers64 = p64.data();
        else
          bus.channelBuffers32 = p32.data();
      }
    };
    prepare(mBuffers.inputBus, mBuffers.inPointers32, mBuffers.inPointers64);
    prepare(mBuffers.outputBus, mBuffers.outPointers32, mBuffers.outPointers64);

    ParameterChanges changes;
    const int queues = static_cast<int>(mRandom.Below(4));
    // Zero to three queues, each holding one change at an offset from 0 to frames inclusive, so an
    // offset can be one past the last frame.
    for (int q = 0; q < queues; ++q)
      changes.add(AnyParamId(), static_cast<int32>(mRandom.Below(static_cast<std::uint32_t>(frames) + 1)),
                  mRandom.Value());

    Vst::ProcessData data{};
    data.processMode = static_cast<int32>(mRandom.Below(3));
    data.symbolicSampleSize = wide ? Vst::kSample64 : Vst::kSample32;
    data.numSamples = frames;
    // One call in three declares no input bus, and even a declared bus is left null one time in
    // eight; the same holds for the output bus.
    data.numInputs = static_cast<int32>(mRandom.Below(3)) == 0 ? 0 : 1;
    data.inputs = data.numInputs > 0 && mRandom.Below(8) != 0 ? &mBuffers.inputBus : nullptr;
    data.numOutputs = static_cast<int32>(mRandom.Below(3)) == 0 ? 0 : 1;
    data.outputs = data.numOutputs > 0 && mRandom.Below(8) != 0 ? &mBuffers.outputBus : nullptr;
    // One call in three sends no parameter changes at all.
    data.inputParameterChanges = mRandom.Below(3) == 0 ? nullptr : &changes;
    EXPECT_THAT(Processor()->process(&data), IsResultCode());

    for (int c = 0; c < 2; ++c)
      for (int32 i = 0; i < frames; ++i)
      {
        // Only the buffers of the chosen sample size are read back.
        const double y = wide ? mBuffers.out64[c][i] : mBuffers.out32[c][i];
        ASSERT_TRUE(std::isfinite(y)) << "channel " << c << " frame " << i;
      }
  }

  void SetBusArrangements()
  {
    constexpr Vst::SpeakerArrangement kArrangements[] = {Vst::SpeakerArr::kMono, Vst::SpeakerArr::kStereo,
                                                         Vst::SpeakerArr::kEmpty, 0x3F, 0xFFFFFFFFFFFFFFFFull};
    // Zero to two buses on each side. Besides the SDK's mono, stereo and empty arrangements there
    // are two raw masks, the second with every bit set.
    std::vector<Vst::SpeakerArrangement> inputs(mRandom.Below(3)), outputs(mRandom.Below(3));
    for (Vst::SpeakerArrangement& a : inputs)
      a = kArrangements[mRandom.Below(std::size(kArrangements))];
    for (Vst::SpeakerArrangement& a : outputs)
      a = kArrangements[mRandom.Below(std::size(kArrangements))];
    // Only the input pointer is ever nulled; an empty output vector may give a null pointer of its
    // own.
    const bool nullInputs = mRandom.Below(6) == 0;
    EXPECT_THAT(Processor()->setBusArrangements(nullInputs ? nullptr : inputs.data(), static_cast<int32>(inputs.size()),
                                                outputs.data(), static_cast<int32>(outputs.size())),
                IsResultCode());
  }

  void QueryBuses()
  {
    // Direction and media type run from 0 to 2, one step past the SDK's two values for each, and
    // the index runs from -1 to 2.
    const auto direction = static_cast<Vst::BusDirection>(mRandom.Below(3));
    const auto type = static_cast<Vst::MediaType>(mRandom.Below(3));
    const int32 index = static_cast<int32>(mRandom.Below(4)) - 1;
    // The bus count only has to be non-negative.
    EXPECT_GE(Component()->getBusCount(type, direction), 0);
    Vst::BusInfo info{};
    EXPECT_THAT(Component()->getBusInfo(type, direction, index, &info), IsResultCode());
    EXPECT_THAT(Component()->getBusInfo(type, direction, index, nullptr), IsResultCode());
    EXPECT_THAT(Component()->activateBus(type, direction, index, mRandom.Below(2)), IsResultCode());
    Vst::SpeakerArrangement arrangement = 0;
    EXPECT_THAT(Processor()->getBusArrangement(direction, index, &arrangement), IsResultCode());
    EXPECT_THAT(Processor()->getBusArrangement(direction, index, nullptr), IsResultCode());
  }

  void RestoreState()
  {
    std::vector<std::uint8_t> bytes;
    if (mRandom.Below(2) == 0)
      bytes = mSession->componentState().value_or(std::vector<std::uint8_t>{});
    bytes.resize(mRandom.Below(2) == 0 ? bytes.size() : mRandom.Below(100));
    for (std::uint8_t& b : bytes)
      if (mRandom.Below(4) == 0)
        b = static_cast<std::uint8_t>(mRandom.Bits());
    MemoryStream stream(bytes);
    // One stream in three fails its reads in one of two ways, after a random amount below 80.
    if (mRandom.Below(3) == 0)
      stream.failReads(mRandom.Below(2) == 0 ? MemoryStream::ReadFailure::AtEnd : MemoryStream::ReadFailure::Short,
                       mRandom.Below(80));
    EXPECT_THAT(Component()->setState(&stream), IsResultCode());
    // When setState returns, the plug-in must hold no reference to the stream.
    EXPECT_EQ(stream.references(), 0);
  }

  void SaveState()
  {
    MemoryStream stream;
    // One stream in three refuses writes, so getState must cope with a host that cannot store it.
    if (mRandom.Below(3) == 0)
      stream.failWrites();
    EXPECT_THAT(Component()->getState(&stream), IsResultCode());
    EXPECT_THAT(Controller()->getState(&stream), IsResultCode());
    EXPECT_THAT(Controller()->setState(&stream), IsResultCode());
    // The same stream is passed to all four calls, and half the time setComponentState gets null
    // instead.
    EXPECT_THAT(Controller()->setComponentState(mRandom.Below(2) == 0 ? nullptr : &stream), IsResultCode());
  }

  void SetControllerValue()
  {
    const Vst::ParamID id = AnyParamId();
    EXPECT_THAT(Controller()->setParamNormalized(id, mRandom.Value()), IsResultCode());
    // After any set, the identifier just used and the fixed parameters must all still read within
    // 0..1, even if the set was rejected.
    for (Vst::ParamID shown : {id, kHostBypassId, Vst::ParamID{0}, kVolumeId, kBypassId})
    {
      const double value = Controller()->getParamNormalized(shown);
      EXPECT_TRUE(value >= 0.0 && value <= 1.0) << "parameter " << shown << ": " << value;
    }
  }

  void ConvertTexts()
  {
    const Vst::ParamID id = AnyParamId();
    const double normalized = mRandom.Value();
    Vst::String128 text{};
    // One call in eight has no text buffer to write into.
    const tresult shown = Controller()->getParamStringByValue(id, normalized, mRandom.Below(8) == 0 ? nullptr : text);
    EXPECT_THAT(shown, IsResultCode());
    // Ensures the text is terminated before it is parsed back, whatever the first call wrote.
    text[127] = 0;
    Vst::ParamValue back = -1.0;
    const tresult read = Controller()->getParamValueByString(id, text, mRandom.Below(8) == 0 ? nullptr : &back);
    EXPECT_THAT(read, IsResultCode());
    if (read == kResultOk)
    {
      EXPECT_TRUE(back >= 0.0 && back <= 1.0) << back;
    }
    // The round trip only has to stay finite when the normalised value it starts from was finite.
    const double plain = Controller()->normalizedParamToPlain(id, normalized);
    const double again = Controller()->plainParamToNormalized(id, plain);
    if (std::isfinite(normalized))
    {
      EXPECT_TRUE(std::isfinite(plain) && std::isfinite(again)) << plain << " " << again;
    }
  }

  void QueryParameterInfo()
  {
    const int32 count = Controller()->getParameterCount();
    // The count is 0 once terminate has taken the parameters away, and 8 otherwise.
    EXPECT_TRUE(count == 0 || count == 8) << count;
    Vst::ParameterInfo info{};
    const int32 index = static_cast<int32>(mRandom.Below(12)) - 2;
    // The index runs from -2 to 9, and one call in eight has no place for the answer.
    EXPECT_THAT(Controller()->getParameterInfo(index, mRandom.Below(8) == 0 ? nullptr : &info), IsResultCode());
    EXPECT_GE(Controller()->getParameterCount(), 0);
  }

  HostileRandom mRandom;
  std::string mHostName;
  std::unique_ptr<PluginSession> mSession;
  // Reused across calls; Process rewrites only the frames it uses.
  HostBuffers mBuffers;
};

class HostileVst3 : public BundleTest, public testing::WithParamInterface<std::uint32_t>
{
};

TEST_P(HostileVst3, EveryAnswerIsDefinedAndTheOutputFinite)
{
  // The same seed is run under three host names, so any handling that depends on the host is
  // driven too.
  for (const char* hostName : {kTestHostName, "Ardour", "WaveLab Pro"})
  {
    SCOPED_TRACE(hostName);
    HostileVst3Host host(mModule, hostName, GetParam());
    ASSERT_TRUE(host.Valid());
    host.Run(kHostileCallsPerRun);
  }
}

// Terminate takes the controller's parameters away, the host bypass among them; a
// host that goes on restoring state, setting values and processing must find them
// gone, not freed.
TEST_F(BundleTest, StateParametersAndProcessingAfterTerminate)
{
  // The state is saved before terminate, so there is valid data to restore afterwards.
  auto session = OpenProcessing(Vst::kSample32);
  ASSERT_TRUE(session);
  const std::optional<std::vector<std::uint8_t>> state = session->componentState();
  ASSERT_TRUE(state);
  ASSERT_EQ(session->component()->terminate(), kResultOk);

  MemoryStream stream(*state);
  EXPECT_THAT(session->component()->setState(&stream), IsResultCode());
  // With the parameters gone, setting the host bypass is refused and reading it gives 0.
  EXPECT_EQ(session->controller()->setParamNormalized(kHostBypassId, 1.0), kResultFalse);
  EXPECT_EQ(session->controller()->getParamNormalized(kHostBypassId), 0.0);
  ParameterChanges changes;
  // Changes addressed to parameters that were taken away must be ignored while processing still
  // succeeds.
  changes.add(kHostBypassId, 0, 1.0);
  changes.add(kVolumeId, 0, 1.0);
  ProcessBuffers buffers(Vst::kSample32, 2, 2, kBlockSize);
  buffers.fillOutputs(0.0);
  EXPECT_EQ(session->process(buffers.data(kBlockSize, &changes)), kResultOk);
  for (int32 c = 0; c < 2; ++c)
    for (int32 i = 0; i < kBlockSize; ++i)
      ASSERT_TRUE(std::isfinite(buffers.output(c, i)));

  // Initialised again, it is whole again.
  ASSERT_EQ(session->component()->initialize(&session->host()), kResultOk);
  // After initialising again, all 8 parameters are back and the saved state loads normally.
  EXPECT_EQ(session->controller()->getParameterCount(), 8);
  MemoryStream again(*state);
  EXPECT_EQ(session->component()->setState(&again), kResultOk);
}

// A host's stream that ignores its end: every read delivers all it is asked for.
class EndlessStream final : public HostObject<IBStream>
{
public:
  // The pattern must hold at least one byte, because read takes the position modulo its size.
  explicit EndlessStream(std::vector<std::uint8_t> pattern)
    : mPattern(std::move(pattern))
  {
  }
  int reads() const { return mReads; }

  tresult PLUGIN_API read(void* buffer, int32 numBytes, int32* numBytesRead) override
  {
    ++mReads;
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    for (int32 i = 0; i < numBytes; ++i)
      bytes[i] = mPattern[static_cast<std::size_t>(mPosition++ % static_cast<int64>(mPattern.size()))];
    if (numBytesRead)
      *numBytesRead = numBytes;
    return kResultOk;
  }
  tresult PLUGIN_API write(void*, int32, int32*) override { return kResultFalse; }
  // The origin is ignored and pos is always taken as an absolute position.
  tresult PLUGIN_API seek(int64 pos, int32, int64* result) override
  {
    mPosition = pos;
    if (result)
      *result = pos;
    return kResultOk;
  }
  tresult PLUGIN_API tell(int64* pos) override
  {
    if (pos)
      *pos = mPosition;
    return kResultOk;
  }

private:
  std::vector<std::uint8_t> mPattern;
  int64 mPosition = 0;
  int mReads = 0;
};

TEST_F(BundleTest, StreamThatNeverEndsIsReadOnlyToALimit)
{
  auto session = Open();
  ASSERT_TRUE(session);
  const std::optional<std::vector<std::uint8_t>> state = session->componentState();
  ASSERT_TRUE(state);
  EndlessStream stream(*state);
  EXPECT_EQ(session->component()->setState(&stream), kResultOk);
  // The plug-in must stop on a limit of its own, because this stream never reports an end.
  EXPECT_LT(stream.reads(), 10000);
  // The plug-in must also release the stream when setState returns.
  EXPECT_EQ(stream.references(), 0);
}

// A host may pass on what a faulty plug-in before it produced. Samples that are
// not finite count as silence, so they do not stay in the filters for good.
TEST_F(BundleTest, InputThatIsNotFiniteLeavesTheOutputFinite)
{
  for (const int32 sampleSize : {Vst::kSample32, Vst::kSample64})
  {
    auto session = OpenProcessing(sampleSize);
    ASSERT_TRUE(session);
    ProcessBuffers buffers(sampleSize, 2, 2, kBlockSize);
    for (int block = 0; block < 8; ++block)
    {
      // A sine stepping 0.05 radians per sample, with the phase carried across blocks through
      // block * kBlockSize + i.
      std::vector<double> samples(kBlockSize);
      for (int32 i = 0; i < kBlockSize; ++i)
        samples[i] = 0.5 * std::sin(0.05 * (block * kBlockSize + i));
      if (block == 1)
      {
        // Only block 1 carries NaN and the two infinities, at frames 7 to 9.
        samples[7] = std::numeric_limits<double>::quiet_NaN();
        samples[8] = std::numeric_limits<double>::infinity();
        samples[9] = -std::numeric_limits<double>::infinity();
      }
      buffers.setInput(0, samples.data(), kBlockSize);
      buffers.setInput(1, samples.data(), kBlockSize);
      ASSERT_EQ(session->process(buffers.data(kBlockSize)), kResultOk);
      // The six clean blocks after block 1 must also come out finite, which shows that nothing
      // that is not finite is left in the filters.
      for (int32 c = 0; c < 2; ++c)
        for (int32 i = 0; i < kBlockSize; ++i)
          ASSERT_TRUE(std::isfinite(buffers.output(c, i))) << "block " << block << " frame " << i;
    }
  }
}

// Each seed runs the whole hostile sequence under all three host names.
INSTANTIATE_TEST_SUITE_P(Seeds, HostileVst3, testing::Values(1u, 2u, 3u, 4u));
} // namespace
