/*
 * Checks how a value picks a frame of a film-strip bitmap and where that frame is drawn. The first
 * test calls FrameForValue directly with frame counts and values, including values out of range
 * and NaN. The second sets values on controls of an open editor session and reads the single
 * bitmap draw that the fake graphics records.
 */
#include "iplug/graphics/IBitmapBase.h"
#include "tests/graphics/EditorSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace iplug;

// With 61 frames, a value v gives frame 1 + round(v * 60). So 0.5 gives 31, and 1/120 is exactly
// half a step, which rounds up to frame 2. Values below 0 or above 1 give the end frames, and NaN
// gives frame 1.
TEST(FrameForValue, RoundsToTheNearestFrameCountedFromOne)
{
  const struct
  {
    int frames;
    double value;
    int frame;
  } cases[] = {
    {61, 0.0, 1},         {61, 0.5, 31}, {61, 1.0, 61}, {61, 1.0 / 120.0 - 1e-9, 1}, // just under half a frame
    {61, 1.0 / 120.0, 2}, {61, -3.0, 1}, {61, 7.0, 61}, {61, std::numeric_limits<double>::quiet_NaN(), 1},
    {2, 0.0, 1},          {2, 0.49, 1},  {2, 1.0, 2},   {1, 0.7, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IBitmapBase::FrameForValue(c.frames, c.value), c.frame) << c.frames << " frames, value " << c.value;
}

// The section drawn: frame i starts (i - 1) frame heights down the strip, drawn
// over the control's bounds.
TEST(DrawFrame, DrawsTheValuesFrameOfTheStripInTheControlsBounds)
{
  EditorSession session;
  FakeGraphics& g = session.g();
  const struct
  {
    int control;
    double value;
    // For control 1 the frames are 47 pixels high, so value 0.5 gives frame 31 and a srcY of 30 *
    // 47 = 1410.
    int srcY;
  } cases[] = {{1, 0.0, 0}, {1, 0.5, 30 * 47}, {1, 1.0, 60 * 47}, {7, 0.0, 0}, {7, 1.0, 60}};
  for (const auto& c : cases)
  {
    IControl& control = *g.GetControl(c.control);
    control.SetValueFromDelegate(c.value);
    // Clearing the records first means only this Draw's bitmap is counted.
    g.ClearRecords();
    control.Draw(g);
    ASSERT_EQ(g.mBitmaps.size(), 1u);
    EXPECT_EQ(g.mBitmaps[0].srcX, 0);
    EXPECT_EQ(g.mBitmaps[0].srcY, c.srcY) << "control " << c.control << " value " << c.value;
    EXPECT_EQ(g.mBitmaps[0].dest, control.GetRECT());
    EXPECT_EQ(g.mBitmaps[0].opacity, 1.0f);
  }
}
