/*
 * Tests the value bubble that an open editor shows when a knob changes: its text, size and place,
 * how it is drawn, its fade timing, and which pointers may show it. The fixture opens an editor
 * session, and changes arrive as wheel notches or drags on the fake graphics. Time moves only
 * through TickAt, which sets the fake clock and ticks the editor. Every state and opacity read
 * therefore follows the ticks made so far.
 */
#include "iplug/graphics/IBKnobControl.h"
#include "iplug/graphics/IBubbleControl.h"
#include "tests/graphics/EditorSession.h"

#include <gtest/gtest.h>

using namespace iplug;
using State = IBubbleControl::EState;

namespace
{
// These are the centre of the Volume knob, so a wheel or a press here reaches that knob.
constexpr float kVolumeX = 533.5f, kKnobY = 124.5f;

struct Bubble : ::testing::Test
{
  EditorSession session;
  IBubbleControl& bubble() const { return *session.g().GetBubbleControl(); }
  // Volume at `volume` dB, then turned one wheel notch down (0.48 dB).
  void WheelVolumeDownFrom(double volume)
  {
    session.delegate->ParamAt(kVolume)->Set(volume);
    // Loading the state puts the value on the knob's control before the wheel moves it. From
    // -3.02, one notch of 0.48 down gives -3.50, which is shown with one decimal.
    session.delegate->OnStateLoaded();
    session.Wheel(kVolumeX, kKnobY, -120);
  }
};
} // namespace

TEST_F(Bubble, ShowsTheValueAndLabelCentredAboveTheKnob)
{
  WheelVolumeDownFrom(-3.02);
  EXPECT_EQ(bubble().GetText(), "-3.5 dB");
  // "-3.5 dB" measures 49 x 14 here: enlarged to 50 x 20, padded by 15 and 10.
  EXPECT_EQ(bubble().GetRECT(), IRECT(493.5f, 61.0f, 573.5f, 101.0f));
  // The bubble is centred on the knob: (493.5 + 573.5) / 2 = 533.5.
  EXPECT_EQ(bubble().GetRECT().MW(), 533.5f);
}

// Fully shown: a white box with corners of radius 5 and a black outline 1 pixel wide,
// at 0.95 opacity, around the text in black Roboto Regular 14, centred in the box
// less 15 at the left and right and 10 at the top and bottom.
TEST_F(Bubble, DrawsItsBoxOutlineAndTextInTheDefaultStyle)
{
  WheelVolumeDownFrom(-3.02);
  session.TickAt(200.0);
  FakeGraphics& g = session.g();
  g.ClearRecords();
  g.Draw();
  const IRECT box(493.5f, 61.0f, 573.5f, 101.0f);
  ASSERT_EQ(bubble().GetRECT(), box);

  using RoundRect = FakeGraphics::RoundRect;
  const RoundRect fill{IColor(255, 255, 255, 255), box, 5.0f, 0.0f, 0.95f};
  const RoundRect outline{IColor(255, 0, 0, 0), box, 5.0f, 1.0f, 0.95f};
  EXPECT_EQ(g.mFilledRoundRects, std::vector<RoundRect>{fill});
  EXPECT_EQ(g.mRoundRectOutlines, std::vector<RoundRect>{outline});

  ASSERT_EQ(g.mTexts.size(), 1u);
  const FakeGraphics::DrawnText& text = g.mTexts[0];
  EXPECT_EQ(text.text, "-3.5 dB");
  // The text bounds are the box inset by the padding: 493.5 + 15, 61 + 10, 573.5 - 15 and 101 -
  // 10.
  EXPECT_EQ(text.bounds, IRECT(508.5f, 71.0f, 558.5f, 91.0f));
  // The text takes the bubble's opacity.
  EXPECT_FLOAT_EQ(text.opacity, 0.95f);
  EXPECT_EQ(text.style.mFont, "Roboto-Regular");
  EXPECT_EQ(text.style.mSize, 14.0f);
  EXPECT_EQ(text.style.mFGColor, IColor(255, 0, 0, 0));
  EXPECT_EQ(text.style.mAlign, EAlign::Center);
  EXPECT_EQ(text.style.mVAlign, EVAlign::Middle);
}

// A text wider than the minimum content sets the width: "-12.5 dB" at size 14
// measures 56 here, padded to 86.
TEST_F(Bubble, AWideTextWidensTheBubbleByItsSize)
{
  WheelVolumeDownFrom(-12.02);
  EXPECT_EQ(bubble().GetText(), "-12.5 dB");
  // The width is 56 + 2 * 15 = 86, centred on 533.5, so it runs from 490.5 to 576.5. The height
  // stays at 40.
  EXPECT_EQ(bubble().GetRECT(), IRECT(490.5f, 61.0f, 576.5f, 101.0f));
}

TEST_F(Bubble, PercentKnobsShowThePercentSign)
{
  // One notch up on the percent knob at x 124.5.
  session.Wheel(124.5f, kKnobY, 120);
  EXPECT_EQ(bubble().GetText(), "1 %");
}

TEST_F(Bubble, GoesBelowAKnobWhereItWouldLeaveTheTop)
{
  FakeGraphics& g = session.g();
  // This knob sits at y 10, so a bubble 40 high cannot fit above it. The expected bubble starts at
  // the knob's bottom edge (10 + 47 = 57) and stays centred on 100 + 47 / 2 = 123.5.
  IControl* high = g.AddControl(new IBKnobControl(100, 10, g.LoadBitmapResource("KNOB.png", 61), kGainIntensity));
  high->SetEditHandler(ShowValueBubbleAbove);
  session.Wheel(120.0f, 30.0f, 120);
  EXPECT_EQ(bubble().GetRECT(), IRECT(83.5f, 57.0f, 163.5f, 97.0f));
}

// Times in milliseconds after the change that showed the bubble; the wheel holds
// nothing, a drag holds the knob until it is released at 1300 ms.
TEST_F(Bubble, FadesInStaysAtLeastOnePointTwoSecondsThenFadesOut)
{
  const struct
  {
    double ms;
    State state;
    // The bubble fades in over 200 ms to 0.95, reaching 0.475 at 100 ms. It holds until 1200 ms
    // after the change, then fades out over 200 ms. A held knob delays the fade-out until the
    // release.
    float opacity;
  } wheel[] = {{0, State::FadingIn, 0.0f},  {100, State::FadingIn, 0.475f},  {200, State::Shown, 0.95f},
               {1199, State::Shown, 0.95f}, {1200, State::FadingOut, 0.95f}, {1300, State::FadingOut, 0.475f},
               {1400, State::Hidden, 0.0f}},
    held[] = {{0, State::FadingIn, 0.0f},  {200, State::Shown, 0.95f},      {1200, State::Shown, 0.95f},
              {1300, State::Shown, 0.95f}, {1400, State::FadingOut, 0.95f}, {1500, State::FadingOut, 0.475f},
              {1600, State::Hidden, 0.0f}};

  session.Wheel(kVolumeX, kKnobY, 120);
  for (const auto& row : wheel)
  {
    session.TickAt(row.ms);
    EXPECT_EQ(bubble().GetState(), row.state) << "wheel, " << row.ms << " ms";
    EXPECT_NEAR(bubble().GetOpacity(), row.opacity, 1e-6) << "wheel, " << row.ms << " ms";
  }
  // Once hidden, the bubble drops its caller and its bounds are empty.
  EXPECT_EQ(bubble().GetCaller(), nullptr);
  EXPECT_TRUE(bubble().GetRECT().Empty());

  // Moving the clock far past the wheel's fade makes the drag start a fresh show at 10000 ms.
  session.g().mNowMs = 10000.0;
  session.PressAndDrag(kVolumeX, kKnobY, {-10.0f});
  for (const auto& row : held)
  {
    // The release comes before the 1300 ms tick, so the fade-out starts at that tick and ends 200
    // ms later.
    if (row.ms == 1300)
      session.Release(kVolumeX, kKnobY - 10.0f);
    session.TickAt(10000.0 + row.ms);
    EXPECT_EQ(bubble().GetState(), row.state) << "held, " << row.ms << " ms";
    EXPECT_NEAR(bubble().GetOpacity(), row.opacity, 1e-6) << "held, " << row.ms << " ms";
  }
}

TEST_F(Bubble, ANewChangeWhileShownOnlyUpdatesTextAndPlace)
{
  session.Wheel(kVolumeX, kKnobY, 120);
  session.TickAt(200.0);
  session.TickAt(500.0);
  session.Wheel(124.5f, kKnobY, 120);
  session.TickAt(1200.0);
  EXPECT_EQ(bubble().GetText(), "1 %");
  EXPECT_EQ(bubble().GetRECT().MW(), 124.5f);
  // The second change at 500 ms does not restart the hold. The fade-out still begins 1200 ms after
  // the first change, now with the percent knob's text and centre.
  EXPECT_EQ(bubble().GetState(), State::FadingOut);
}

TEST_F(Bubble, AChangeDuringTheFadeOutFadesInFromThere)
{
  session.Wheel(kVolumeX, kKnobY, 120);
  session.TickAt(200.0);
  session.TickAt(1200.0);
  session.TickAt(1300.0);
  session.Wheel(kVolumeX, kKnobY, 120);
  EXPECT_EQ(bubble().GetState(), State::FadingIn);
  session.TickAt(1300.0);
  // The fade-in resumes from the fade-out's 0.475 at the same rate, so it reaches 0.95 after
  // another 100 ms.
  EXPECT_NEAR(bubble().GetOpacity(), 0.475f, 1e-6);
  session.TickAt(1400.0);
  EXPECT_EQ(bubble().GetState(), State::Shown);
}

TEST(BubbleMultiTouch, OnlyAKnobHeldByOnePointerShowsABubble)
{
  EditorSession session(true);
  IBubbleControl& bubble = *session.g().GetBubbleControl();
  session.Wheel(kVolumeX, kKnobY, 120);
  // With multi-touch input, a wheel change shows no bubble.
  EXPECT_EQ(bubble.GetState(), State::Hidden);

  IMouseMod touch = EditorSession::Left();
  touch.touchID = 3;
  session.PressAndDrag(kVolumeX, kKnobY, {-10.0f}, touch);
  EXPECT_EQ(bubble.GetState(), State::FadingIn);
  // The bubble records the touch ID of the pointer holding the knob.
  EXPECT_EQ(bubble.GetTouchID(), 3u);
  session.Release(kVolumeX, kKnobY - 10.0f, touch);
}
