/*
 * Tests the byte buffer used for plugin state. Put appends values little-endian. Get reads a value
 * at a position and returns the next position. When the read does not fit or the position is
 * negative, Get returns -1 and zeroes the value.
 */
#include "iplug/IStateBuffer.h"

#include <gtest/gtest.h>

using namespace iplug;

TEST(IStateBuffer, ValuesRoundTripLittleEndian)
{
  IStateBuffer buffer;
  buffer.Put(std::int32_t{0x01020304});
  buffer.Put(1.5f);
  buffer.Put(-2.25);
  // The int32 and the float take four bytes each and the double takes eight, so 16 in all.
  ASSERT_EQ(buffer.Size(), 16);
  EXPECT_EQ(buffer.Data()[0], 0x04);
  EXPECT_EQ(buffer.Data()[3], 0x01);

  std::int32_t i = 0;
  float f = 0;
  double d = 0;
  int position = buffer.Get(i, 0);
  position = buffer.Get(f, position);
  position = buffer.Get(d, position);
  EXPECT_EQ(position, 16);
  EXPECT_EQ(i, 0x01020304);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d, -2.25);
}

TEST(IStateBuffer, ShortOrNegativeReadsAnswerMinusOneAndZero)
{
  IStateBuffer buffer;
  buffer.Put(std::int32_t{7});
  buffer.Put(std::int16_t{1});
  double d = 5.0;
  EXPECT_EQ(buffer.Get(d, 0), -1);
  EXPECT_EQ(d, 0.0);
  std::int32_t i = 3;
  // Only six bytes are stored, so an int32 starting at 4 would need bytes 4 to 7 and does not fit.
  EXPECT_EQ(buffer.Get(i, 4), -1);
  EXPECT_EQ(i, 0);
  i = 3;
  EXPECT_EQ(buffer.Get(i, -1), -1);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(buffer.Get(i, 1000), -1);
  EXPECT_EQ(buffer.Get(i, 0), 4);
  EXPECT_EQ(i, 7);
}
