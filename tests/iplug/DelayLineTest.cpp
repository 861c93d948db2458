/*
 * Tests NChanDelayLine, which delays each channel by a set number of frames across calls. Further
 * checks cover a zero delay, outputs without a matching input, processing in place and clearing on
 * SetDelay.
 */
#include "iplug/DelayLine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace iplug;

TEST(NChanDelayLine, DelaysEveryChannelAcrossBlocks)
{
  // Two channels and room for up to 16 frames of delay.
  NChanDelayLine line(2, 16);
  line.SetDelay(5);
  std::vector<double> left(12), right(12);
  for (int i = 0; i < 12; ++i)
  {
    left[i] = i + 1;
    right[i] = -(i + 1);
  }
  std::vector<double> outLeft(12), outRight(12);
  for (int start : {0, 3, 4, 11}) // blocks of 3, 1, 7 and 1 frames
  {
    // Block ends for the starts above: 3, 4, 11 and 12, so the delay must carry across uneven
    // block sizes.
    const int end = start == 0 ? 3 : start == 3 ? 4 : start == 4 ? 11 : 12;
    double* in[] = {&left[start], &right[start]};
    double* out[] = {&outLeft[start], &outRight[start]};
    line.ProcessBlock(in, 2, out, 2, end - start);
  }
  for (int i = 0; i < 12; ++i)
  {
    // Output i is input i - 5, whose value is i - 4; the first five frames come out silent.
    EXPECT_EQ(outLeft[i], i < 5 ? 0.0 : i - 4) << i;
    EXPECT_EQ(outRight[i], i < 5 ? 0.0 : -(i - 4)) << i;
  }
}

TEST(NChanDelayLine, ZeroDelayCopiesAndMissingInputsGiveZeros)
{
  NChanDelayLine line(1, 0);
  line.SetDelay(0);
  std::vector<double> in(4, 0.5), out0(4, 9.0), out1(4, 9.0);
  double* inputs[] = {in.data()};
  double* outputs[] = {out0.data(), out1.data()};
  line.ProcessBlock(inputs, 1, outputs, 2, 4);
  EXPECT_EQ(out0, in);
  // The second output has no input and is overwritten with zeros.
  EXPECT_EQ(out1, std::vector<double>(4, 0.0));
}

TEST(NChanDelayLine, ResizingClearsAndWorksInPlace)
{
  NChanDelayLine line(1, 4);
  line.SetDelay(2);
  std::vector<double> buffer = {1, 2, 3};
  double* io[] = {buffer.data()};
  line.ProcessBlock(io, 1, io, 1, 3);
  // Input and output are the same arrays: with a delay of 2, {1, 2, 3} becomes {0, 0, 1}.
  EXPECT_EQ(buffer, (std::vector<double>{0, 0, 1}));
  line.SetDelay(1);
  buffer = {7, 8};
  line.ProcessBlock(io, 1, io, 1, 2);
  // SetDelay empties the line, so the 2 and 3 still held come out as nothing and 7 appears one
  // frame late.
  EXPECT_EQ(buffer[0], 0.0);
  EXPECT_EQ(buffer[1], 7.0);
}
