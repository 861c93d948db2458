// The host's `vst3host screenshot` command on the built bundle: the image it
// writes is the editor as it painted it, the Windows build's reference at draw
// scales 1 and 2.
#include "tests/vst3/BundleEditorFixture.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

using namespace bundle_tests;

namespace
{
// Runs the program with the arguments and answers its exit code; -1 when it
// could not run.
int RunProgram(const std::vector<std::string>& arguments)
{
#if defined(_WIN32)
  std::string commandLine;
  for (const std::string& argument : arguments)
    commandLine += (commandLine.empty() ? "\"" : " \"") + argument + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(arguments[0].c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
#else
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
#endif
}

class ScreenshotCommand : public BundleEditorTest, public ::testing::WithParamInterface<float>
{
};
} // namespace

TEST_P(ScreenshotCommand, WritesTheEditorAsItPainted)
{
  // The pointer over no control where the command's window opens, as when the
  // references were made (a hovered resizer darkens).
  ASSERT_NO_FATAL_FAILURE(OpenEditor());
  mEditor->hover(5, 5);
  mEditor->pump(50);
  mEditor.reset();

  const float scale = GetParam();
  const std::string output =
    std::string(VST3HOST_SCREENSHOT_DIR) + (scale == 1.0f ? "/screenshot-scale1.png" : "/screenshot-scale2.png");
  std::filesystem::remove(output);
  std::vector<std::string> command = {VST3HOST_TOOL, "screenshot", BundlePath(), output};
  if (scale != 1.0f)
    command.insert(command.end(), {"--scale", "2"});
  for (const auto& [id, value] : kReferenceValues)
  {
    char text[32];
    std::snprintf(text, sizeof text, "%u=%g", static_cast<unsigned>(id), value);
    command.emplace_back(text);
  }
  ASSERT_EQ(RunProgram(command), 0);
  const auto image = ReadPng(output);
  std::filesystem::remove(output);
  const auto reference = ReadPng(ReferenceScreenshotPath(scale));
  ASSERT_TRUE(image && reference);
  ASSERT_EQ(image->width, reference->width);
  ASSERT_EQ(image->height, reference->height);

  const Image black{image->width, image->height, std::vector<std::uint8_t>(image->rgba.size(), 0)};
  EXPECT_GT(CompareRegion(*image, 0, 0, black).mean, 20.0) << "an editor, not a black window";
  const Difference difference = CompareRegion(*image, 0, 0, *reference);
  EXPECT_LE(difference.largest, kLargestReferenceDifference) << "mean difference " << difference.mean;
}

INSTANTIATE_TEST_SUITE_P(Scales, ScreenshotCommand, ::testing::Values(1.0f, 2.0f),
                         [](const ::testing::TestParamInfo<float>& info)
                         { return info.param == 1.0f ? std::string("Scale1") : std::string("Scale2"); });
