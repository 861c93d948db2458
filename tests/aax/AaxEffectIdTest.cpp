// The AAX effect identifier against the VST3 factory: both deliverables name the
// maker by one web address.
#include "tests/aax/LoadedAaxModule.h"
#include "tools/vst3host/Vst3Module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The host of a web address, its labels reversed: https://a.b.example/x gives
// example.b.a.
std::string ReversedDomain(const std::string& url)
{
  // The scheme is optional; without "://" the host starts at the beginning of the string.
  const std::size_t scheme = url.find("://");
  const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  // The host ends at the first of "/:?#", so a port or path is cut off. With none of them, npos
  // minus start makes substr take the rest of the string.
  const std::string host = url.substr(start, url.find_first_of("/:?#", start) - start);
  std::vector<std::string> labels;
  // When find returns npos, the last label takes the rest of the host and the loop then ends.
  // "a.b.example" yields three labels.
  for (std::size_t from = 0, dot = 0; dot != std::string::npos; from = dot + 1)
  {
    dot = host.find('.', from);
    labels.push_back(host.substr(from, dot - from));
  }
  std::string reversed;
  for (auto label = labels.rbegin(); label != labels.rend(); ++label)
    reversed += (reversed.empty() ? "" : ".") + *label;
  return reversed;
}

using AaxEffectId = LoadedAaxModule;
} // namespace

TEST_F(AaxEffectId, IsTheVst3FactorysWebDomainReversedThenAaxAndTheEffectName)
{
  std::string error;
  auto vst3 = vst3host::Vst3Module::Load(MORVANTE_VST3_BUNDLE, &error);
  ASSERT_TRUE(vst3) << error;
  Steinberg::PFactoryInfo factory{};
  ASSERT_EQ(vst3->factory()->getFactoryInfo(&factory), Steinberg::kResultOk);
  Steinberg::PClassInfo effect{};
  ASSERT_EQ(vst3->factory()->getClassInfo(0, &effect), Steinberg::kResultOk);

  ASSERT_EQ(Register(), ACF_OK);
  // Exactly one effect, so index 0 is the one the identifier belongs to.
  ASSERT_EQ(mHost.Collection().Effects().size(), 1u);
  // strnlen bounds the name by its array, since the fixed-size field need not end in a null.
  EXPECT_EQ(mHost.Collection().Effects()[0].first,
            ReversedDomain(factory.url) + ".aax." + std::string(effect.name, strnlen(effect.name, sizeof effect.name)));
}
