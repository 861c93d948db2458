// Texts to values, on arbitrary texts: IParam::TextToValue gives a finite value in
// the parameter's range ("Bypass" 0 or 1), and its display text reads back to the
// value within the display's rounding; the VST3 controller's text conversions
// answer a 0..1 value for every text and a text for every 0..1 form, the
// arbitrary ones (not-a-number, out of range) included.
#include "tests/fuzz/PluginInvariants.h"
#include "tests/fuzz/Vst3Instance.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace
{
using namespace Steinberg;

// The parsed value must be finite, in range and, for stepped parameters, already on a step; its
// display text must parse back within half a unit of the last shown digit, e.g. 0.005 at precision
// 2, with 1e-9 relative slack.
void CheckTextToValue(const iplug::IParam& param, const char* text)
{
  const double value = param.TextToValue(text);
  FUZZ_CHECK(std::isfinite(value));
  FUZZ_CHECK(value >= param.Min() && value <= param.Max());
  if (param.GetFlags() & iplug::IParam::kParamSnapsToStep)
    FUZZ_CHECK(value == param.ClampToRange(value));

  char display[iplug::IParam::kMaxDisplayTextLength];
  param.DisplayText(value, false, display);
  // The display text must end inside its buffer.
  FUZZ_CHECK(std::strlen(display) < sizeof display);
  const double shown = param.TextToValue(display);
  const double rounding = 0.5 * std::pow(10.0, -param.DisplayPrecision());
  FUZZ_CHECK(std::fabs(shown - value) <= rounding * (1.0 + 1e-9));
}

// Pairs bytes little-endian into UTF-16 units, drops an odd trailing byte and keeps at most 127
// units so a String128 keeps its terminator.
std::u16string Wide(const std::string& bytes)
{
  std::u16string wide;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    wide += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  return wide.substr(0, 127);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  // Never reset: conversions are not meant to change state, and the final parameter check confirms
  // they left every value valid.
  static Vst3Instance instance;
  MORVANTE& plugin = instance.Plugin();
  Vst::IEditController* controller = instance.Controller();

  FuzzedDataProvider input(data, size);
  // Any finite value, half the time scaled by 1e-300 to reach tiny and subnormal magnitudes.
  const double normalized = input.ConsumeFloatingPoint<double>() * (input.ConsumeBool() ? 1.0 : 1e-300);
  const bool wideText = input.ConsumeBool();
  const std::string text = input.ConsumeRemainingBytesAsString();

  Vst::String128 wide{};
  const std::u16string converted = wideText ? Wide(text) : std::u16string(text.begin(), text.end()).substr(0, 127);
  // The zero-filled buffer terminates the at most 127 copied units.
  std::copy(converted.begin(), converted.end(), wide);

  for (int i = 0; i < kNumParams; ++i)
  {
    CheckTextToValue(*plugin.ParamAt(i), text.c_str());

    const auto id = static_cast<Vst::ParamID>(i);
    Vst::ParamValue fromText = -1.0;
    // Every parameter must accept any text and answer a value in 0..1.
    FUZZ_CHECK(controller->getParamValueByString(id, wide, &fromText) == kResultOk);
    FUZZ_CHECK(fromText >= 0.0 && fromText <= 1.0);

    Vst::String128 shown{};
    FUZZ_CHECK(controller->getParamStringByValue(id, normalized, shown) == kResultOk);
    // The text produced must terminate within the 128 units.
    FUZZ_CHECK(std::char_traits<char16_t>::length(reinterpret_cast<const char16_t*>(shown)) < 128);
    Vst::ParamValue back = -1.0;
    FUZZ_CHECK(controller->getParamValueByString(id, shown, &back) == kResultOk);
    FUZZ_CHECK(back >= 0.0 && back <= 1.0);
  }
  // For these identifiers refusal is allowed, but an accepted text must still map into 0..1.
  for (const Vst::ParamID id : {static_cast<Vst::ParamID>(iplug::kHostBypassParameterId), Vst::ParamID{7}})
  {
    Vst::ParamValue fromText = -1.0;
    const tresult answer = controller->getParamValueByString(id, wide, &fromText);
    FUZZ_CHECK(answer == kResultOk || answer == kResultFalse);
    if (answer == kResultOk)
      FUZZ_CHECK(fromText >= 0.0 && fromText <= 1.0);
    Vst::String128 shown{};
    const tresult shownAnswer = controller->getParamStringByValue(id, normalized, shown);
    FUZZ_CHECK(shownAnswer == kResultOk || shownAnswer == kResultFalse);
  }
  CheckParameters(plugin);
  return 0;
}
