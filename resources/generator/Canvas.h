#pragma once

#include "resources/generator/Shapes.h"

#include <filesystem>
#include <type_traits>
#include <vector>

namespace morvante::images
{

// Straight (not premultiplied) colour, every channel 0..1.
struct Colour
{
  float r, g, b, a;
};

constexpr Colour rgb(unsigned hex, float alpha = 1.0f)
{
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

Colour mix(Colour from, Colour to, float t);
Colour withAlpha(Colour colour, float alpha);

// An RGBA picture that shapes are blended onto with the "over" operator. Pixel (x, y) covers the square from
// (x, y) to (x + 1, y + 1); shapes are sampled at pixel centres.
class Canvas
{
public:
  Canvas(int width, int height);

  int width() const { return mWidth; }
  int height() const { return mHeight; }

  // Blends paint over the pixels inside box, weighted by the coverage of the shape whose signed distance (negative
  // inside, in pixels) distance gives. feather widens the edge: 1 is a plain anti-aliased edge, more blurs it.
  // paint is a Colour or a function of the point giving one (a gradient).
  template <typename Distance, typename Paint>
  void fill(const Box& box, const Distance& distance, const Paint& paint, float feather = 1.0f)
  {
    const Box clipped = box.clippedTo(static_cast<float>(mWidth), static_cast<float>(mHeight));
    for (int y = static_cast<int>(clipped.top); y < static_cast<int>(clipped.bottom + 1.0f) && y < mHeight; ++y)
    {
      for (int x = static_cast<int>(clipped.left); x < static_cast<int>(clipped.right + 1.0f) && x < mWidth; ++x)
      {
        const Point centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float coverage = edgeCoverage(distance(centre), feather);
        if (coverage <= 0.0f)
          continue;
        if constexpr (std::is_invocable_v<Paint, Point>)
          blend(x, y, paint(centre), coverage);
        else
          blend(x, y, paint, coverage);
      }
    }
  }

  void blend(int x, int y, Colour colour, float coverage);

  // Writes the picture as an 8-bit RGBA PNG; false when the file cannot be written.
  bool writePng(const std::filesystem::path& file) const;

private:
  int mWidth;
  int mHeight;
  std::vector<Colour> mPixels; // premultiplied
};

} // namespace morvante::images
