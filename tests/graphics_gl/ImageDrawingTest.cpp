#include "iplug/graphics/gl/DecodedImage.h"
#include "iplug/graphics/gl/GLPlatform.h"
#include "tests/graphics_gl/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using iplug::DecodedImage;
using iplug::GLRect;

// An image of four solid quadrants, each quadrant × quadrant pixels.
DecodedImage Quadrants(int quadrant, const RGBA (&colors)[4])
{
  DecodedImage image;
  image.width = image.height = quadrant * 2;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
    {
      const RGBA& c = colors[(y < quadrant ? 0 : 2) + (x < quadrant ? 0 : 1)];
      image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                           static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.a)});
    }
  return image;
}

constexpr RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr RGBA kBlack{0, 0, 0, 255};

class ImageSectionTest : public RenderFixture, public testing::WithParamInterface<float>
{
};

// A double-scale image (two pixels a logical pixel, as the editor's images are)
// drawn at the window's pixel ratio: the top-right quadrant, 4 × 4 logical pixels,
// lands at (5, 3) logical.
TEST_P(ImageSectionTest, SectionLandsOnItsPixelsWithItsColours)
{
  const float ratio = GetParam();
  const auto id = mRenderer->CreateImage(Quadrants(8, {kRed, kGreen, kBlue, kWhite}));
  ASSERT_NE(id, 0u);
  BeginFrame(ratio);
  mRenderer->DrawImage(id, 8.0f, 0.0f, 2.0f, GLRect{5.0f, 3.0f, 9.0f, 7.0f}, 1.0f);
  const Pixels pixels = EndFrame();

  const int left = static_cast<int>(5 * ratio), top = static_cast<int>(3 * ratio), size = static_cast<int>(4 * ratio);
  for (int y = 0; y < kWindowSize; ++y)
    for (int x = 0; x < kWindowSize; ++x)
    {
      const bool inside = x >= left && x < left + size && y >= top && y < top + size;
      ASSERT_TRUE(ColorNear(pixels.At(x, y), inside ? kGreen : kBlack, 0)) << "at " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, ImageSectionTest, testing::Values(1.0f, 2.0f));

class StripFrameTest : public RenderFixture, public testing::WithParamInterface<float>
{
};

// Between two pixel ratios a frame's edge pixels sample between texels, and below
// half size the reduced copy is drawn: the neighbouring frames of a strip must not
// show through, frames of an odd logical size included.
TEST_P(StripFrameTest, FrameKeepsItsNeighboursOut)
{
  const float ratio = GetParam();
  const auto id = mRenderer->CreateImage(Quadrants(6, {kRed, kGreen, kBlue, kWhite}), 2);
  BeginFrame(ratio);
  mRenderer->DrawImage(id, 0.0f, 6.0f, 2.0f, GLRect{2.0f, 2.0f, 5.0f, 5.0f}, 1.0f); // bottom-left: blue
  const Pixels pixels = EndFrame();
  // The pixels whose centres lie inside the frame.
  const int first = static_cast<int>(std::floor(2.0f * ratio - 0.5f)) + 1;
  const int end = static_cast<int>(std::ceil(5.0f * ratio - 0.5f));
  ASSERT_LT(first, end);
  for (int y = first; y < end; ++y)
    for (int x = first; x < end; ++x)
      ASSERT_TRUE(ColorNear(pixels.At(x, y), kBlue, 0)) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, StripFrameTest, testing::Values(1.5f, 0.75f, 0.7f, 0.5f));

// A double-scale image of pixels of every colour and opacity.
DecodedImage Noise(int width, int height)
{
  DecodedImage image;
  image.width = width;
  image.height = height;
  std::uint32_t state = 12345;
  for (int i = 0; i < width * height * 4; ++i)
  {
    state = state * 1664525u + 1013904223u;
    image.rgba.push_back(static_cast<std::uint8_t>(state >> 24));
  }
  return image;
}

// Drawn at a quarter of its pixels (draw scale 0.5), each window pixel shows the
// mean of the 4 × 4 image pixels it covers: none is left out.
TEST_F(RenderFixture, AtAQuarterEachPixelShowsTheMeanOfItsBlock)
{
  const DecodedImage image = Noise(64, 64);
  const auto id = mRenderer->CreateImage(image, 2);
  BeginFrame(0.5f);
  mRenderer->DrawImage(id, 0.0f, 0.0f, 2.0f, GLRect{0.0f, 0.0f, 32.0f, 32.0f}, 1.0f);
  const Pixels pixels = EndFrame();
  int mismatches = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
    {
      // Premultiplied over the black window.
      double sum[3] = {0, 0, 0};
      for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx)
        {
          const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(4 * y + dy) * 64 + 4 * x + dx) * 4];
          for (int c = 0; c < 3; ++c)
            sum[c] += p[c] * p[3] / 255.0 / 16.0;
        }
      const RGBA expected{static_cast<int>(std::lround(sum[0])), static_cast<int>(std::lround(sum[1])),
                          static_cast<int>(std::lround(sum[2])), 255};
      if (!ColorNear(pixels.At(x, y), expected, 2) && ++mismatches < 5)
        ADD_FAILURE() << "at " << x << ", " << y << ": " << pixels.At(x, y) << " is not " << expected;
    }
  EXPECT_EQ(mismatches, 0);
}

// One-pixel lines of a double-scale image at every offset, drawn at draw scale
// 0.75: each keeps the ink it covers (three eighths of a window pixel's width).
TEST_F(RenderFixture, AtThreeQuartersNoThinLineDropsOut)
{
  constexpr int kLines = 8, kSpacing = 17;
  DecodedImage image;
  image.width = kLines * kSpacing;
  image.height = 8;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
    {
      const std::uint8_t value = x % kSpacing == x / kSpacing ? 255 : 0;
      image.rgba.insert(image.rgba.end(), {value, value, value, 255});
    }
  const auto id = mRenderer->CreateImage(image, 2);
  constexpr float kRatio = 0.75f;
  BeginFrame(kRatio);
  mRenderer->DrawImage(id, 0.0f, 0.0f, 2.0f, GLRect{0.0f, 0.0f, image.width / 2.0f, 4.0f}, 1.0f);
  const Pixels pixels = EndFrame();
  const double ink = 255.0 * kRatio / 2.0;
  for (int line = 0; line < kLines; ++line)
  {
    const int centre = static_cast<int>((line * kSpacing + line + 0.5) / 2.0 * kRatio);
    double sum = 0.0;
    for (int x = centre - 2; x <= centre + 2; ++x)
      sum += pixels.At(x, 1).r;
    EXPECT_GT(sum, 0.6 * ink) << "the line at image column " << line * kSpacing + line;
    EXPECT_LT(sum, 1.4 * ink) << "the line at image column " << line * kSpacing + line;
  }
}

struct BlendCase
{
  const char* name;
  RGBA imagePixel; // straight alpha
  float opacity;
  iplug::GLColor background;
  RGBA expected;
};

class ImageBlendTest : public RenderFixture, public testing::WithParamInterface<BlendCase>
{
};

TEST_P(ImageBlendTest, BlendsOverTheBackground)
{
  const BlendCase& c = GetParam();
  const auto id = mRenderer->CreateImage(Quadrants(4, {c.imagePixel, c.imagePixel, c.imagePixel, c.imagePixel}));
  BeginFrame(1.0f, c.background);
  mRenderer->DrawImage(id, 0.0f, 0.0f, 1.0f, GLRect{10.0f, 10.0f, 18.0f, 18.0f}, c.opacity);
  const Pixels pixels = EndFrame();
  EXPECT_TRUE(ColorNear(pixels.At(14, 14), c.expected, 1));
  EXPECT_TRUE(ColorNear(pixels.At(9, 9),
                        RGBA{static_cast<int>(c.background.r * 255), static_cast<int>(c.background.g * 255),
                             static_cast<int>(c.background.b * 255), 255},
                        1));
}

INSTANTIATE_TEST_SUITE_P(
  Cases, ImageBlendTest,
  testing::Values(BlendCase{"Opaque", kWhite, 1.0f, {0, 0, 0, 1}, kWhite},
                  BlendCase{"HalfOpacity", kWhite, 0.5f, {0, 0, 0, 1}, {128, 128, 128, 255}},
                  BlendCase{"QuarterOpacityOverBlue", kRed, 0.25f, {0, 0, 1, 1}, {64, 0, 191, 255}},
                  // Straight alpha in the file: half-transparent red over blue is half of each,
                  // not darkened and not a fringe of black.
                  BlendCase{"TranslucentPixel", {255, 0, 0, 128}, 1.0f, {0, 0, 1, 1}, {128, 0, 127, 255}},
                  BlendCase{"TranslucentPixelHalfOpacity", {255, 0, 0, 128}, 0.5f, {0, 0, 1, 1}, {64, 0, 191, 255}},
                  BlendCase{"ZeroOpacity", kWhite, 0.0f, {0, 0, 1, 1}, {0, 0, 255, 255}}),
  [](const testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, KnobStripFrameDrawsExactlyAtDoubleScale)
{
  const std::vector<unsigned char> bytes = ReadFile(MORVANTE_RESOURCES "/KNOB@2x.png");
  DecodedImage knob;
  ASSERT_TRUE(iplug::DecodePNG(bytes.data(), bytes.size(), knob));
  const auto id = mRenderer->CreateImage(knob);
  ASSERT_NE(id, 0u);
  // Frame 31 of 61, 47 logical pixels high; the window shows its top-left 32 × 32.
  const int frameTop = 30 * 47 * 2;
  BeginFrame(2.0f);
  mRenderer->DrawImage(id, 0.0f, static_cast<float>(frameTop), 2.0f, GLRect{0.0f, 0.0f, 47.0f, 47.0f}, 1.0f);
  const Pixels pixels = EndFrame();
  int mismatches = 0;
  for (int y = 0; y < kWindowSize; ++y)
    for (int x = 0; x < kWindowSize; ++x)
    {
      const std::uint8_t* p =
        &knob.rgba[(static_cast<std::size_t>(frameTop + y) * 94 + static_cast<std::size_t>(x)) * 4];
      // Over black, what shows is the premultiplied colour.
      const RGBA expected{p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255, 255};
      if (!ColorNear(pixels.At(x, y), expected, 1))
        ++mismatches;
    }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(RenderFixture, ImagesThatCannotBeTexturesAreRefused)
{
  EXPECT_EQ(mRenderer->CreateImage(DecodedImage{}), 0u);
  DecodedImage truncated = Quadrants(2, {kRed, kRed, kRed, kRed});
  truncated.rgba.pop_back();
  EXPECT_EQ(mRenderer->CreateImage(truncated), 0u);
  DecodedImage huge;
  huge.width = 1 << 20;
  huge.height = 1;
  huge.rgba.resize(static_cast<std::size_t>(huge.width) * 4);
  EXPECT_EQ(mRenderer->CreateImage(huge), 0u);
}

TEST_F(RenderFixture, ReleasedRendererDrawsNothingAndTakesNoImages)
{
  const auto id = mRenderer->CreateImage(Quadrants(4, {kWhite, kWhite, kWhite, kWhite}));
  mRenderer->Release();
  EXPECT_EQ(mRenderer->CreateImage(Quadrants(4, {kWhite, kWhite, kWhite, kWhite})), 0u);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  mRenderer->BeginFrame(kWindowSize, kWindowSize, 1.0f);
  mRenderer->DrawImage(id, 0.0f, 0.0f, 1.0f, GLRect{0.0f, 0.0f, 64.0f, 64.0f}, 1.0f);
  mRenderer->FillRoundRect({1, 1, 1, 1}, GLRect{0.0f, 0.0f, 64.0f, 64.0f}, 0.0f);
  const Pixels pixels = EndFrame();
  for (int y = 0; y < kWindowSize; ++y)
    for (int x = 0; x < kWindowSize; ++x)
      ASSERT_TRUE(ColorNear(pixels.At(x, y), kBlack, 0)) << "the released renderer drew at " << x << ", " << y;
}
} // namespace
