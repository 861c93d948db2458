/*
 * Runs the host against the probe module. The tests cover module entry and exit through the
 * probe's exported counter, a shared factory, and the error for a bad path. A full session
 * processes at both sample sizes, flushes, deactivates, round-trips its state and returns every
 * host reference on close. One more test renders a signal in short blocks.
 */
#include "tools/vst3host/ParameterChanges.h"
#include "tools/vst3host/PluginSession.h"
#include "tools/vst3host/RenderSignal.h"

#include <gtest/gtest.h>

using namespace vst3host;

namespace
{
using CounterFunction = int (*)();

// Calls the probe's exported counter. It gives -1 when the symbol cannot be found, as after
// unloading.
int ModuleCounter(const Vst3Module& module)
{
  const auto counter = reinterpret_cast<CounterFunction>(module.symbol("ProbeModuleCounter"));
  return counter != nullptr ? counter() : -1;
}

// Uses EXPECT because the helper returns a value; callers ASSERT on the result.
std::shared_ptr<Vst3Module> LoadProbe()
{
  std::string error;
  auto module = Vst3Module::Load(VST3HOST_PROBE_BUNDLE, &error);
  EXPECT_TRUE(module) << error;
  return module;
}
} // namespace

TEST(Vst3Module, RunsTheModuleEntryOnLoadAndTheExitOnUnload)
{
  auto module = LoadProbe();
  ASSERT_TRUE(module);
  EXPECT_EQ(ModuleCounter(*module), 1);
  ASSERT_NE(module->factory(), nullptr);
  // Repeated calls give the same factory pointer.
  EXPECT_EQ(module->factory(), module->factory());
  EXPECT_TRUE(module->unload());
  // A second unload reports false, and symbols are gone afterwards.
  EXPECT_FALSE(module->unload());
  EXPECT_EQ(module->symbol("GetPluginFactory"), nullptr);
}

TEST(Vst3Module, ExplainsAPathWithoutAModule)
{
  std::string error;
  EXPECT_FALSE(Vst3Module::Load(std::string(VST3HOST_PROBE_BUNDLE) + ".missing", &error));
  EXPECT_FALSE(error.empty());
}

TEST(PluginSession, OpensProcessesAndGivesBackEveryHostReference)
{
  auto session = PluginSession::Open(LoadProbe(), "MORVANTE Test Host", nullptr);
  ASSERT_TRUE(session);
  EXPECT_GT(session->host().references(), 0);
  EXPECT_GT(session->handler().references(), 0);
  ASSERT_EQ(session->parameterInfos().size(), 1u);
  EXPECT_EQ(ToAscii(session->parameterInfos()[0].title), "Gain");

  // Each pass deactivates at its end so that start can set up the next sample size in the same
  // session.
  for (const int32 sampleSize : {Vst::kSample32, Vst::kSample64})
  {
    ASSERT_EQ(session->start(sampleSize, 64, 48000.0), kResultOk);
    ProcessBuffers buffers(sampleSize, 2, 2, 64);
    const double input[3] = {0.5, -0.25, 1.0};
    buffers.setInput(0, input, 3);
    buffers.setInput(1, input, 3);
    ParameterChanges changes;
    changes.add(0, 0, 0.1);
    changes.add(0, 2, 0.75); // the probe applies the last point: a factor of 1.5
    ASSERT_EQ(session->process(buffers.data(3, &changes)), kResultOk);
    // With a factor of 1.5: 0.5 gives 0.75 on channel 1, -0.25 gives -0.375 and 1.0 gives 1.5 on
    // channel 0.
    EXPECT_EQ(buffers.output(1, 0), 0.75);
    EXPECT_EQ(buffers.output(0, 1), -0.375);
    EXPECT_EQ(buffers.output(0, 2), 1.5);
    // A call with no samples and no changes must still succeed.
    Vst::ProcessData flush = ParameterFlushData(sampleSize, nullptr);
    EXPECT_EQ(session->process(flush), kResultOk);
    session->setProcessing(false);
    ASSERT_EQ(session->setActive(false), kResultOk);
  }

  const auto state = session->componentState();
  ASSERT_TRUE(state);
  // The probe's state is one double, 8 bytes.
  EXPECT_EQ(state->size(), 8u);
  MemoryStream stream(*state);
  EXPECT_EQ(session->setComponentState(&stream), kResultOk);

  session->close();
  // Closing must release every reference the plug-in took on the host and handler objects.
  EXPECT_EQ(session->host().references(), 0);
  EXPECT_EQ(session->handler().references(), 0);
}

TEST(RenderSignal, RendersEveryBlockOfTheSignal)
{
  auto session = PluginSession::Open(LoadProbe(), "MORVANTE Test Host", nullptr);
  ASSERT_TRUE(session);
  StereoSignal input;
  input.mSampleRate = 44100.0;
  for (int i = 0; i < 1000; ++i)
  {
    input.mLeft.push_back(i / 1000.0);
    input.mRight.push_back(-i / 1000.0);
  }
  RenderSettings settings;
  settings.blockSize = 300; // the last block is short
  settings.symbolicSampleSize = Vst::kSample64;
  // A normalised 0.25 gives the probe a factor of 0.5. The 1000 samples arrive in blocks of 300,
  // 300, 300 and 100.
  settings.parameters = {{0, 0.25}};
  std::string error;
  const auto output = RenderSignal(*session, input, settings, &error);
  ASSERT_TRUE(output) << error;
  ASSERT_EQ(output->mLeft.size(), 1000u);
  EXPECT_EQ(output->mSampleRate, 44100.0);
  for (std::size_t i = 0; i < 1000; ++i)
  {
    ASSERT_EQ(output->mLeft[i], 0.5 * input.mLeft[i]) << i;
    ASSERT_EQ(output->mRight[i], 0.5 * input.mRight[i]) << i;
  }
}
