#include "effect/Parameters.h"
#include "tests/support/HostlessPlugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

// One thread processes while others change parameters, edit from the "editor" and
// load and save state, as hosts do. Run under ThreadSanitizer this finds any data
// race; in every build the output must stay finite.
TEST(Concurrency, ProcessingWhileParametersAndStateChange)
{
  auto plugin = MakeInitializedPlugin();
  std::atomic<bool> stop{false};
  std::atomic<bool> finite{true};

  std::thread audio(
    [&]
    {
      std::vector<double> left(256), right(256);
      double* channels[] = {left.data(), right.data()};
      for (int block = 0; block < 400; ++block)
      {
        for (std::size_t i = 0; i < left.size(); ++i)
          left[i] = right[i] = std::sin(0.01 * static_cast<double>(block * 256 + static_cast<int>(i)));
        plugin->ProcessBlock(channels, channels, 256);
        for (std::size_t i = 0; i < left.size(); ++i)
          if (!std::isfinite(left[i]) || !std::isfinite(right[i]))
            finite = false;
      }
      stop = true;
    });
  std::thread host(
    [&]
    {
      for (int i = 0; !stop; ++i)
        plugin->SetParameterValue(i % kNumParams, (i * 37) % 101);
    });
  std::thread editor(
    [&]
    {
      for (int i = 0; !stop; ++i)
        plugin->ApplyEditorParamValue(i % kNumParams, (i % 11) / 10.0);
    });
  std::thread state(
    [&]
    {
      while (!stop)
      {
        iplug::IStateBuffer buffer;
        plugin->SaveState(buffer);
        plugin->LoadState(buffer, 0);
      }
    });
  audio.join();
  host.join();
  editor.join();
  state.join();
  EXPECT_TRUE(finite.load());
}
