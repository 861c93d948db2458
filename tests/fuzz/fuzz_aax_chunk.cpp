// The AAX chunk restore and comparison on arbitrary records: any identifier, any
// size field up to the data the record holds (negative ones included), any bytes.
// Restore answers 0 or the wrong-identifier code and changes nothing for a wrong
// identifier; comparison answers 0; every parameter stays valid and the host's AAX
// parameters follow it; a chunk taken afterwards compares equal.
#include "aaxsdk/AAX_IAutomationDelegate.h"
#include "aaxsdk/AAX_SPlugInChunk.h"
#include "effect/InstanceCreation.h"
#include "tests/aaxhost/AaxTestHost.h"
#include "tests/fuzz/PluginInvariants.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace
{
constexpr AAX_CTypeID kProductCode = 0x4D565431; // 'MVT1'

// A record with room for `dataSize` bytes after the header, as 8-byte words so the
// header's fields are aligned.
std::vector<std::uint64_t> MakeRecord(std::size_t dataSize)
{
  return std::vector<std::uint64_t>((AAX_cPlugInChunkHeaderSize + dataSize) / sizeof(std::uint64_t) + 1, 0);
}

AAX_SPlugInChunk* AsChunk(std::vector<std::uint64_t>& record)
{
  return reinterpret_cast<AAX_SPlugInChunk*>(record.data());
}

// An initialised instance. Construction is slow under the sanitizers, so the target
// keeps one and resets it before each input, which then reproduces its run alone.
class AaxInstance
{
public:
  AaxInstance()
    : mPlugin(CreatePluginInstance({}))
  {
    // The test host's automation records every request; over millions of inputs
    // the record would fill the memory. This host offers none.
    mHost.Withhold(AAX_IID_IAutomationDelegate);
    FUZZ_CHECK(Effect().Initialize(&mHost) == AAX_SUCCESS);
    std::uint32_t size = 0;
    Effect().GetChunkSize(kProductCode, &size);
    mInitialChunk = MakeRecord(size);
    Effect().GetChunk(kProductCode, AsChunk(mInitialChunk));
  }
  ~AaxInstance()
  {
    Effect().Uninitialize();
    Effect().Release();
  }
  AaxInstance(const AaxInstance&) = delete;
  AaxInstance& operator=(const AaxInstance&) = delete;

  void Reset() { Effect().SetChunk(kProductCode, AsChunk(mInitialChunk)); }
  MORVANTE& Plugin() { return *mPlugin; }
  AAX_IEffectParameters& Effect() { return *mPlugin; }

private:
  AaxTestHost mHost;
  MORVANTE* mPlugin;
  std::vector<std::uint64_t> mInitialChunk;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider input(data, size);
  const AAX_CTypeID chunkId =
    input.ConsumeIntegralInRange(0, 7) != 0 ? kProductCode : input.ConsumeIntegral<AAX_CTypeID>();
  const int sizeChoice = input.ConsumeIntegralInRange(0, 7);
  const std::int32_t wildSize = input.ConsumeIntegral<std::int32_t>();
  const std::vector<std::uint8_t> bytes = input.ConsumeRemainingBytes<std::uint8_t>();
  const auto held = static_cast<std::int32_t>(bytes.size());
  const std::int32_t statedSize = sizeChoice != 0 ? held : std::min(wildSize, held);

  std::vector<std::uint64_t> record = MakeRecord(bytes.size());
  AsChunk(record)->fSize = statedSize;
  AsChunk(record)->fChunkID = chunkId;
  std::copy(bytes.begin(), bytes.end(), AsChunk(record)->fData);

  static AaxInstance instance;
  instance.Reset();
  MORVANTE& plugin = instance.Plugin();
  AAX_IEffectParameters& effect = instance.Effect();

  bool isEqual = false;
  FUZZ_CHECK(effect.CompareActiveChunk(AsChunk(record), &isEqual) == AAX_SUCCESS);

  double before[kNumParams];
  for (int i = 0; i < kNumParams; ++i)
    before[i] = plugin.ParamAt(i)->CurrentValue();
  const AAX_Result restored = effect.SetChunk(chunkId, AsChunk(record));
  FUZZ_CHECK(restored == (chunkId == kProductCode ? AAX_SUCCESS : AAX_ERROR_INVALID_CHUNK_ID));
  if (restored != AAX_SUCCESS)
    for (int i = 0; i < kNumParams; ++i)
      FUZZ_CHECK(SameBits(plugin.ParamAt(i)->CurrentValue(), before[i]));
  CheckParameters(plugin);
  for (int i = 0; i < kNumParams; ++i)
  {
    double shown = -1.0;
    FUZZ_CHECK(effect.GetParameterNormalizedValue(std::to_string(i + 1).c_str(), &shown) == AAX_SUCCESS);
    FUZZ_CHECK(std::fabs(shown - plugin.ParamAt(i)->GetNormalized()) < 1e-9);
  }

  std::uint32_t chunkSize = 0;
  FUZZ_CHECK(effect.GetChunkSize(kProductCode, &chunkSize) == AAX_SUCCESS);
  FUZZ_CHECK(chunkSize == MORVANTE::kStateSize);
  std::vector<std::uint64_t> taken = MakeRecord(chunkSize);
  AsChunk(taken)->fChunkID = kProductCode;
  FUZZ_CHECK(effect.GetChunk(kProductCode, AsChunk(taken)) == AAX_SUCCESS);
  FUZZ_CHECK(AsChunk(taken)->fSize == MORVANTE::kStateSize);
  FUZZ_CHECK(effect.CompareActiveChunk(AsChunk(taken), &isEqual) == AAX_SUCCESS);
  FUZZ_CHECK(isEqual);
  return 0;
}
