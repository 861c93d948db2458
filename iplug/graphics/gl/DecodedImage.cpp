/*
 * Rejects input that is null, shorter than the PNG signature, larger than stb_image's int size, or
 * not starting with the signature. It then decodes through stb_image, forced to four channels, and
 * copies the pixels into a DecodedImage.
 */
#include "iplug/graphics/gl/DecodedImage.h"

#include <algorithm>
#include <climits>
#include <stb_image.h>

namespace iplug
{
namespace
{
constexpr unsigned char kPNGSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
}

bool DecodePNG(const unsigned char* data, std::size_t size, DecodedImage& image)
{
  // The image is reset first, so every false return leaves it empty.
  image = DecodedImage{};
  if (!data || size < sizeof(kPNGSignature) || size > static_cast<std::size_t>(INT_MAX) ||
      !std::equal(std::begin(kPNGSignature), std::end(kPNGSignature), data))
    return false;

  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
  if (!pixels)
    return false;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + bytes);
  stbi_image_free(pixels);
  return true;
}
} // namespace iplug
