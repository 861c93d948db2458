/*
 * Shrinks a decoded RGBA image by a whole factor, one output pixel per block of source pixels,
 * with each colour weighted by alpha so that transparent pixels add no colour.
 */
#include "iplug/graphics/gl/ReducedImage.h"

#include <cstdint>

namespace iplug
{
DecodedImage ReducedImage(const DecodedImage& image, int factor)
{
  if (factor < 2 || image.width <= 0 || image.height <= 0)
    return image;
  DecodedImage reduced;
  // Rounding up keeps the edge pixels: a width of 10 at factor 4 gives 3 columns, the last
  // averaging only 2 source columns.
  reduced.width = (image.width + factor - 1) / factor;
  reduced.height = (image.height + factor - 1) / factor;
  reduced.rgba.resize(static_cast<std::size_t>(reduced.width) * static_cast<std::size_t>(reduced.height) * 4);
  const auto at = [](int width, int x, int y)
  { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4; };
  for (int y = 0; y < reduced.height; ++y)
    for (int x = 0; x < reduced.width; ++x)
    {
      std::uint64_t weighted[3] = {0, 0, 0};
      std::uint64_t alpha = 0;
      std::uint64_t count = 0;
      for (int sy = y * factor; sy < y * factor + factor && sy < image.height; ++sy)
        for (int sx = x * factor; sx < x * factor + factor && sx < image.width; ++sx)
        {
          const std::uint8_t* pixel = &image.rgba[at(image.width, sx, sy)];
          for (int c = 0; c < 3; ++c)
            weighted[c] += std::uint64_t{pixel[c]} * pixel[3];
          alpha += pixel[3];
          ++count;
        }
      std::uint8_t* out = &reduced.rgba[at(reduced.width, x, y)];
      for (int c = 0; c < 3; ++c)
        out[c] = alpha == 0 ? 0 : static_cast<std::uint8_t>((weighted[c] + alpha / 2) / alpha);
      // Alpha is the plain mean over the pixels the block really has, so a 2-pixel edge block is
      // not darkened by missing ones.
      out[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
    }
  return reduced;
}
} // namespace iplug
