/*
 * Implements colour interpolation and Canvas storage. Pixels are kept premultiplied in floating
 * point and blended one at a time with the "over" operator. They are converted back to straight
 * 8-bit RGBA only when written out.
 */
#include "resources/generator/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stb_image_write.h>

namespace morvante::images
{

Colour mix(Colour from, Colour to, float t)
{
  // t is not clamped; outside 0..1 the result extrapolates past either end.
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Colour withAlpha(Colour colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

// Every pixel starts fully transparent.
Canvas::Canvas(int width, int height)
  : mWidth(width)
  , mHeight(height)
  , mPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Colour{0.0f, 0.0f, 0.0f, 0.0f})
{
}

void Canvas::blend(int x, int y, Colour colour, float coverage)
{
  // Writes outside the picture are dropped, which lets shapes and glyphs overhang the edges.
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
    return;
  Colour& pixel = mPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)];
  // Straight colour in, premultiplied result out: white at alpha 0.5 over an empty pixel leaves r
  // = 0.5 and a = 0.5.
  const float alpha = std::clamp(colour.a * coverage, 0.0f, 1.0f);
  const float keep = 1.0f - alpha;
  pixel.r = colour.r * alpha + pixel.r * keep;
  pixel.g = colour.g * alpha + pixel.g * keep;
  pixel.b = colour.b * alpha + pixel.b * keep;
  pixel.a = alpha + pixel.a * keep;
}

bool Canvas::writePng(const std::filesystem::path& file) const
{
  std::vector<std::uint8_t> bytes;
  bytes.reserve(mPixels.size() * 4);
  const auto toByte = [](float value)
  { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
  for (const Colour& pixel : mPixels)
  {
    // Divides the premultiplied colour back out, so the 0.5/0.5 pixel above is written as 255 with
    // alpha 128. A fully transparent pixel is written with zero colour.
    const float unpremultiply = pixel.a > 0.0f ? 1.0f / pixel.a : 0.0f;
    bytes.push_back(toByte(pixel.r * unpremultiply));
    bytes.push_back(toByte(pixel.g * unpremultiply));
    bytes.push_back(toByte(pixel.b * unpremultiply));
    bytes.push_back(toByte(pixel.a));
  }
  // The row stride is four bytes per pixel; stbi_write_png returns 0 when it fails.
  return stbi_write_png(file.string().c_str(), mWidth, mHeight, 4, bytes.data(), mWidth * 4) != 0;
}

} // namespace morvante::images
