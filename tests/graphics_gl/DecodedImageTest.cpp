/*
 * Checks DecodePNG on the module's double-scale images, each of which must give its pixel size and
 * 4 bytes of RGBA per pixel. It also feeds inputs that are not a complete PNG: each must fail and
 * leave the image with zero width and no pixels.
 */
#include "iplug/graphics/gl/DecodedImage.h"

#include "tests/graphics_gl/RenderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using iplug::DecodedImage;
using iplug::DecodePNG;

struct ImageCase
{
  const char* file;
  int width, height;
};

class DecodedImageTest : public testing::TestWithParam<ImageCase>
{
};

TEST_P(DecodedImageTest, EditorImagesDecodeToTheirPixelSize)
{
  const ImageCase& c = GetParam();
  const std::vector<unsigned char> bytes = ReadFile(std::string(MORVANTE_RESOURCES "/") + c.file);
  // An empty read means the resource file was not found.
  ASSERT_FALSE(bytes.empty()) << c.file;
  DecodedImage image;
  ASSERT_TRUE(DecodePNG(bytes.data(), bytes.size(), image));
  EXPECT_EQ(image.width, c.width);
  EXPECT_EQ(image.height, c.height);
  // The byte count is computed in std::size_t, for example 94 x 5734 x 4 for the knob strip.
  EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4);
}

INSTANTIATE_TEST_SUITE_P(Resources, DecodedImageTest,
                         testing::Values(ImageCase{"KNOB@2x.png", 94, 5734}, ImageCase{"BG@2x.png", 1600, 607},
                                         ImageCase{"SWITCH@2x.png", 84, 240}));

TEST(DecodePNG, RefusesWhatIsNotACompletePNG)
{
  const std::vector<unsigned char> knob = ReadFile(MORVANTE_RESOURCES "/KNOB@2x.png");
  // A file over 100 bytes makes the signature-only and half-length cases shorter than the whole.
  ASSERT_GT(knob.size(), 100u);
  std::vector<unsigned char> notPNG = knob;
  // Breaks the PNG signature while keeping the rest intact.
  notPNG[1] = 'J';
  const std::vector<unsigned char> garbage(1000, 0x5A);
  const struct
  {
    const char* name;
    const unsigned char* data;
    std::size_t size;
  } cases[] = {{"null", nullptr, 100},
               {"empty", knob.data(), 0},
               {"signature only", knob.data(), 8},
               {"truncated", knob.data(), knob.size() / 2},
               {"wrong signature", notPNG.data(), notPNG.size()},
               {"garbage", garbage.data(), garbage.size()}};
  for (const auto& c : cases)
  {
    DecodedImage image;
    // A nonzero width first, so the check below shows that a failed decode resets it.
    image.width = 5;
    EXPECT_FALSE(DecodePNG(c.data, c.size, image)) << c.name;
    EXPECT_EQ(image.width, 0) << c.name;
    EXPECT_TRUE(image.rgba.empty()) << c.name;
  }
}
} // namespace
