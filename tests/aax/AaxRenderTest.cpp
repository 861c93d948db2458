#include "aaxsdk/AAX_Errors.h"
#include "effect/RandomTarget.h"
#include "tests/aax/LoadedAaxModule.h"
#include "tests/support/HostlessPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using Channels = AaxEffectInstance::Channels;

// The block processor as the hostless build runs it: the effect's own frame with
// two double channels. Mono runs as the AAX frame does: input channel 1 silent,
// output channel 1 dropped.
class BlockProcessorReference
{
public:
  // With the parameters the AAX instances of these tests get.
  explicit BlockProcessorReference(double sampleRate)
    : mPlugin(MakeInitializedPlugin(sampleRate))
  {
    SetNormalized(0, 0.7);
    SetNormalized(2, 0.4);
    SetNormalized(5, 0.6);
  }

  // As the host's normalised value reaches the parameter.
  void SetNormalized(std::int32_t paramIdx, double normalized)
  {
    mPlugin->SetParameterValue(paramIdx, mPlugin->ParamAt(paramIdx)->FromUnitRange(normalized));
  }
  void Reset() { mPlugin->ResetProcessing(); }

  Channels Process(const Channels& inputs, std::size_t outputChannels)
  {
    const std::size_t frames = inputs.front().size();
    std::vector<std::vector<double>> in(2, std::vector<double>(frames, 0.0));
    std::vector<std::vector<double>> out(2, std::vector<double>(frames, 0.0));
    for (std::size_t c = 0; c < inputs.size(); ++c)
      in[c].assign(inputs[c].begin(), inputs[c].end());
    double* inPointers[] = {in[0].data(), in[1].data()};
    double* outPointers[] = {out[0].data(), out[1].data()};
    mPlugin->ProcessBlock(inPointers, outPointers, static_cast<std::int32_t>(frames));
    Channels outputs(outputChannels);
    for (std::size_t c = 0; c < outputChannels; ++c)
      for (double sample : out[c])
        outputs[c].push_back(static_cast<float>(sample));
    return outputs;
  }

private:
  std::unique_ptr<MORVANTE> mPlugin;
};

Channels TestSignal(std::size_t channels, std::size_t frames, std::size_t start)
{
  Channels signal(channels, std::vector<float>(frames));
  for (std::size_t c = 0; c < channels; ++c)
    for (std::size_t i = 0; i < frames; ++i)
    {
      const double t = static_cast<double>(start + i);
      signal[c][i] = static_cast<float>(0.5 * std::sin(0.013 * t * (c + 1)) * (i % 97 < 5 ? 1.0 : 0.3));
    }
  return signal;
}

struct RenderCase
{
  int mComponent;
  std::vector<std::size_t> mBlocks;
  // Where the AAX frame resets before a block: the block is longer than any before.
  std::vector<bool> mResets;
};

class AaxRender : public LoadedAaxModule, public testing::WithParamInterface<RenderCase>
{
protected:
  // Renders the blocks through the loaded module and the block processor. The
  // random modulation reads the wall clock in whole seconds, in the module and
  // here alike, so the two agree only when both ran within one second: a run that
  // straddled a second is repeated (often under wine, whose clock reads are slow).
  void RenderBoth(Channels& aax, Channels& reference)
  {
    for (int attempt = 0; attempt < 20; ++attempt)
    {
      const std::int64_t second = ReadSystemClockSeconds();
      aax.clear();
      reference.clear();
      RenderOnce(aax, reference);
      if (ReadSystemClockSeconds() == second)
        return;
    }
    FAIL() << "no run fitted into one wall-clock second";
  }

private:
  void RenderOnce(Channels& aax, Channels& reference)
  {
    const RenderCase& renderCase = GetParam();
    auto instance = MakeInstance(renderCase.mComponent);
    instance->Host().Controller().SetSampleRate(44100.0f);
    ASSERT_EQ(instance->Initialize(), AAX_SUCCESS);
    ASSERT_EQ(instance->Effect().UpdateParameterNormalizedValue("1", 0.7), AAX_SUCCESS);
    ASSERT_EQ(instance->Effect().UpdateParameterNormalizedValue("3", 0.4), AAX_SUCCESS);
    ASSERT_EQ(instance->Effect().UpdateParameterNormalizedValue("6", 0.6), AAX_SUCCESS);
    BlockProcessorReference blockProcessor(44100.0);

    const std::size_t channels = static_cast<std::size_t>(instance->InputChannels());
    aax.assign(channels, {});
    reference.assign(channels, {});
    std::size_t start = 0;
    for (std::size_t b = 0; b < renderCase.mBlocks.size(); ++b)
    {
      const Channels input = TestSignal(channels, renderCase.mBlocks[b], start);
      start += renderCase.mBlocks[b];
      if (renderCase.mResets[b])
        blockProcessor.Reset();
      const Channels fromAax = instance->Render(input);
      const Channels fromReference = blockProcessor.Process(input, channels);
      for (std::size_t c = 0; c < channels; ++c)
      {
        aax[c].insert(aax[c].end(), fromAax[c].begin(), fromAax[c].end());
        reference[c].insert(reference[c].end(), fromReference[c].begin(), fromReference[c].end());
      }
    }
  }
};

TEST_P(AaxRender, EqualsTheBlockProcessorSampleForSample)
{
  Channels aax;
  Channels reference;
  RenderBoth(aax, reference);
  ASSERT_EQ(aax.size(), reference.size());
  for (std::size_t c = 0; c < aax.size(); ++c)
  {
    ASSERT_EQ(aax[c].size(), reference[c].size());
    for (std::size_t i = 0; i < aax[c].size(); ++i)
      ASSERT_EQ(aax[c][i], reference[c][i]) << "channel " << c << " frame " << i;
  }
}

const RenderCase kRenderCases[] = {
  {0, {512, 512, 300}, {false, false, false}},
  {1, {512, 512, 300}, {false, false, false}},
  {1, {256, 1024, 700, 2048, 64}, {false, true, false, true, false}},
  {0, {1024, 512, 2048}, {true, false, true}},
};

INSTANTIATE_TEST_SUITE_P(Blocks, AaxRender, testing::ValuesIn(kRenderCases),
                         [](const auto& info)
                         {
                           std::string name = info.param.mComponent == 0 ? "Mono" : "Stereo";
                           for (std::size_t frames : info.param.mBlocks)
                             name.append("_").append(std::to_string(frames));
                           return name;
                         });
} // namespace
