/*
 * Supports comparing editor screenshots with reference PNGs. It finds and decodes a reference,
 * shrinks images by block or area averaging, blends a translucent image over an opaque one, and
 * measures colour differences over a region. Images are 8-bit RGBA with four bytes per pixel, row
 * after row. Functions that take coordinates expect their region to lie inside the source.
 */
#include "tests/vst3/ReferenceImages.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "stb_image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bundle_tests
{
std::string ReferenceScreenshotPath(float scale)
{
  char name[48];
  // %g drops trailing zeros, so 0.75 gives windows-editor-scale0.75.png and 2 gives
  // windows-editor-scale2.png.
  std::snprintf(name, sizeof name, "/windows-editor-scale%g.png", scale);
  return std::string(MORVANTE_EDITOR_REFERENCES_DIR) + name;
}

std::optional<Image> ReadPng(const std::string& path)
{
  int width = 0;
  int height = 0;
  int channels = 0;
  // Asking for 4 channels makes stb_image return RGBA whatever the file holds; `channels` then
  // reports the file's own count.
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (pixels == nullptr)
    return std::nullopt;
  // Copies the pixels so that stb_image's buffer can be freed straight away.
  Image image{width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
  stbi_image_free(pixels);
  return image;
}

Image Section(const Image& source, int x, int y, int width, int height, int reduction)
{
  Image section{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      for (int channel = 0; channel < 4; ++channel)
      {
        int sum = 0;
        for (int dy = 0; dy < reduction; ++dy)
          for (int dx = 0; dx < reduction; ++dx)
            sum += source.pixel(x + column * reduction + dx, y + row * reduction + dy)[channel];
        section.rgba[(static_cast<std::size_t>(row) * width + column) * 4 + channel] =
          static_cast<std::uint8_t>((sum + reduction * reduction / 2) / (reduction * reduction));
      }
  return section;
}

Image AreaReduced(const Image& source, double factor, int width, int height)
{
  Image reduced{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  // How much of source pixel i the span [begin, end) covers.
  const auto overlap = [](int i, double begin, double end)
  { return std::max(0.0, std::min(end, i + 1.0) - std::max(begin, 1.0 * i)); };
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
    {
      // Output pixel `column` covers source x from column · factor to column · factor + factor.
      // With factor 1.5, column 1 covers 1.5 to 3: half of pixel 1 and all of pixel 2.
      const double left = column * factor, right = left + factor, top = row * factor, bottom = top + factor;
      double sum[4] = {0, 0, 0, 0};
      double area = 0.0;
      // Loops stop at the source's edge. An output pixel with no covered area gets 0 in every
      // channel.
      for (int y = static_cast<int>(top); y < std::min(static_cast<double>(source.height), bottom); ++y)
        for (int x = static_cast<int>(left); x < std::min(static_cast<double>(source.width), right); ++x)
        {
          const double weight = overlap(x, left, right) * overlap(y, top, bottom);
          for (int channel = 0; channel < 4; ++channel)
            sum[channel] += weight * source.pixel(x, y)[channel];
          area += weight;
        }
      for (int channel = 0; channel < 4; ++channel)
        reduced.rgba[(static_cast<std::size_t>(row) * width + column) * 4 + channel] =
          static_cast<std::uint8_t>(area > 0.0 ? std::lround(sum[channel] / area) : 0);
    }
  return reduced;
}

Image Composite(const Image& over, const Image& under)
{
  Image result = under;
  // Walks `under` pixel by pixel, so `over` must be at least as large.
  for (std::size_t i = 0; i + 3 < result.rgba.size(); i += 4)
  {
    // Each colour channel mixes over and under by over's alpha, and the result is made opaque.
    const double alpha = over.rgba[i + 3] / 255.0;
    for (std::size_t channel = 0; channel < 3; ++channel)
      result.rgba[i + channel] = static_cast<std::uint8_t>(
        std::lround(alpha * over.rgba[i + channel] + (1.0 - alpha) * under.rgba[i + channel]));
    result.rgba[i + 3] = 255;
  }
  return result;
}

Difference CompareRegion(const Image& actual, int x, int y, const Image& expected)
{
  long long sum = 0;
  int largest = 0;
  for (int row = 0; row < expected.height; ++row)
    for (int column = 0; column < expected.width; ++column)
      for (int channel = 0; channel < 3; ++channel)
      {
        const int difference =
          std::abs(actual.pixel(x + column, y + row)[channel] - expected.pixel(column, row)[channel]);
        sum += difference;
        largest = std::max(largest, difference);
      }
  // The mean runs over all three colour channels of every pixel, and alpha is ignored. `largest`
  // is the single biggest channel difference.
  return {static_cast<double>(sum) / (3.0 * expected.width * expected.height), largest};
}

double MeanDifference(const Image& actual, int x, int y, const Image& expected)
{
  return CompareRegion(actual, x, y, expected).mean;
}
} // namespace bundle_tests
