#include "iplug/graphics/gl/ReducedImage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace
{
using iplug::DecodedImage;
using Pixel = std::array<std::uint8_t, 4>;

DecodedImage Image(int width, int height, const std::vector<Pixel>& pixels)
{
  DecodedImage image{width, height, {}};
  for (const Pixel& pixel : pixels)
    image.rgba.insert(image.rgba.end(), pixel.begin(), pixel.end());
  return image;
}

Pixel At(const DecodedImage& image, int x, int y)
{
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClearGreen{0, 255, 0, 0}, kHalfWhite{255, 255, 255, 128};
} // namespace

// Each pixel is its block's mean, colours weighted by alpha: a transparent pixel
// lends no colour, only its transparency. Blocks at the right and bottom edges
// take the pixels they have.
TEST(ReducedImage, EachPixelIsItsBlocksMean)
{
  const DecodedImage image = Image(3, 3,
                                   {kRed, kClearGreen, kBlue,             //
                                    kClearGreen, kClearGreen, kHalfWhite, //
                                    kBlue, kRed, kRed});
  const DecodedImage reduced = iplug::ReducedImage(image, 2);
  ASSERT_EQ(reduced.width, 2);
  ASSERT_EQ(reduced.height, 2);
  ASSERT_EQ(reduced.rgba.size(), 16u);
  EXPECT_EQ(At(reduced, 0, 0), (Pixel{255, 0, 0, 64}));
  // Blue at 255 and white at 128: (255 * 128) / 383 of white in red and green.
  EXPECT_EQ(At(reduced, 1, 0), (Pixel{85, 85, 255, 192}));
  EXPECT_EQ(At(reduced, 0, 1), (Pixel{128, 0, 128, 255}));
  EXPECT_EQ(At(reduced, 1, 1), kRed);
}

TEST(ReducedImage, AllTransparentBlocksAndFactorsBelowTwo)
{
  const DecodedImage clear = Image(2, 2, {kClearGreen, kClearGreen, kClearGreen, kClearGreen});
  EXPECT_EQ(At(iplug::ReducedImage(clear, 2), 0, 0), (Pixel{0, 0, 0, 0}));
  const DecodedImage image = Image(2, 1, {kRed, kBlue});
  for (int factor : {1, 0, -2})
    EXPECT_EQ(iplug::ReducedImage(image, factor).rgba, image.rgba) << factor;
  EXPECT_TRUE(iplug::ReducedImage(DecodedImage{}, 2).rgba.empty());
}
