// The VST3 component-state restore through a host stream whose reads deliver
// arbitrary bytes in arbitrary pieces, fail, or misreport their counts, in an
// ordinary host and in WaveLab (which keeps failed pieces). The restore answers ok
// or false, leaves every parameter valid, and on ok the controller shows the
// values; the state saved afterwards restores the same values elsewhere.
#include "tests/fuzz/PluginInvariants.h"
#include "tests/fuzz/Vst3Instance.h"
#include "tools/vst3host/MemoryStream.h"

#include <algorithm>
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

namespace
{
using namespace Steinberg;

class FuzzedStream final : public vst3host::HostObject<IBStream>
{
public:
  explicit FuzzedStream(FuzzedDataProvider& input)
    : mInput(input)
  {
  }

  tresult PLUGIN_API read(void* buffer, int32 numBytes, int32* numBytesRead) override
  {
    if (!buffer || numBytes < 0)
      return kInvalidArgument;
    const int mode = mInput.ConsumeIntegralInRange(0, 9);
    const std::vector<std::uint8_t> bytes =
      mInput.ConsumeBytes<std::uint8_t>(mInput.ConsumeIntegralInRange<int32>(0, numBytes));
    std::copy(bytes.begin(), bytes.end(), static_cast<std::uint8_t*>(buffer));
    int32 reported = static_cast<int32>(bytes.size());
    if (mode == 9) // a count that is not what was delivered; the bytes it claims are there
    {
      reported = mInput.ConsumeIntegral<int32>();
      if (reported > static_cast<int32>(bytes.size()))
        std::fill(static_cast<std::uint8_t*>(buffer) + bytes.size(),
                  static_cast<std::uint8_t*>(buffer) + std::min(reported, numBytes), 0);
    }
    if (numBytesRead)
      *numBytesRead = reported;
    return mode == 7 || mode == 8 ? kResultFalse : kResultOk;
  }
  tresult PLUGIN_API write(void*, int32, int32*) override { return kResultFalse; }
  tresult PLUGIN_API seek(int64, int32, int64* result) override
  {
    if (result)
      *result = 0;
    return mInput.ConsumeIntegralInRange(0, 3) == 0 ? kResultFalse : kResultOk;
  }
  tresult PLUGIN_API tell(int64* pos) override
  {
    if (pos)
      *pos = 0;
    return kResultOk;
  }

private:
  FuzzedDataProvider& mInput;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider input(data, size);
  static Vst3Instance ordinaryHost("Fuzz Host");
  static Vst3Instance waveLab("WaveLab Pro");
  static Vst3Instance copy;
  Vst3Instance& instance = input.ConsumeBool() ? waveLab : ordinaryHost;
  instance.Reset();
  copy.Reset();
  MORVANTE& plugin = instance.Plugin();

  FuzzedStream stream(input);
  const tresult result = instance.Component()->setState(&stream);
  FUZZ_CHECK(result == kResultOk || result == kResultFalse);
  FUZZ_CHECK(stream.references() == 0);
  CheckParameters(plugin);

  Vst::IEditController* controller = instance.Controller();
  for (int i = 0; i < kNumParams; ++i)
  {
    const double shown = controller->getParamNormalized(static_cast<Vst::ParamID>(i));
    FUZZ_CHECK(shown >= 0.0 && shown <= 1.0);
    if (result == kResultOk)
      FUZZ_CHECK(shown == plugin.ParamAt(i)->GetNormalized());
  }
  const double hostBypass = controller->getParamNormalized(iplug::kHostBypassParameterId);
  FUZZ_CHECK(hostBypass >= 0.0 && hostBypass <= 1.0);

  vst3host::MemoryStream saved;
  FUZZ_CHECK(instance.Component()->getState(&saved) == kResultOk);
  FUZZ_CHECK(saved.bytes().size() == MORVANTE::kStateSize + 4);
  vst3host::MemoryStream restored(saved.bytes());
  FUZZ_CHECK(copy.Component()->setState(&restored) == kResultOk);
  for (int i = 0; i < kNumParams; ++i)
    FUZZ_CHECK(SameBits(copy.Plugin().ParamAt(i)->CurrentValue(), plugin.ParamAt(i)->CurrentValue()));
  FUZZ_CHECK(copy.Component()->setState(nullptr) == kInvalidArgument);
  return 0;
}
