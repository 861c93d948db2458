/*
 * Checks how a bundle path is turned into the module file to load. BundleBinaryPath appends the
 * platform's Contents/<arch>/<name> layout. ResolveModulePath accepts a bundle directory or a
 * single file, and otherwise gives an empty path with a reason. Each fixture test works in its own
 * directory under the temp folder. That directory is named after the test, emptied in SetUp, and
 * removed in TearDown.
 */
#include "tools/vst3host/BundlePath.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace vst3host;
namespace fs = std::filesystem;

namespace
{
#if defined(_WIN32)
const fs::path kBinary = fs::path("Contents") / "x86_64-win" / "MORVANTE.vst3";
#else
const fs::path kBinary = fs::path("Contents") / "x86_64-linux" / "MORVANTE.so";
#endif

class BundlePathTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Naming the directory after the test keeps tests apart. The remove_all call clears anything
    // left by an earlier run that stopped before TearDown.
    mRoot = fs::temp_directory_path() /
            ("vst3host-bundle-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(mRoot);
    fs::create_directories(mRoot);
  }
  void TearDown() override { fs::remove_all(mRoot); }

  static void Touch(const fs::path& file)
  {
    fs::create_directories(file.parent_path());
    // Creates the file with a few bytes. The temporary stream closes at the end of the statement,
    // so the file exists before the resolver looks.
    std::ofstream(file) << "module";
  }

  fs::path mRoot;
};
} // namespace

TEST(BundleBinaryPath, FollowsThePlatformLayout)
{
  EXPECT_EQ(BundleBinaryPath(fs::path("plugins") / "MORVANTE.vst3"), fs::path("plugins") / "MORVANTE.vst3" / kBinary);
  // A trailing separator, as in "MORVANTE.vst3/", gives the same module path as the bare bundle
  // name.
  EXPECT_EQ(BundleBinaryPath(fs::path("MORVANTE.vst3") / ""), fs::path("MORVANTE.vst3") / kBinary);
}

TEST_F(BundlePathTest, FindsTheModuleInsideABundle)
{
  const fs::path bundle = mRoot / "MORVANTE.vst3";
  Touch(bundle / kBinary);
  std::string error;
  EXPECT_EQ(ResolveModulePath(bundle, &error), bundle / kBinary);
  EXPECT_TRUE(error.empty());
}

TEST_F(BundlePathTest, TakesAFileAsTheModuleItself)
{
  const fs::path file = mRoot / "Single.vst3";
  Touch(file);
  // A null error pointer is accepted when there is nothing to report.
  EXPECT_EQ(ResolveModulePath(file, nullptr), file);
}

TEST_F(BundlePathTest, ExplainsWhatIsMissing)
{
  const fs::path bundle = mRoot / "MORVANTE.vst3";
  // The bundle exists but holds only another architecture. The error must name the binary that was
  // looked for.
  fs::create_directories(bundle / "Contents" / "other-arch");
  std::string error;
  EXPECT_TRUE(ResolveModulePath(bundle, &error).empty());
  EXPECT_NE(error.find(kBinary.filename().string()), std::string::npos) << error;
  // A path that does not exist at all gives an error that names that path.
  EXPECT_TRUE(ResolveModulePath(mRoot / "Nothing.vst3", &error).empty());
  EXPECT_NE(error.find("Nothing.vst3"), std::string::npos) << error;
}
