#include "effect/FileTimeSeconds.h"
#include "effect/RandomTarget.h"

#include <gtest/gtest.h>

#include <ctime>

namespace
{
struct FileTimeCase
{
  std::uint64_t mTicks;
  std::int64_t mSeconds;
};

constexpr std::uint64_t kAt1970 = 116444736000000000u;
constexpr std::uint64_t kTicksPerSecond = 10000000u;

// 2024-01-01 00:00:00 UTC is 1704067200 seconds after 1970.
const FileTimeCase kFileTimeCases[] = {
  {kAt1970, 0},
  {kAt1970 + 1, 0},
  {kAt1970 + kTicksPerSecond - 1, 0},
  {kAt1970 + kTicksPerSecond, 1},
  {kAt1970 - 1, -1},
  {kAt1970 - kTicksPerSecond, -1},
  {kAt1970 - kTicksPerSecond - 1, -2},
  {kAt1970 + 1704067200u * kTicksPerSecond, 1704067200},
  {kAt1970 + 1704067200u * kTicksPerSecond - 1, 1704067199},
  {kAt1970 + (std::uint64_t{1} << 32) * kTicksPerSecond + 5, std::int64_t{1} << 32},
};
} // namespace

TEST(SystemClock, FileTimeTicksRoundDownToWholeSecondsSince1970)
{
  for (const FileTimeCase& c : kFileTimeCases)
    EXPECT_EQ(file_time::SecondsSince1970(c.mTicks), c.mSeconds) << "ticks " << c.mTicks;
}

// The platform's own read answers what time() answers. Two time() reads around it
// that agree pin the second; a pair split by a second boundary is read again.
TEST(SystemClock, ReadsTheSecondsTimeAnswers)
{
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    const std::time_t before = std::time(nullptr);
    const std::int64_t seconds = ReadSystemClockSeconds();
    const std::time_t after = std::time(nullptr);
    if (before == after)
    {
      EXPECT_EQ(seconds, static_cast<std::int64_t>(before));
      return;
    }
  }
  FAIL() << "time() changed between every pair of reads";
}
