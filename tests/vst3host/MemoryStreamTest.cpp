/*
 * Checks MemoryStream, the in-memory IBStream that the bundle tests save and restore through.
 * Reads, writes and seeks move one position. Seeks past the end grow the stream with zeros on the
 * next write. failReads and failWrites inject failures. Every seek target is recorded, including
 * refused ones. Bytes fills a stream with 1, 2, 3…, so a byte's value shows its position. ReadInto
 * returns both the answer and the count of a single read.
 */
#include "tools/vst3host/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using vst3host::MemoryStream;
using namespace Steinberg;

namespace
{
std::vector<std::uint8_t> Bytes(int count)
{
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  return bytes;
}

struct Read
{
  tresult result;
  int32 count;
};

Read ReadInto(MemoryStream& stream, std::vector<std::uint8_t>& into, int32 size)
{
  into.assign(static_cast<std::size_t>(size), 0);
  // The count starts at −1, so a read that never sets it would show.
  int32 count = -1;
  const tresult result = stream.read(into.data(), size, &count);
  return {result, count};
}
} // namespace

TEST(MemoryStream, ReadsDeliverWhatIsLeftAndAnswerOkAtTheEnd)
{
  MemoryStream stream(Bytes(10));
  std::vector<std::uint8_t> buffer;
  Read read = ReadInto(stream, buffer, 4);
  EXPECT_EQ(read.result, kResultOk);
  EXPECT_EQ(read.count, 4);
  EXPECT_EQ(buffer, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  // Asking for 128 bytes with 6 left delivers the 6 and still answers kResultOk. A later read at
  // the end answers kResultOk with 0.
  read = ReadInto(stream, buffer, 128);
  EXPECT_EQ(read.result, kResultOk);
  EXPECT_EQ(read.count, 6);
  EXPECT_EQ(buffer[5], 10);
  read = ReadInto(stream, buffer, 4);
  EXPECT_EQ(read.result, kResultOk);
  EXPECT_EQ(read.count, 0);
}

TEST(MemoryStream, InjectedReadFailures)
{
  struct Case
  {
    const char* name;
    MemoryStream::ReadFailure failure;
    int64 readable;
    std::vector<Read> expected; // reads of 8 bytes, one after another, over 12 bytes
  };
  using F = MemoryStream::ReadFailure;
  // Reads of 8 bytes each run over 12 bytes, or over the first `readable` bytes when that is
  // smaller. AtEnd fails only a read that delivers nothing. Short fails any read that delivers
  // less than asked: 8 bytes succeed, 4 of 8 answer false, then 0 answer false. With 6 readable,
  // Short fails at once, because the first read already comes up short.
  const Case cases[] = {
    {"at the end", F::AtEnd, 1000, {{kResultOk, 8}, {kResultOk, 4}, {kResultFalse, 0}}},
    {"short read", F::Short, 1000, {{kResultOk, 8}, {kResultFalse, 4}, {kResultFalse, 0}}},
    {"at the end after 6 bytes", F::AtEnd, 6, {{kResultOk, 6}, {kResultFalse, 0}}},
    {"short read after 6 bytes", F::Short, 6, {{kResultFalse, 6}, {kResultFalse, 0}}},
    {"no failure, 6 bytes", F::None, 6, {{kResultOk, 6}, {kResultOk, 0}}},
  };
  for (const Case& c : cases)
  {
    MemoryStream stream(Bytes(12));
    stream.failReads(c.failure, c.readable);
    std::vector<std::uint8_t> buffer;
    for (std::size_t r = 0; r < c.expected.size(); ++r)
    {
      const Read read = ReadInto(stream, buffer, 8);
      EXPECT_EQ(read.result, c.expected[r].result) << c.name << ", read " << r;
      EXPECT_EQ(read.count, c.expected[r].count) << c.name << ", read " << r;
    }
  }
}

TEST(MemoryStream, WritesGrowTheStreamAndSeeksPastTheEndLeaveZeros)
{
  MemoryStream stream;
  std::uint8_t data[3] = {7, 8, 9};
  int32 written = 0;
  EXPECT_EQ(stream.write(data, 3, &written), kResultOk);
  EXPECT_EQ(written, 3);
  int64 position = -1;
  // Starting from position 3 after the write, seeking 2 forward reaches 5, past the 3-byte end.
  // The next write fills positions 3 and 4 with zeros.
  EXPECT_EQ(stream.seek(2, IBStream::kIBSeekCur, &position), kResultOk);
  EXPECT_EQ(position, 5);
  EXPECT_EQ(stream.write(data, 1, nullptr), kResultOk);
  EXPECT_EQ(stream.bytes(), (std::vector<std::uint8_t>{7, 8, 9, 0, 0, 7}));
  // Counting from the 6-byte end, −2 lands at 4.
  EXPECT_EQ(stream.seek(-2, IBStream::kIBSeekEnd, &position), kResultOk);
  EXPECT_EQ(position, 4);
  EXPECT_EQ(stream.tell(&position), kResultOk);
  EXPECT_EQ(position, 4);
}

TEST(MemoryStream, RefusesSeeksBeforeTheStartAndRecordsThem)
{
  MemoryStream stream(Bytes(8));
  int64 position = -1;
  ASSERT_EQ(stream.seek(3, IBStream::kIBSeekSet, &position), kResultOk);
  // A refused seek leaves the position at 3. It is still recorded as −1, unlike a seek with the
  // unknown mode 7.
  EXPECT_EQ(stream.seek(-1, IBStream::kIBSeekSet, &position), kResultFalse);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(stream.seek(0, 7, &position), kInvalidArgument);
  EXPECT_EQ(stream.seekTargets(), (std::vector<int64>{3, -1}));
}

TEST(MemoryStream, FailedWritesStoreNothing)
{
  MemoryStream stream;
  stream.failWrites();
  std::uint8_t data[4] = {};
  int32 written = -1;
  EXPECT_EQ(stream.write(data, 4, &written), kResultFalse);
  // A failed write reports 0 bytes written and stores none of them.
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(stream.bytes().empty());
}

TEST(MemoryStream, NullArgumentsAreRefused)
{
  MemoryStream stream(Bytes(4));
  int32 count = -1;
  EXPECT_EQ(stream.read(nullptr, 4, &count), kInvalidArgument);
  // Even a refused read sets the count to 0.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(stream.write(nullptr, 4, nullptr), kInvalidArgument);
  EXPECT_EQ(stream.tell(nullptr), kInvalidArgument);
  std::uint8_t buffer[4];
  EXPECT_EQ(stream.read(buffer, -1, nullptr), kInvalidArgument);
  // Refused reads do not move the position.
  EXPECT_EQ(stream.position(), 0);
}
