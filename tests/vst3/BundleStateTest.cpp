/*
 * Tests the component state, a 72-byte blob that the helpers build and read by offset: seven
 * doubles from byte 12 and a 32-bit host-bypass flag at byte 68. State writes that layout and
 * Values reads it back. Told converts stored values into the normalised values the controller
 * should show, and ExpectControllerValues checks all eight controller parameters against them. The
 * cases cover a new instance, round trips, range limits, streams that end early or report failure,
 * and how the host-bypass flag is saved and restored.
 */
#include "tests/vst3/BundleFixture.h"

#include <vector>

using namespace bundle_tests;

namespace
{
// 12 bytes before the values, 7 × 8 bytes of values and a 4-byte flag: 12 + 56 + 4 = 72.
constexpr std::size_t kStateBytes = 72;

// Copies the value's bytes in the machine's byte order. offset + sizeof(T) must lie within
// `bytes`.
template <class T> void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, T value)
{
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Reads sizeof(T) bytes at `offset`, which must lie within `bytes`.
template <class T> T Get(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// A component state: editor 0 × 0 at scale 0, the seven values, the host-bypass flag.
std::vector<std::uint8_t> State(const std::array<double, 7>& values, std::int32_t hostBypass)
{
  // Bytes 0 to 11 stay zero.
  std::vector<std::uint8_t> bytes(kStateBytes, 0);
  for (std::size_t i = 0; i < 7; ++i)
    Put(bytes, 12 + 8 * i, values[i]);
  Put(bytes, 68, hostBypass);
  return bytes;
}

std::array<double, 7> Values(const std::vector<std::uint8_t>& state)
{
  std::array<double, 7> values{};
  for (std::size_t i = 0; i < 7; ++i)
    values[i] = Get<double>(state, 12 + 8 * i);
  return values;
}

// The last value is 1, which Told passes on as the same normalised 1.
constexpr std::array<double, 7> kDefaults = {0, 0, 0, 0, 0, 0, 1};
constexpr std::array<double, 7> kStored = {33.3, 10, 20, 30, 40, -6, 0};

// The controller told of values in their own units and of a host-bypass flag.
std::array<double, 8> Told(const std::array<double, 7>& values, double hostBypass)
{
  std::array<double, 8> normalized{};
  // The first five values span 0 to 100, so 33.3 becomes 0.333. Value 5 spans −24 to 24, so −6
  // becomes (−6 + 24) / 48 = 0.375. Value 6 is already normalised.
  for (std::size_t i = 0; i < 5; ++i)
    normalized[i] = values[i] / 100.0;
  normalized[5] = (values[5] + 24.0) / 48.0;
  normalized[6] = values[6];
  normalized[7] = hostBypass;
  return normalized;
}

// Every parameter object of the controller, the host bypass last.
void ExpectControllerValues(PluginSession& session, const std::array<double, 8>& expected, const char* context)
{
  // IDs 0 to 6 hold the seven values. The eighth expected entry is read from kHostBypassId.
  for (Vst::ParamID id = 0; id < 8; ++id)
    EXPECT_NEAR(session.controller()->getParamNormalized(id < 7 ? id : kHostBypassId), expected[id], 1e-12)
      << context << ", controller value " << id;
}
} // namespace

TEST_F(BundleTest, StateOfANewInstanceIs72BytesOfDefaults)
{
  auto session = Open();
  ASSERT_TRUE(session);
  const auto state = session->componentState();
  ASSERT_TRUE(state);
  EXPECT_EQ(*state, State(kDefaults, 0));
}

TEST_F(BundleTest, StateRoundTripsAndReachesTheController)
{
  auto session = Open();
  ASSERT_TRUE(session);
  MemoryStream stream(State(kStored, 1));
  ASSERT_EQ(session->setComponentState(&stream), kResultOk);
  // Restored from a state whose flag is 1, the saved state still shows 0. Only the controller
  // takes the flag.
  EXPECT_EQ(session->componentState().value_or(std::vector<std::uint8_t>{}), State(kStored, 0))
    << "a restore does not switch the processing side's host bypass";
  Vst::IEditController* controller = session->controller();
  EXPECT_NEAR(controller->getParamNormalized(0), 0.333, 1e-12);
  EXPECT_EQ(controller->getParamNormalized(kVolumeId), 0.375);
  EXPECT_EQ(controller->getParamNormalized(kBypassId), 0.0);
  EXPECT_EQ(controller->getParamNormalized(kHostBypassId), 1.0);

  auto copy = Open();
  ASSERT_TRUE(copy);
  MemoryStream saved(session->componentState().value_or(std::vector<std::uint8_t>{}));
  ASSERT_EQ(copy->setComponentState(&saved), kResultOk);
  // A second instance restored from the first one's saved bytes must save the same bytes.
  EXPECT_EQ(copy->componentState(), session->componentState()) << "bit-identical values";
}

TEST_F(BundleTest, StoredValuesAreLimitedToTheirRanges)
{
  auto session = Open();
  ASSERT_TRUE(session);
  // Each value is limited to its range: 150 becomes 100, −5 becomes 0 and 30 becomes 24. 0.7 on
  // the last value comes back as 1.
  MemoryStream stream(State({150, -5, 0, 0, 0, 30, 0.7}, 0));
  ASSERT_EQ(session->setComponentState(&stream), kResultOk);
  const auto values = Values(session->componentState().value_or(std::vector<std::uint8_t>(kStateBytes)));
  EXPECT_EQ(values[0], 100.0);
  EXPECT_EQ(values[1], 0.0);
  EXPECT_EQ(values[5], 24.0);
  EXPECT_EQ(values[6], 1.0);
}

// Streams that end early or answer their reads with failure. Before each restore
// the controller's host bypass is on, so a controller that was told shows the
// flag the restore read, and one that was not still shows it on.
TEST_F(BundleTest, ShortStreams)
{
  using F = MemoryStream::ReadFailure;
  struct Case
  {
    const char* name;
    std::size_t bytes;            // of State(kStored, flag)
    std::int32_t flag;            // stored at byte 68
    F failure;                    // how the stream ends
    tresult expected;             // the restore's answer
    std::array<double, 7> loaded; // the values afterwards
    bool told;                    // whether the controller follows
    double hostBypass;            // the controller's host bypass, when told
  };
  // A restore that stops partway keeps the values it read and leaves the rest at their defaults.
  // 36 bytes are the 12 leading bytes plus three values; 60 bytes hold six values.
  constexpr std::array<double, 7> kFirstThree = {33.3, 10, 20, 0, 0, 0, 1};
  constexpr std::array<double, 7> kFirstSix = {33.3, 10, 20, 30, 40, -6, 1};
  // At 68 bytes the stream ends right before the flag. If a read past the end fails, the answer is
  // kResultFalse and the controller is not told; a read that delivers nothing is taken as flag 0.
  // 10 bytes, fewer than the leading 12, load nothing.
  const Case cases[] = {
    {"72 bytes, flag 0", 72, 0, F::None, kResultOk, kStored, true, 0.0},
    {"72 bytes, reads past the end fail", 72, 1, F::AtEnd, kResultOk, kStored, true, 1.0},
    {"68 bytes, reads past the end fail", 68, 1, F::AtEnd, kResultFalse, kStored, false, 1.0},
    {"68 bytes, reads past the end deliver nothing", 68, 1, F::None, kResultOk, kStored, true, 0.0},
    {"70 bytes, half a flag", 70, 1, F::None, kResultOk, kStored, true, 0.0},
    {"36 bytes", 36, 1, F::None, kResultFalse, kFirstThree, true, 0.0},
    {"60 bytes", 60, 1, F::None, kResultFalse, kFirstSix, true, 0.0},
    {"10 bytes", 10, 1, F::None, kResultFalse, kDefaults, true, 0.0},
    {"empty", 0, 1, F::None, kResultFalse, kDefaults, true, 0.0},
    {"a read that reports failure, its bytes delivered", 72, 1, F::Short, kResultFalse, kDefaults, true, 0.0},
  };
  for (const Case& c : cases)
  {
    auto session = Open();
    ASSERT_TRUE(session);
    // Switched on first, so a controller that is not told still shows 1.
    ASSERT_EQ(session->controller()->setParamNormalized(kHostBypassId, 1.0), kResultOk);
    std::vector<std::uint8_t> bytes = State(kStored, c.flag);
    bytes.resize(c.bytes);
    MemoryStream stream(bytes);
    stream.failReads(c.failure);
    EXPECT_EQ(session->setComponentState(&stream), c.expected) << c.name;
    // Every seek the restore made must target a position at or after the start of the stream.
    for (const int64 target : stream.seekTargets())
      EXPECT_GE(target, 0) << c.name << ": no seek before the start";
    EXPECT_EQ(Values(session->componentState().value_or(std::vector<std::uint8_t>(kStateBytes))), c.loaded) << c.name;
    ExpectControllerValues(*session, c.told ? Told(c.loaded, c.hostBypass) : Told(kDefaults, 1.0), c.name);
  }
}

// WaveLab reports failure for the last piece of a state it delivers whole; its
// Elements edition does not, and is not taken for it.
TEST_F(BundleTest, OnlyWaveLabKeepsTheBytesOfAReadThatReportsFailure)
{
  struct Case
  {
    const char* host;
    bool loads;
  };
  // The first two names, which differ in letter case and number, keep the bytes of the failing
  // read. The other two names refuse it and stay at the defaults.
  for (const Case c : {Case{"WaveLab Pro 11", true}, Case{"wavelab 10", true}, Case{"WaveLab Elements 11", false},
                       Case{kTestHostName, false}})
  {
    auto session = Open(c.host);
    ASSERT_TRUE(session);
    MemoryStream stream(State(kStored, 1));
    stream.failReads(MemoryStream::ReadFailure::Short);
    EXPECT_EQ(session->setComponentState(&stream), c.loads ? kResultOk : kResultFalse) << c.host;
    EXPECT_EQ(Values(session->componentState().value_or(std::vector<std::uint8_t>(kStateBytes))),
              c.loads ? kStored : kDefaults)
      << c.host;
    // A refused read leaves the controller at the defaults with host bypass off.
    ExpectControllerValues(*session, c.loads ? Told(kStored, 1.0) : Told(kDefaults, 0.0), c.host);
  }
}

TEST_F(BundleTest, SavedStateCarriesTheHostBypassWhileItIsOn)
{
  auto session = OpenProcessing();
  ASSERT_TRUE(session);
  for (const double hostBypass : {1.0, 0.0})
  {
    ParameterChanges changes;
    changes.add(kHostBypassId, 0, hostBypass);
    // A silent one-block call carries the change to the processing side.
    Process(*session, StereoSignal{kSampleRate, std::vector<double>(kBlockSize), std::vector<double>(kBlockSize)},
            Vst::kSample64, &changes);
    const auto state = session->componentState();
    ASSERT_TRUE(state);
    ASSERT_EQ(state->size(), kStateBytes);
    // The flag is stored as 1 only for values above 0.5.
    EXPECT_EQ(Get<std::int32_t>(*state, 68), hostBypass > 0.5 ? 1 : 0) << "host bypass " << hostBypass;
    EXPECT_EQ(Values(*state), kDefaults);
  }
}

TEST_F(BundleTest, NullStreamsAndTheControllersOwnState)
{
  auto session = Open();
  ASSERT_TRUE(session);
  // Null streams are refused in both directions.
  EXPECT_NE(session->component()->setState(nullptr), kResultOk);
  EXPECT_NE(session->component()->getState(nullptr), kResultOk);
  MemoryStream controllerState;
  EXPECT_EQ(session->controller()->getState(&controllerState), kResultOk);
  // The controller writes no state of its own.
  EXPECT_TRUE(controllerState.bytes().empty());
  MemoryStream anything(State(kStored, 1));
  EXPECT_EQ(session->controller()->setState(&anything), kResultOk);
  // Handing a state to the controller alone leaves the component's saved state at the defaults.
  EXPECT_EQ(session->controller()->setComponentState(&anything), kResultOk);
  EXPECT_EQ(session->componentState().value_or(std::vector<std::uint8_t>{}), State(kDefaults, 0));
}
