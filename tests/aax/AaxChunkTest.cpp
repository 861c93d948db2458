/*
 * Tests the plug-in's single state chunk through a loaded AAX module. The record is 68 bytes: 12
 * bytes of editor state, then seven doubles at byte 12 + 8 * i. Each double holds the parameter
 * with identifier i + 1, not normalised. The fixture makes one initialised instance per test, and
 * TakeChunk, Compare and PutValue read, compare and patch records. The tests cover the chunk
 * listing, what is saved, and what a restore loads and reports to the host. They also cover how
 * comparison treats editor bytes, short records and near-equal values.
 */
#include "aaxsdk/AAX_Errors.h"
#include "tests/aax/LoadedAaxModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace
{
using testing::ElementsAre;

constexpr AAX_CTypeID kProductCode = 0x4D565431; // 'MVT1'

class AaxChunk : public LoadedAaxModule
{
protected:
  void SetUp() override
  {
    // The module must be loaded before an instance can be made.
    LoadedAaxModule::SetUp();
    mInstance = MakeInitializedInstance(1);
  }
  void TearDown() override
  {
    // The instance is released before the base fixture tears the module down.
    mInstance.reset();
    LoadedAaxModule::TearDown();
  }

  std::vector<std::uint8_t> TakeChunk()
  {
    // Preset to an error, so a GetChunk that never writes the result fails the check.
    AAX_Result result = AAX_ERROR_UNKNOWN_EXCEPTION;
    std::vector<std::uint8_t> data = mInstance->GetChunk(kProductCode, &result);
    EXPECT_EQ(result, AAX_SUCCESS);
    return data;
  }
  bool Compare(const std::vector<std::uint8_t>& data, std::int32_t statedSize, AAX_CTypeID chunkId = kProductCode)
  {
    // Starts false, so a call that never writes it reads as unequal.
    bool isEqual = false;
    EXPECT_EQ(mInstance->CompareChunk(chunkId, data, statedSize, &isEqual), AAX_SUCCESS);
    return isEqual;
  }
  static void PutValue(std::vector<std::uint8_t>& data, int paramIdx, double value)
  {
    // There is no bounds check, and the value is written in native byte order. Index 6 writes
    // bytes 60 to 67, the last of a 68-byte record.
    std::memcpy(data.data() + 12 + 8 * paramIdx, &value, sizeof(value));
  }

  std::unique_ptr<AaxEffectInstance> mInstance;
};

TEST_F(AaxChunk, OneChunkUnderTheProductCode)
{
  AAX_IEffectParameters& effect = mInstance->Effect();
  std::int32_t count = 0;
  EXPECT_EQ(effect.GetNumberOfChunks(&count), AAX_SUCCESS);
  EXPECT_EQ(count, 1);
  // Both outputs start non-zero, so the checks show that a failed lookup clears them to 0.
  AAX_CTypeID id = 1;
  EXPECT_EQ(effect.GetChunkIDFromIndex(0, &id), AAX_SUCCESS);
  EXPECT_EQ(id, kProductCode);
  EXPECT_EQ(effect.GetChunkIDFromIndex(1, &id), AAX_ERROR_INVALID_CHUNK_INDEX);
  EXPECT_EQ(id, 0u);
  std::uint32_t size = 1;
  EXPECT_EQ(effect.GetChunkSize(kProductCode, &size), AAX_SUCCESS);
  EXPECT_EQ(size, 68u);
  EXPECT_EQ(effect.GetChunkSize(kProductCode + 1, &size), AAX_ERROR_INVALID_CHUNK_ID);
  EXPECT_EQ(size, 0u);
  AAX_Result result = AAX_SUCCESS;
  mInstance->GetChunk(kProductCode + 1, &result);
  EXPECT_EQ(result, AAX_ERROR_INVALID_CHUNK_ID);
  EXPECT_EQ(mInstance->SetChunk(kProductCode + 1, TakeChunk(), 68), AAX_ERROR_INVALID_CHUNK_ID);
}

TEST_F(AaxChunk, HoldsTheEditorStateThenTheSevenValues)
{
  // Normalised 0.75 on "6" is stored as 12.0 decibels; "7" is untouched and holds 1.0.
  mInstance->Effect().UpdateParameterNormalizedValue("6", 0.75);
  const std::vector<std::uint8_t> data = TakeChunk();
  ASSERT_EQ(data.size(), 68u);
  EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.begin() + 12), std::vector<std::uint8_t>(12, 0));
  double volume = 0.0;
  std::memcpy(&volume, data.data() + 12 + 8 * 5, sizeof(volume));
  EXPECT_EQ(volume, 12.0);
  double bypass = 0.0;
  std::memcpy(&bypass, data.data() + 12 + 8 * 6, sizeof(bypass));
  EXPECT_EQ(bypass, 1.0);
}

TEST_F(AaxChunk, RestoreSetsTheParametersAndTellsTheHost)
{
  std::vector<std::uint8_t> data = TakeChunk();
  // Stored 25.0 on "1" reads back as normalised 0.25.
  PutValue(data, 0, 25.0);
  PutValue(data, 5, 30.0); // beyond the range: limited to +24 dB
  PutValue(data, 6, 0.7);  // rounded to the step: 1
  std::int32_t changesBefore = 0;
  // Counting before the restore lets the test check that the whole restore raises exactly one
  // change, not one per parameter.
  mInstance->Effect().GetNumberOfChanges(&changesBefore);
  EXPECT_EQ(mInstance->SetChunk(kProductCode, data, 68), AAX_SUCCESS);
  EXPECT_EQ(mInstance->NormalizedValue("1"), 0.25);
  EXPECT_EQ(mInstance->ValueString("6"), "24.00dB");
  EXPECT_EQ(mInstance->ValueString("7"), "1");
  std::int32_t changes = 0;
  mInstance->Effect().GetNumberOfChanges(&changes);
  EXPECT_EQ(changes, changesBefore + 1);

  // All seven parameters are sent to the host as SetValue requests in identifier order, including
  // those left at their defaults.
  std::vector<std::string> identifiers;
  for (const RecordingAutomation::Request& request : mInstance->Host().Automation().Requests())
    if (request.mKind == RecordingAutomation::Kind::SetValue)
      identifiers.push_back(request.mIdentifier);
  EXPECT_THAT(identifiers, ElementsAre("1", "2", "3", "4", "5", "6", "7"));
}

TEST_F(AaxChunk, ShortOrGarbageRecordsLoadWhatIsThereAndNeverMore)
{
  // "2" is moved first, so a load of the 80.0 written below would show.
  mInstance->Effect().UpdateParameterNormalizedValue("2", 0.5);
  std::vector<std::uint8_t> data = TakeChunk();
  PutValue(data, 0, 40.0);
  PutValue(data, 1, 80.0);
  // The size field says 20: the editor state and "Gain Intensity" only.
  EXPECT_EQ(mInstance->SetChunk(kProductCode, data, 20), AAX_SUCCESS);
  EXPECT_EQ(mInstance->NormalizedValue("1"), 0.4);
  EXPECT_EQ(mInstance->NormalizedValue("2"), 0.5);

  // Stated sizes of zero, below zero and shorter than the 12-byte editor state leave "1" at 0.4,
  // even though every byte is changed.
  for (std::int32_t statedSize : {0, -5, 7})
  {
    EXPECT_EQ(mInstance->SetChunk(kProductCode, std::vector<std::uint8_t>(68, 0xFF), statedSize), AAX_SUCCESS);
    EXPECT_EQ(mInstance->NormalizedValue("1"), 0.4);
  }
  // A value that is not a number is refused; the others load.
  std::vector<std::uint8_t> garbage = TakeChunk();
  // A NaN at index 0 is refused, while index 2 ("3") still loads 10.0 as 0.1.
  PutValue(garbage, 0, std::numeric_limits<double>::quiet_NaN());
  PutValue(garbage, 2, 10.0);
  EXPECT_EQ(mInstance->SetChunk(kProductCode, garbage, 68), AAX_SUCCESS);
  EXPECT_EQ(mInstance->NormalizedValue("1"), 0.4);
  EXPECT_EQ(mInstance->NormalizedValue("3"), 0.1);
}

TEST_F(AaxChunk, ComparisonLooksAtTheParameterValuesOnly)
{
  std::vector<std::uint8_t> data = TakeChunk();
  EXPECT_TRUE(Compare(data, 68));

  std::vector<std::uint8_t> otherEditor = data;
  // Bytes 0 and 9 lie inside the 12-byte editor state, so changing them leaves the record equal.
  otherEditor[0] = 0x20;
  otherEditor[9] = 0x3F;
  EXPECT_TRUE(Compare(otherEditor, 68));
  // A chunk ID other than the product code reports equal, whatever the data holds.
  EXPECT_TRUE(Compare(std::vector<std::uint8_t>(68, 0xFF), 68, kProductCode + 1));

  std::vector<std::uint8_t> moved = data;
  // Changing one stored value makes the record differ.
  PutValue(moved, 3, 1.0);
  EXPECT_FALSE(Compare(moved, 68));
  std::vector<std::uint8_t> notANumber = data;
  PutValue(notANumber, 6, std::numeric_limits<double>::quiet_NaN());
  // A NaN never equals the current value.
  EXPECT_FALSE(Compare(notANumber, 68));
  // A record too short for all seven values is not the active state.
  EXPECT_FALSE(Compare(data, 60));
  // A negative stated size is refused as well.
  EXPECT_FALSE(Compare(data, -1));

  mInstance->Effect().UpdateParameterNormalizedValue("4", 0.5);
  // Changing a parameter after taking the record makes that record differ; a freshly taken one
  // matches again.
  EXPECT_FALSE(Compare(data, 68));
  EXPECT_TRUE(Compare(TakeChunk(), 68));
}

// A stored value equals the current one when the two, each taken to single precision,
// differ by less than 1e-5.
struct ToleranceCase
{
  // Serves as the printed name and as the instance suffix in the test name.
  const char* mName;
  const char* mIdentifier; // the parameter compared, set to `mNormalized` first
  double mNormalized;
  double mStored;
  bool mEqual;
};

// Lets googletest print a case by its name rather than its raw bytes.
void PrintTo(const ToleranceCase& tolerance, std::ostream* stream) { *stream << tolerance.mName; }

// Each case sets one parameter, stores a nearby value and expects equal or not; 5e-6 falls inside
// the tolerance and 3e-5 outside it. Normalised 0.0 and 1.0 on "1" correspond to stored 0 and 100.
const ToleranceCase kToleranceCases[] = {
  {"FiveMillionthsAbove", "1", 0.0, 5e-6, true},
  {"FiveMillionthsBelow", "1", 0.0, -5e-6, true},
  {"ThirtyMillionthsAbove", "1", 0.0, 3e-5, false},
  {"ThirtyMillionthsBelow", "1", 0.0, -3e-5, false},
  // The tolerance itself is not below the tolerance.
  {"ExactlyTheTolerance", "1", 0.0, static_cast<double>(1e-5f), false},
  {"FiveMillionthsAboveTwelveDecibels", "6", 0.75, 12.0 + 5e-6, true},
  {"ThirtyMillionthsBelowTwelveDecibels", "6", 0.75, 12.0 - 3e-5, false},
  // 1.1e-5 apart in double precision, but the nearest single-precision value to
  // 100.000011 lies 7.6e-6 above 100.
  {"SinglePrecisionRoundsIntoTheTolerance", "1", 1.0, 100.0 + 1.1e-5, true},
};

class AaxChunkTolerance : public AaxChunk, public testing::WithParamInterface<ToleranceCase>
{
};

TEST_P(AaxChunkTolerance, ComparesEachValueToSinglePrecision)
{
  const ToleranceCase& tolerance = GetParam();
  ASSERT_EQ(mInstance->Effect().UpdateParameterNormalizedValue(tolerance.mIdentifier, tolerance.mNormalized),
            AAX_SUCCESS);
  // A record of the host's own: an editor state of its choosing, the parameters at
  // their defaults, and the one compared.
  std::vector<std::uint8_t> data(68, 0);
  // An arbitrary editor byte, showing that it plays no part in the comparison.
  data[0] = 0x40;
  // The stored defaults: six zeros and 1.0 for "7", matching the saved chunk checked earlier.
  const double defaults[] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
  for (int i = 0; i < 7; ++i)
    PutValue(data, i, defaults[i]);
  // Identifier "6" maps to value index 5.
  PutValue(data, std::stoi(tolerance.mIdentifier) - 1, tolerance.mStored);
  EXPECT_EQ(Compare(data, 68), tolerance.mEqual);
}

// Names each instance after mName, for example
// Cases/AaxChunkTolerance.ComparesEachValueToSinglePrecision/ExactlyTheTolerance.
INSTANTIATE_TEST_SUITE_P(Cases, AaxChunkTolerance, testing::ValuesIn(kToleranceCases),
                         [](const auto& info) { return std::string(info.param.mName); });
} // namespace
