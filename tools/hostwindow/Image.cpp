/*
 * Writes an Image to a PNG file with stb_image_write, after checking the sizes are positive and
 * the buffer holds exactly width x height x 4 bytes (24 for 2 x 3).
 */
#include "tools/hostwindow/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace hostwindow
{
bool WritePng(const std::string& path, const Image& image)
{
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}
} // namespace hostwindow
