// LoadState on arbitrary bytes: answers 68 for a complete block and -1 otherwise,
// loads exactly the values that are there (limited to their ranges), keeps the
// others, and what it leaves saves and loads back bit for bit.
#include "effect/InstanceCreation.h"
#include "tests/fuzz/PluginInvariants.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace
{
// Construction is slow under the sanitizers: the target keeps two instances and
// resets them before each input (defaults, editor state zero), so an input still
// reproduces its run alone.
MORVANTE& ResetPlugin(int which)
{
  static std::unique_ptr<MORVANTE> plugins[2];
  std::unique_ptr<MORVANTE>& plugin = plugins[which];
  if (!plugin)
  {
    plugin.reset(CreatePluginInstance({}));
    plugin->Initialize();
  }
  iplug::IStateBuffer defaults;
  defaults.Put(std::int32_t{0});
  defaults.Put(std::int32_t{0});
  defaults.Put(0.0f);
  for (int i = 0; i < kNumParams; ++i)
    defaults.Put(plugin->ParamAt(i)->Default());
  plugin->LoadState(defaults, 0);
  return *plugin;
}

template <typename T> T ReadAt(const std::uint8_t* data, std::size_t offset)
{
  T value;
  std::memcpy(&value, data + offset, sizeof value);
  return value;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  MORVANTE* plugin = &ResetPlugin(0);
  double before[kNumParams];
  for (int i = 0; i < kNumParams; ++i)
    before[i] = plugin->ParamAt(i)->CurrentValue();

  iplug::IStateBuffer buffer;
  buffer.PutBytes(data, size);
  const int answer = plugin->LoadState(buffer, 0);
  FUZZ_CHECK(answer == (size >= MORVANTE::kStateSize ? MORVANTE::kStateSize : -1));

  const std::size_t loaded = size < 12 ? 0 : std::min<std::size_t>(kNumParams, (size - 12) / 8);
  for (int i = 0; i < kNumParams; ++i)
  {
    const iplug::IParam& param = *plugin->ParamAt(i);
    double expected = before[i];
    if (static_cast<std::size_t>(i) < loaded)
    {
      const double stored = ReadAt<double>(data, 12 + 8 * static_cast<std::size_t>(i));
      if (!std::isnan(stored))
        expected = param.ClampToRange(stored);
    }
    FUZZ_CHECK(SameBits(param.CurrentValue(), expected));
  }
  CheckParameters(*plugin);

  const auto editor = plugin->RememberedEditorState();
  FUZZ_CHECK(editor.mWidth == (size >= 4 ? ReadAt<std::int32_t>(data, 0) : 0));
  FUZZ_CHECK(editor.mHeight == (size >= 8 ? ReadAt<std::int32_t>(data, 4) : 0));
  const float storedScale = size >= 12 ? ReadAt<float>(data, 8) : 0.0f;
  FUZZ_CHECK(SameBits(editor.mScale, std::isnan(storedScale) ? 0.0f : storedScale));

  iplug::IStateBuffer saved;
  FUZZ_CHECK(plugin->SaveState(saved));
  FUZZ_CHECK(saved.Size() == MORVANTE::kStateSize);
  MORVANTE* copy = &ResetPlugin(1);
  FUZZ_CHECK(copy->LoadState(saved, 0) == MORVANTE::kStateSize);
  for (int i = 0; i < kNumParams; ++i)
    FUZZ_CHECK(SameBits(copy->ParamAt(i)->CurrentValue(), plugin->ParamAt(i)->CurrentValue()));
  const auto copied = copy->RememberedEditorState();
  FUZZ_CHECK(copied.mWidth == editor.mWidth && copied.mHeight == editor.mHeight && copied.mScale == editor.mScale);
  return 0;
}
