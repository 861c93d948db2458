// A hostile AAX host: the built module's instances driven with calls in random
// order and random arguments (render before initialisation, initialise twice,
// uninitialise and go on, zero and huge blocks, sample rates from 1 Hz to 768 kHz
// and none at all, unknown and null identifiers, out-of-range and not-a-number
// values, garbage chunks, null places for answers). Seeded, and bounded in calls
// and frames. Every answer must be 0 or an AAX error code, every normalised value
// in 0..1, every latency sent 0 or 1000 and every output finite.
#include "aaxsdk/AAX_CString.h"
#include "aaxsdk/AAX_Errors.h"
#include "tests/aax/LoadedAaxModule.h"
#include "tests/hostile/HostileRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr AAX_CTypeID kProductCode = 0x4D565431; // 'MVT1'

// Accepts exactly 0 and the range -20999 to -20000, both ends included.
MATCHER(IsAaxResult, "is 0 or an AAX error code") { return arg == AAX_SUCCESS || (arg <= -20000 && arg > -21000); }

class HostileAaxHost
{
public:
  HostileAaxHost(AaxEffectInstance& instance, std::uint32_t seed)
    : mInstance(instance)
    , mRandom(seed)
  {
  }

  void Run(int calls)
  {
    // An ASSERT inside a helper such as Render returns only from that helper, so the loop checks
    // for a fatal failure itself and stops at the first one.
    for (int call = 0; call < calls && !testing::Test::HasFatalFailure(); ++call)
    {
      // Twelve actions, 0 to 11: 2, 3 and 4 all render, so rendering comes up three times as often
      // as any other action, and 11 falls to the default branch.
      const int action = static_cast<int>(mRandom.Below(12));
      SCOPED_TRACE(testing::Message() << "call " << call << ", action " << action);
      RunAction(action);
    }
    // The controller collects every latency the instance reported during the whole run, so these
    // are checked once at the end.
    for (const std::int32_t latency : mInstance.Host().Controller().Latencies())
      EXPECT_TRUE(latency == 0 || latency == 1000) << latency;
  }

private:
  AAX_IEffectParameters& Effect() { return mInstance.Effect(); }

  const char* AnyIdentifier()
  {
    // Seventeen entries, so Below(17) can pick any of them: the instance's own identifiers, near
    // misses with signs, spaces or trailing letters, an empty string, a number too large for any
    // integer, and a null pointer.
    static const char* const kIdentifiers[] = {"1",    "2", "3", "4",  "5",  "6",  "7",  "MasterBypassID",
                                               "0",    "8", "",  " 3", "-1", "+7", "7x", "99999999999999999999",
                                               nullptr};
    return kIdentifiers[mRandom.Below(std::size(kIdentifiers))];
  }

  void RunAction(int action)
  {
    switch (action)
    {
    case 0:
      // One Initialize in three first changes the sample rate, which may be zero, negative, not a
      // number or infinite.
      if (mRandom.Below(3) == 0)
      {
        const float rates[] = {1.0f,
                               44100.0f,
                               48000.0f,
                               96000.0f,
                               192000.0f,
                               768000.0f,
                               0.0f,
                               -1.0f,
                               std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()};
        mInstance.Host().Controller().SetSampleRate(rates[mRandom.Below(std::size(rates))]);
      }
      // The instance may already be initialised here, so this also covers initialising twice.
      EXPECT_THAT(mInstance.Initialize(), IsAaxResult());
      break;
    case 1:
      // Rarely: uninitialise, and the host goes on calling.
      if (mRandom.Below(4) == 0)
      {
        // The host does not initialise again afterwards; later actions keep calling the
        // uninitialised effect.
        EXPECT_THAT(Effect().Uninitialize(), IsAaxResult());
      }
      break;
    case 2:
    case 3:
    case 4:
      Render();
      break;
    case 5:
    {
      const char* identifier = AnyIdentifier();
      // Value() sends NaN, infinities and values far outside 0..1. The read back starts at -1, so
      // a success that writes nothing into it also fails the range check.
      EXPECT_THAT(Effect().UpdateParameterNormalizedValue(identifier, mRandom.Value()), IsAaxResult());
      double value = -1.0;
      if (Effect().GetParameterNormalizedValue(identifier, &value) == AAX_SUCCESS)
      {
        EXPECT_TRUE(value >= 0.0 && value <= 1.0) << value;
      }
      break;
    }
    case 6:
      SetChunk();
      break;
    case 7:
    {
      AAX_Result result = AAX_SUCCESS;
      // One call in four asks for a random chunk type instead of the product's own.
      mInstance.GetChunk(mRandom.Below(4) == 0 ? mRandom.Bits() : kProductCode, &result);
      EXPECT_THAT(result, IsAaxResult());
      break;
    }
    case 8:
    {
      std::vector<std::uint8_t> bytes(mRandom.Below(100));
      for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(mRandom.Bits());
      bool isEqual = false;
      // The stated size runs from 0 up to the bytes held and never beyond them, for example 0 to
      // 40 for 40 bytes.
      EXPECT_THAT(mInstance.CompareChunk(mRandom.Below(4) == 0 ? mRandom.Bits() : kProductCode, bytes,
                                         static_cast<std::int32_t>(mRandom.Below(bytes.size() + 1)), &isEqual),
                  IsAaxResult());
      break;
    }
    case 9:
    {
      AAX_CString text;
      const std::int32_t lengths[] = {-1, 0, 1, 2, 4, 6, 32, 1000};
      // One call in six has no string to write into, and the lengths include -1 and 0.
      EXPECT_THAT(Effect().GetParameterValueString(AnyIdentifier(), mRandom.Below(6) == 0 ? nullptr : &text,
                                                   lengths[mRandom.Below(std::size(lengths))]),
                  IsAaxResult());
      break;
    }
    case 10:
    {
      std::vector<std::uint64_t> field(4, 0);
      const std::uint32_t sizes[] = {0, 4, 8, 16};
      // The field index runs from -1 to 28. The largest size, 16 bytes, fits in the 32-byte
      // buffer, so only the pointer and the index are ever wrong.
      EXPECT_THAT(Effect().ResetFieldData(static_cast<AAX_CFieldIndex>(mRandom.Below(30)) - 1,
                                          mRandom.Below(6) == 0 ? nullptr : field.data(),
                                          sizes[mRandom.Below(std::size(sizes))]),
                  IsAaxResult());
      break;
    }
    default:
      QueryWithNullPlaces();
      break;
    }
  }

  void Render()
  {
    const std::size_t choice = mRandom.Below(8);
    // Choice 0 gives no frames, 1 gives one frame, 2 gives eight times the limit (72000 frames off
    // Windows, 16384 on it), and the other five choices give 0 to kHostileMaxFrames.
    const std::size_t frames = choice == 0   ? 0
                               : choice == 1 ? 1
                               : choice == 2 ? 8 * kHostileMaxFrames
                                             : mRandom.Below(kHostileMaxFrames + 1);
    // There is always at least one input channel, even if the instance reports none.
    AaxEffectInstance::Channels inputs(static_cast<std::size_t>(std::max(mInstance.InputChannels(), 1)),
                                       std::vector<float>(frames));
    for (std::vector<float>& channel : inputs)
      for (float& sample : channel)
        sample = static_cast<float>(mRandom.Signal());
    const AaxEffectInstance::Channels outputs = mInstance.Render(inputs);
    for (std::size_t c = 0; c < outputs.size(); ++c)
      for (std::size_t i = 0; i < outputs[c].size(); ++i)
        ASSERT_TRUE(std::isfinite(outputs[c][i])) << "channel " << c << " frame " << i;
  }

  void SetChunk()
  {
    AAX_Result result = AAX_SUCCESS;
    // Starting from the instance's current chunk keeps many mutations close to valid. The result
    // of this call is not checked.
    std::vector<std::uint8_t> bytes = mInstance.GetChunk(kProductCode, &result);
    // Half the time the length is kept; otherwise it becomes 0 to 99 bytes, which cuts the chunk
    // short or pads it with zeros.
    bytes.resize(mRandom.Below(2) == 0 ? bytes.size() : mRandom.Below(100));
    for (std::uint8_t& b : bytes)
      if (mRandom.Below(4) == 0)
        b = static_cast<std::uint8_t>(mRandom.Bits());
    const auto held = static_cast<std::int32_t>(bytes.size());
    // One call in four states a size from 0 down to -99; the others state the size actually held.
    const std::int32_t stated = mRandom.Below(4) == 0 ? -static_cast<std::int32_t>(mRandom.Below(100)) : held;
    EXPECT_THAT(mInstance.SetChunk(mRandom.Below(5) == 0 ? mRandom.Bits() : kProductCode, bytes, stated),
                IsAaxResult());
    // Whatever the load did, the parameters it restores must still read back within 0..1.
    for (const char* identifier : {"1", "6", "7"})
    {
      double value = -1.0;
      if (Effect().GetParameterNormalizedValue(identifier, &value) == AAX_SUCCESS)
      {
        EXPECT_TRUE(value >= 0.0 && value <= 1.0) << identifier << ": " << value;
      }
    }
  }

  void QueryWithNullPlaces()
  {
    const char* identifier = AnyIdentifier();
    // The index runs from -2 to 9, covering negative indices and indices past the last parameter.
    const auto index = static_cast<std::int32_t>(mRandom.Below(12)) - 2;
    // Each query below gets a null pointer for its answer every time or half the time, and must
    // still return a defined code.
    EXPECT_THAT(Effect().GetNumberOfParameters(nullptr), IsAaxResult());
    EXPECT_THAT(Effect().GetParameterIDFromIndex(index, nullptr), IsAaxResult());
    AAX_CString text;
    EXPECT_THAT(Effect().GetParameterIDFromIndex(index, &text), IsAaxResult());
    EXPECT_THAT(Effect().GetMasterBypassParameter(nullptr), IsAaxResult());
    EXPECT_THAT(Effect().GetParameterName(identifier, mRandom.Below(2) == 0 ? nullptr : &text), IsAaxResult());
    bool flag = false;
    EXPECT_THAT(Effect().GetParameterIsAutomatable(identifier, mRandom.Below(2) == 0 ? nullptr : &flag), IsAaxResult());
    std::int32_t number = 0;
    EXPECT_THAT(Effect().GetParameterNumberOfSteps(identifier, mRandom.Below(2) == 0 ? nullptr : &number),
                IsAaxResult());
    double value = 0.0;
    EXPECT_THAT(Effect().GetParameterDefaultNormalizedValue(identifier, mRandom.Below(2) == 0 ? nullptr : &value),
                IsAaxResult());
    EXPECT_THAT(Effect().GetNumberOfChanges(mRandom.Below(2) == 0 ? nullptr : &number), IsAaxResult());
    EXPECT_THAT(Effect().GetNumberOfChunks(mRandom.Below(2) == 0 ? nullptr : &number), IsAaxResult());
    AAX_CTypeID id = 0;
    EXPECT_THAT(Effect().GetChunkIDFromIndex(index, mRandom.Below(2) == 0 ? nullptr : &id), IsAaxResult());
    std::uint32_t size = 0;
    EXPECT_THAT(Effect().GetChunkSize(mRandom.Below(2) == 0 ? kProductCode : mRandom.Bits(),
                                      mRandom.Below(2) == 0 ? nullptr : &size),
                IsAaxResult());
    // Both chunk calls get a null chunk every time.
    EXPECT_THAT(Effect().GetChunk(kProductCode, nullptr), IsAaxResult());
    EXPECT_THAT(Effect().SetChunk(kProductCode, nullptr), IsAaxResult());
    EXPECT_THAT(Effect().CompareActiveChunk(nullptr, mRandom.Below(2) == 0 ? nullptr : &flag), IsAaxResult());
  }

  AaxEffectInstance& mInstance;
  HostileRandom mRandom;
};

class HostileAax : public LoadedAaxModule, public testing::WithParamInterface<std::uint32_t>
{
};

TEST_P(HostileAax, EveryAnswerIsDefinedAndTheOutputFinite)
{
  // Each run drives both components of the module, one after the other.
  for (int component : {0, 1})
  {
    SCOPED_TRACE(testing::Message() << "component " << component);
    std::unique_ptr<AaxEffectInstance> instance = MakeInstance(component);
    ASSERT_TRUE(instance->Valid());
    // Half the runs start by calling an instance the host never initialised.
    if (GetParam() % 2 == 0)
    {
      // Odd seeds skip this step, so the first calls reach an instance that was never initialised.
      EXPECT_EQ(instance->Initialize(), AAX_SUCCESS);
    }
    // The seed differs for each component, for example seed 3 gives 6 and 7.
    HostileAaxHost host(*instance, GetParam() * 2 + static_cast<std::uint32_t>(component));
    // Each of the two components gets half the calls, so the whole test makes kHostileCallsPerRun
    // calls.
    host.Run(kHostileCallsPerRun / 2);
  }
}

TEST_F(LoadedAaxModule, ExportsAnswerNullPlacesAndRepeatedCalls)
{
  // The exported entry points must reject null places for their answers without crashing.
  EXPECT_NE(Exports().ACFRegisterPlugin(&mHost, nullptr), ACF_OK);
  EXPECT_NE(Exports().ACFGetSDKVersion(nullptr), ACF_OK);
  // The factory pointer starts pointing at itself, so the check below shows that the export
  // actually sets it to null.
  void* factory = &factory;
  EXPECT_EQ(Exports().ACFGetClassFactory(&mHost, acfCLSID{}, acfIID{}, &factory), AAX_ERROR_UNIMPLEMENTED);
  EXPECT_EQ(factory, nullptr);
  EXPECT_EQ(Register(), ACF_OK);
  // Registering a second time must succeed again.
  EXPECT_EQ(Register(), ACF_OK);
  EXPECT_EQ(Exports().ACFStartup(&mHost), ACF_OK);
  EXPECT_EQ(Exports().ACFShutdown(&mHost), ACF_OK);
  // Shutting down twice, and starting up with a null host, must both succeed.
  EXPECT_EQ(Exports().ACFShutdown(&mHost), ACF_OK);
  EXPECT_EQ(Exports().ACFStartup(nullptr), ACF_OK);
  EXPECT_EQ(Exports().ACFStartup(&mHost), ACF_OK);
}

// Each seed runs the whole hostile sequence for both components.
INSTANTIATE_TEST_SUITE_P(Seeds, HostileAax, testing::Values(1u, 2u, 3u, 4u));
} // namespace
