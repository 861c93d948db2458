/*
 * Builds component states by hand and checks how the bundle's processing side stores, limits,
 * restores and reports them. A state is 72 bytes: a 12-byte editor size and scale, seven doubles
 * at byte 12 + 8 × i, and an int32 host-bypass flag at byte 68. Put and Get copy raw values in
 * host byte order through memcpy, which keeps them clear of alignment concerns. Each test opens a
 * fresh session from the fixture. The controller's view of a restore is read back through
 * getParamNormalized.
 */
#include "BundleFixture.h"

#include <vector>

using namespace bundle_tests;

namespace
{
constexpr std::size_t kStateBytes = 72;

template <class T> void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, T value)
{
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <class T> T Get(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// A component state: editor 0 × 0 at scale 0, the seven values, the host-bypass flag.
std::vector<std::uint8_t> State(const std::array<double, 7>& values, std::int32_t hostBypass)
{
  // Zero-filling leaves the editor width, height and scale at 0, as a new instance reports them.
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

// A new instance holds zero for the first six values and 1 for the seventh.
constexpr std::array<double, 7> kDefaults = {0, 0, 0, 0, 0, 0, 1};
constexpr std::array<double, 7> kStored = {33.3, 10, 20, 30, 40, -6, 0};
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
  // The flag written as 1 is read back as 0, because a restore does not change the processing
  // side's host bypass. The controller still receives it as 1.0.
  EXPECT_EQ(session->componentState().value_or(std::vector<std::uint8_t>{}), State(kStored, 0))
    << "a restore does not switch the processing side's host bypass";
  Vst::IEditController* controller = session->controller();
  // 33.3 maps to 0.333, as on a 0 to 100 range. The expected 0.375 here and 0.5 for a new instance
  // both match −6 and 0 on a linear −24 to 24 range.
  EXPECT_NEAR(controller->getParamNormalized(0), 0.333, 1e-12);
  EXPECT_EQ(controller->getParamNormalized(kVolumeId), 0.375);
  EXPECT_EQ(controller->getParamNormalized(kBypassId), 0.0);
  EXPECT_EQ(controller->getParamNormalized(kHostBypassId), 1.0);

  auto copy = Open();
  ASSERT_TRUE(copy);
  MemoryStream saved(session->componentState().value_or(std::vector<std::uint8_t>{}));
  ASSERT_EQ(copy->setComponentState(&saved), kResultOk);
  // Saving one instance and restoring the bytes into another must reproduce the same 72 bytes
  // exactly.
  EXPECT_EQ(copy->componentState(), session->componentState()) << "bit-identical values";
}

TEST_F(BundleTest, StoredValuesAreLimitedToTheirRanges)
{
  auto session = Open();
  ASSERT_TRUE(session);
  // Out-of-range values are clamped on load. 150 becomes 100, −5 becomes 0 and 30 becomes 24, and
  // 0.7 in the seventh place comes back as 1.0.
  MemoryStream stream(State({150, -5, 0, 0, 0, 30, 0.7}, 0));
  ASSERT_EQ(session->setComponentState(&stream), kResultOk);
  const auto values = Values(session->componentState().value_or(std::vector<std::uint8_t>(kStateBytes)));
  EXPECT_EQ(values[0], 100.0);
  EXPECT_EQ(values[1], 0.0);
  EXPECT_EQ(values[5], 24.0);
  EXPECT_EQ(values[6], 1.0);
}

TEST_F(BundleTest, ShortStreams)
{
  using F = MemoryStream::ReadFailure;
  struct Case
  {
    const char* name;
    std::size_t bytes;            // of State(kStored, 1)
    F failure;                    // how the stream ends
    std::array<double, 7> loaded; // the values afterwards
    bool answer;                  // whether the answer is checked
    tresult expected;
    bool controllerTold;
  };
  // 68 bytes hold every value but the flag. With AtEnd, reading the missing flag fails: the answer
  // is kResultFalse, the values stay loaded and the controller is not told (volume stays 0.5).
  // With None, the same restore succeeds and the controller is told. 36 bytes (12 + 3 × 8) load
  // three values, and 60 bytes load six; the rest keep their defaults. A stream shorter than the
  // 12-byte header, or a short read that reports failure, leaves every default.
  const Case cases[] = {
    {"68 bytes, reads past the end fail", 68, F::AtEnd, kStored, true, kResultFalse, false},
    {"68 bytes, reads past the end deliver nothing", 68, F::None, kStored, true, kResultOk, true},
    {"36 bytes", 36, F::None, {33.3, 10, 20, 0, 0, 0, 1}, false, 0, false},
    {"60 bytes", 60, F::None, {33.3, 10, 20, 30, 40, -6, 1}, false, 0, false},
    {"10 bytes", 10, F::None, kDefaults, false, 0, false},
    {"empty", 0, F::None, kDefaults, false, 0, false},
    {"a short read that reports failure", kStateBytes, F::Short, kDefaults, false, 0, false},
  };
  for (const Case& c : cases)
  {
    auto session = Open();
    ASSERT_TRUE(session);
    std::vector<std::uint8_t> bytes = State(kStored, 1);
    // Every case starts from the full stored state cut to the case's length.
    bytes.resize(c.bytes);
    MemoryStream stream(bytes);
    stream.failReads(c.failure);
    const tresult result = session->setComponentState(&stream);
    if (c.answer)
    {
      EXPECT_EQ(result, c.expected) << c.name;
    }
    // The plug-in may seek while loading, but never to a negative position.
    for (const int64 target : stream.seekTargets())
      EXPECT_GE(target, 0) << c.name << ": no seek before the start";
    EXPECT_EQ(Values(session->componentState().value_or(std::vector<std::uint8_t>(kStateBytes))), c.loaded) << c.name;
    if (c.answer)
    {
      EXPECT_EQ(session->controller()->getParamNormalized(kVolumeId), c.controllerTold ? 0.375 : 0.5) << c.name;
    }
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
  // The controller keeps no state of its own: saving writes nothing, and loading anything
  // succeeds.
  EXPECT_TRUE(controllerState.bytes().empty());
  MemoryStream anything(State(kStored, 1));
  EXPECT_EQ(session->controller()->setState(&anything), kResultOk);
  EXPECT_EQ(session->controller()->setComponentState(&anything), kResultOk);
  // Passing the stream to the controller leaves the processing side's state at its defaults.
  EXPECT_EQ(session->componentState().value_or(std::vector<std::uint8_t>{}), State(kDefaults, 0));
}
