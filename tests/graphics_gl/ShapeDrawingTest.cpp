#include "iplug/graphics/gl/GLPlatform.h"
#include "tests/graphics_gl/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using iplug::GLColor;
using iplug::GLRect;

constexpr RGBA kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr GLColor kWhiteColor{1, 1, 1, 1}, kBlackColor{0, 0, 0, 1};

class PixelRatioTest : public RenderFixture, public testing::WithParamInterface<float>
{
};

// The corner resizer's triangle: corners (left, bottom), (right, top), (right,
// bottom) of a square cover its lower-right half.
TEST_P(PixelRatioTest, TriangleCoversTheLowerRightHalfOfItsSquare)
{
  const float ratio = GetParam();
  BeginFrame(ratio);
  const float l = 4.0f, t = 6.0f, r = 24.0f, b = 26.0f;
  mRenderer->FillTriangle(kWhiteColor, l, b, r, t, r, b);
  const Pixels pixels = EndFrame();
  for (int y = 0; y < kWindowSize; ++y)
    for (int x = 0; x < kWindowSize; ++x)
    {
      const float px = (static_cast<float>(x) + 0.5f) / ratio, py = (static_cast<float>(y) + 0.5f) / ratio;
      const bool inSquare = px > l && px < r && py > t && py < b;
      // Distance to the diagonal, positive towards the lower-right corner.
      const float side = ((px - l) + (py - b)) / std::sqrt(2.0f);
      if (inSquare && std::abs(side) < 1.0f)
        continue;
      ASSERT_TRUE(ColorNear(pixels.At(x, y), inSquare && side > 0.0f ? kWhite : kBlack, 0)) << "at " << x << ", " << y;
    }
}

// A rounded rectangle (8, 8)-(56, 40) with radius 8, scaled to the window.
TEST_P(PixelRatioTest, RoundRectFillCoversItsBoundsButNotItsCorners)
{
  const float ratio = GetParam();
  BeginFrame(ratio);
  mRenderer->FillRoundRect(kWhiteColor, GLRect{8.0f / ratio, 8.0f / ratio, 56.0f / ratio, 40.0f / ratio}, 8.0f / ratio);
  const Pixels pixels = EndFrame();
  EXPECT_TRUE(ColorNear(pixels.At(32, 24), kWhite, 0)) << "centre";
  // The straight edges are pixel-exact: the pixels inside are covered, those
  // outside are not.
  for (const auto& [x, y] : {std::pair{32, 8}, {32, 39}, {8, 24}, {55, 24}, {16, 8}, {8, 16}})
    EXPECT_TRUE(ColorNear(pixels.At(x, y), kWhite, 0)) << "edge inside at " << x << ", " << y;
  for (const auto& [x, y] : {std::pair{32, 7}, {32, 40}, {7, 24}, {56, 24}})
    EXPECT_TRUE(ColorNear(pixels.At(x, y), kBlack, 0)) << "edge outside at " << x << ", " << y;
  // Corner pixels lie outside the radius; 45 degrees in, well inside it.
  for (const auto& [x, y] : {std::pair{8, 8}, {55, 8}, {8, 39}, {55, 39}, {9, 9}})
    EXPECT_TRUE(ColorNear(pixels.At(x, y), kBlack, 0)) << "corner at " << x << ", " << y;
  for (const auto& [x, y] : {std::pair{12, 12}, {51, 35}})
    EXPECT_TRUE(ColorNear(pixels.At(x, y), kWhite, 0)) << "inside the corner arc at " << x << ", " << y;
  // On the arc the edge is anti-aliased: neither black nor white.
  const RGBA arc = pixels.At(10, 10);
  EXPECT_GT(arc.r, 0);
  EXPECT_LT(arc.r, 255);
}

// The value bubble: filled white, then outlined 2 pixels wide in black on the
// same rectangle. The outline is centred on the edge.
TEST_P(PixelRatioTest, RoundRectOutlineIsCentredOnTheEdge)
{
  const float ratio = GetParam();
  BeginFrame(ratio, {0.0f, 0.0f, 1.0f, 1.0f});
  const GLRect rect{8.0f / ratio, 8.0f / ratio, 56.0f / ratio, 40.0f / ratio};
  mRenderer->FillRoundRect(kWhiteColor, rect, 8.0f / ratio);
  mRenderer->StrokeRoundRect(kBlackColor, rect, 8.0f / ratio, 2.0f / ratio);
  const Pixels pixels = EndFrame();
  constexpr RGBA kBlue{0, 0, 255, 255};
  EXPECT_TRUE(ColorNear(pixels.At(32, 24), kWhite, 0)) << "inside";
  EXPECT_TRUE(ColorNear(pixels.At(32, 9), kWhite, 0)) << "just inside the outline";
  EXPECT_TRUE(ColorNear(pixels.At(32, 8), kBlack, 0)) << "outline, inner half";
  EXPECT_TRUE(ColorNear(pixels.At(32, 7), kBlack, 0)) << "outline, outer half";
  EXPECT_TRUE(ColorNear(pixels.At(32, 6), kBlue, 0)) << "outside";
  EXPECT_TRUE(ColorNear(pixels.At(7, 24), kBlack, 0)) << "left outline";
  EXPECT_TRUE(ColorNear(pixels.At(56, 24), kBlack, 0)) << "right outline";
  EXPECT_TRUE(ColorNear(pixels.At(7, 7), kBlue, 0)) << "the corner is cut";
  EXPECT_TRUE(ColorNear(pixels.At(12, 12), kWhite, 0)) << "inside the corner arc";
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, PixelRatioTest, testing::Values(1.0f, 2.0f));

TEST_F(RenderFixture, TranslucentFillBlends)
{
  BeginFrame(1.0f, {0.0f, 0.0f, 1.0f, 1.0f});
  mRenderer->FillRoundRect(GLColor{1.0f, 1.0f, 1.0f, 0.5f}, GLRect{0.0f, 0.0f, 32.0f, 32.0f}, 5.0f);
  mRenderer->FillTriangle(GLColor{1.0f, 0.0f, 0.0f, 0.25f}, 32.0f, 64.0f, 64.0f, 32.0f, 64.0f, 64.0f);
  const Pixels pixels = EndFrame();
  EXPECT_TRUE(ColorNear(pixels.At(16, 16), RGBA{128, 128, 255, 255}, 1));
  EXPECT_TRUE(ColorNear(pixels.At(60, 60), RGBA{64, 0, 191, 255}, 1));
}

TEST_F(RenderFixture, ClipLimitsDrawingToWholePixelsAroundIt)
{
  BeginFrame(2.0f);
  const GLRect clip{10.25f, 4.0f, 20.0f, 12.0f};
  mRenderer->SetClip(&clip);
  mRenderer->FillRoundRect(kWhiteColor, GLRect{0.0f, 0.0f, 32.0f, 32.0f}, 0.0f);
  mRenderer->SetClip(nullptr);
  mRenderer->FillTriangle(kWhiteColor, 0.0f, 32.0f, 2.0f, 30.0f, 2.0f, 32.0f);
  const Pixels pixels = EndFrame();
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < kWindowSize; ++x)
    {
      const bool inside = x >= 20 && x < 40 && y >= 8 && y < 24;
      ASSERT_TRUE(ColorNear(pixels.At(x, y), inside ? kWhite : kBlack, 0)) << "at " << x << ", " << y;
    }
  EXPECT_TRUE(ColorNear(pixels.At(3, 63), kWhite, 0)) << "drawing after the clip is lifted";
}
// A swap leaves the back buffer undefined: a frame that repaints one region
// must still show the rest as the frame before left it.
TEST_F(RenderFixture, FrameRepaintingARegionKeepsTheRestOfTheLastFrame)
{
  BeginFrame(2.0f, {1.0f, 0.0f, 0.0f, 1.0f});
  mRenderer->FillTriangle(kWhiteColor, 0.0f, 32.0f, 32.0f, 0.0f, 32.0f, 32.0f);
  const Pixels first = EndFrame();

  glClearColor(0.0f, 1.0f, 0.0f, 1.0f); // what a swap may leave
  glClear(GL_COLOR_BUFFER_BIT);
  mRenderer->BeginFrame(kWindowSize, kWindowSize, 2.0f);
  const GLRect region{4.0f, 6.0f, 10.0f, 9.0f};
  mRenderer->SetClip(&region);
  mRenderer->FillRoundRect(GLColor{0.0f, 0.0f, 1.0f, 1.0f}, GLRect{0.0f, 0.0f, 32.0f, 32.0f}, 0.0f);
  const Pixels second = EndFrame();

  for (int y = 0; y < kWindowSize; ++y)
    for (int x = 0; x < kWindowSize; ++x)
    {
      const bool inRegion = x >= 8 && x < 20 && y >= 12 && y < 18;
      ASSERT_TRUE(ColorNear(second.At(x, y), inRegion ? RGBA{0, 0, 255, 255} : first.At(x, y), 0))
        << "at " << x << ", " << y;
    }
}
} // namespace
