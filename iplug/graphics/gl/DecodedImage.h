#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace iplug
{
// An image in memory: 8-bit RGBA with straight (not premultiplied) alpha, rows
// from the top.
struct DecodedImage
{
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Decodes PNG bytes of any bit depth and colour type into 8-bit RGBA. False, and
// the image left empty, for bytes that are not a complete PNG.
bool DecodePNG(const unsigned char* data, std::size_t size, DecodedImage& image);
} // namespace iplug
