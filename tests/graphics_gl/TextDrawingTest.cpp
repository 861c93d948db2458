/*
 * Tests text measuring and drawing through a GL renderer fixture. SetUp loads a font file into the
 * renderer as "Roboto-Regular", and Style builds a black 14-point style on that name, which each
 * test measures or draws with. Drawing tests go through BeginFrame, DrawText and EndFrame on a
 * white background and read the pixels back. InkBounds turns those pixels into the dark pixels'
 * box in logical units, which is compared with MeasureText's size placed by the alignment. A
 * parameterized suite repeats the alignment check at pixel ratios 1 and 2.
 */
#include "tests/graphics_gl/RenderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using iplug::GLHorizontalAlign;
using iplug::GLRect;
using iplug::GLTextStyle;
using iplug::GLVerticalAlign;

// The bounding box of the pixels that are not the white background, in logical
// pixels; empty when there are none.
GLRect InkBounds(const Pixels& pixels, float ratio)
{
  // Left and top start past the far edges and right and bottom at -1, so the first dark pixel sets
  // all four, and right stays -1 only when no pixel is dark.
  int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x)
      if (pixels.At(x, y).r < 128)
      {
        left = std::min(left, x);
        // Right and bottom are exclusive edges, so a single dark pixel at x = 5 gives left 5 and
        // right 6, a width of 1.
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
  // A default GLRect means no ink; callers detect it by checking that R is greater than L.
  if (right < 0)
    return {};
  // Dividing by the ratio turns device pixels into logical ones: at ratio 2, device columns 10 to
  // 30 become 5 to 15.
  return GLRect{static_cast<float>(left) / ratio, static_cast<float>(top) / ratio, static_cast<float>(right) / ratio,
                static_cast<float>(bottom) / ratio};
}

class TextTest : public RenderFixture
{
protected:
  // Room for a bubble's text at twice the size.
  TextTest()
    : RenderFixture(128)
  {
  }

  void SetUp() override
  {
    RenderFixture::SetUp();
    // Returning here skips the font load when the base fixture has already failed fatally.
    if (HasFatalFailure())
      return;
    const std::vector<unsigned char> font = ReadFile(MORVANTE_TEST_FONT);
    // The name has to match the font that Style sets; a failed load stops the test and reports the
    // file's path.
    ASSERT_TRUE(mRenderer->AddFont("Roboto-Regular", font.data(), font.size())) << MORVANTE_TEST_FONT;
  }

  GLTextStyle Style(GLHorizontalAlign align = GLHorizontalAlign::Center,
                    GLVerticalAlign valign = GLVerticalAlign::Middle) const
  {
    GLTextStyle style;
    style.font = "Roboto-Regular";
    style.size = 14.0f;
    style.color = {0.0f, 0.0f, 0.0f, 1.0f};
    style.align = align;
    style.valign = valign;
    return style;
  }
};

TEST_F(TextTest, MeasuredWidthGrowsWithTheTextAndHeightIsTheFontsLine)
{
  const GLTextStyle style = Style();
  float previous = 0.0f;
  // Each string adds one character to the one before, including a trailing space, so every added
  // glyph, the space too, must widen the measured text.
  for (const char* text : {"-", "-3", "-3.", "-3.5", "-3.5 ", "-3.5 d", "-3.5 dB"})
  {
    const iplug::GLTextSize size = mRenderer->MeasureText(style, text);
    EXPECT_GT(size.width, previous) << text;
    previous = size.width;
    // Roboto's ascent and descent span about 1.17 em.
    EXPECT_NEAR(size.height, 14.0f * 1.17f, 0.5f) << text;
  }
  GLTextStyle larger = style;
  larger.size = 28.0f;
  // Doubling the size from 14 to 28 must double the width to within 0.01, so width scales linearly
  // with size.
  EXPECT_NEAR(mRenderer->MeasureText(larger, "-3.5 dB").width, 2.0f * previous, 0.01f);
}

TEST_F(TextTest, UnknownFontAndEmptyTextMeasureNothing)
{
  GLTextStyle unknown = Style();
  unknown.font = "Missing";
  EXPECT_EQ(mRenderer->MeasureText(unknown, "abc").width, 0.0f);
  // An empty string and a null pointer both measure zero width, the same as an unknown font.
  EXPECT_EQ(mRenderer->MeasureText(Style(), "").width, 0.0f);
  EXPECT_EQ(mRenderer->MeasureText(Style(), nullptr).width, 0.0f);
}

TEST_F(TextTest, BadFontBytesAreRefused)
{
  const std::vector<unsigned char> font = ReadFile(MORVANTE_TEST_FONT);
  // Half a valid file, its first 12 bytes, a buffer of repeated filler bytes and null data with a
  // nonzero size must each be refused.
  EXPECT_FALSE(mRenderer->AddFont("Truncated", font.data(), font.size() / 2));
  EXPECT_FALSE(mRenderer->AddFont("Header", font.data(), 12));
  const std::vector<unsigned char> garbage(4096, 0xAB);
  EXPECT_FALSE(mRenderer->AddFont("Garbage", garbage.data(), garbage.size()));
  EXPECT_FALSE(mRenderer->AddFont("Null", nullptr, 100));
  // A refused font is not registered, and the font loaded in SetUp stays available.
  EXPECT_FALSE(mRenderer->HasFont("Garbage"));
  EXPECT_TRUE(mRenderer->HasFont("Roboto-Regular"));
}

// One alignment case. Its name becomes the test's name through the generator passed to
// INSTANTIATE_TEST_SUITE_P.
struct AlignCase
{
  const char* name;
  GLHorizontalAlign align;
  GLVerticalAlign valign;
  // The frame's device-pixel ratio. Logical sizes are the window's pixel sizes divided by it.
  float pixelRatio;
};

class TextAlignTest : public TextTest, public testing::WithParamInterface<AlignCase>
{
};

// Text drawn in a rectangle: dark pixels appear, all within the measured box
// placed as the alignment says (a pixel of slack for anti-aliasing and rounding).
TEST_P(TextAlignTest, InkLiesWithinTheMeasuredBoxAtItsAlignment)
{
  const AlignCase& c = GetParam();
  const GLTextStyle style = Style(c.align, c.valign);
  const char* text = "-3.5 dB";
  const iplug::GLTextSize size = mRenderer->MeasureText(style, text);
  // The box is inset 2 logical pixels horizontally and 3 vertically: a window 128 pixels wide at
  // ratio 2 gives L = 2 and R = 62.
  const GLRect bounds{2.0f, 3.0f, static_cast<float>(mWindowWidth) / c.pixelRatio - 2.0f,
                      static_cast<float>(kWindowSize) / c.pixelRatio - 3.0f};
  // The text must fit inside the box, or placing it by alignment would not predict where its ink
  // lies.
  ASSERT_LT(size.width, bounds.R - bounds.L);

  BeginFrame(c.pixelRatio, {1.0f, 1.0f, 1.0f, 1.0f});
  mRenderer->DrawText(style, text, bounds);
  const Pixels pixels = EndFrame();
  const GLRect ink = InkBounds(pixels, c.pixelRatio);
  ASSERT_GT(ink.R, ink.L) << "no text was drawn";

  // Near and Top keep the box's edges, Center and Middle split the spare space, and Far and Bottom
  // align to the far edges. For example, L = 2, R = 62 and width 40 centre the text at left = 12.
  float left = bounds.L, top = bounds.T;
  if (c.align == GLHorizontalAlign::Center)
    left = (bounds.L + bounds.R - size.width) / 2.0f;
  else if (c.align == GLHorizontalAlign::Far)
    left = bounds.R - size.width;
  if (c.valign == GLVerticalAlign::Middle)
    top = (bounds.T + bounds.B - size.height) / 2.0f;
  else if (c.valign == GLVerticalAlign::Bottom)
    top = bounds.B - size.height;
  const float slack = 1.0f;
  EXPECT_GE(ink.L, left - slack);
  EXPECT_LE(ink.R, left + size.width + slack);
  EXPECT_GE(ink.T, top - slack);
  EXPECT_LE(ink.B, top + size.height + slack);
  // The ink fills most of the measured width: the text is not drawn shrunk.
  EXPECT_GT(ink.R - ink.L, 0.8f * size.width);
}

INSTANTIATE_TEST_SUITE_P(
  Alignments, TextAlignTest,
  testing::Values(AlignCase{"NearTop", GLHorizontalAlign::Near, GLVerticalAlign::Top, 1.0f},
                  AlignCase{"CenterMiddle", GLHorizontalAlign::Center, GLVerticalAlign::Middle, 1.0f},
                  AlignCase{"FarBottom", GLHorizontalAlign::Far, GLVerticalAlign::Bottom, 1.0f},
                  AlignCase{"NearBottomRatio2", GLHorizontalAlign::Near, GLVerticalAlign::Bottom, 2.0f},
                  AlignCase{"CenterMiddleRatio2", GLHorizontalAlign::Center, GLVerticalAlign::Middle, 2.0f},
                  AlignCase{"FarTopRatio2", GLHorizontalAlign::Far, GLVerticalAlign::Top, 2.0f}),
  [](const testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(TextTest, TextColourAndOpacityApply)
{
  GLTextStyle style = Style(GLHorizontalAlign::Near, GLVerticalAlign::Top);
  // At 40 points the stem of "I" is several pixels thick, so some pixels inside it are fully
  // covered.
  style.size = 40.0f;
  // Red at half opacity over white keeps red at 255 and brings green and blue to about 128.
  style.color = {1.0f, 0.0f, 0.0f, 0.5f};
  BeginFrame(1.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  mRenderer->DrawText(style, "I", GLRect{0.0f, 0.0f, 64.0f, 64.0f});
  const Pixels pixels = EndFrame();
  // The darkest pixel of a thick stem: half red over white.
  int darkest = 255;
  RGBA darkestColor;
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x)
      if (pixels.At(x, y).g < darkest)
      {
        darkest = pixels.At(x, y).g;
        darkestColor = pixels.At(x, y);
      }
  // Each channel is allowed a difference of 1 for rounding in the blend.
  EXPECT_TRUE(ColorNear(darkestColor, RGBA{255, 128, 128, 255}, 1));
}
} // namespace
