#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostwindow
{
// An 8-bit RGBA image, rows from the top.
struct Image
{
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Writes the image as PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const Image& image);
} // namespace hostwindow
