#pragma once

#include "resources/generator/Canvas.h"

#include <filesystem>
#include <stb_truetype.h>
#include <string_view>
#include <vector>

namespace morvante::images
{

struct TextStyle
{
  float size;     // em size in pixels
  float tracking; // extra space after every letter, in pixels
  Colour colour;
};

// A TrueType font that draws single-line text onto a canvas, anti-aliased by the rasteriser.
class Font
{
public:
  // Throws std::runtime_error when the file cannot be read or is no font.
  explicit Font(const std::filesystem::path& file);

  float width(std::string_view text, const TextStyle& style) const;
  // Draws text with its baseline at y, starting at x; the baseline is rounded to whole pixels to keep it crisp.
  void draw(Canvas& canvas, std::string_view text, float x, float y, const TextStyle& style) const;
  void drawCentred(Canvas& canvas, std::string_view text, float centreX, float y, const TextStyle& style) const;

private:
  std::vector<unsigned char> mData;
  stbtt_fontinfo mInfo{};
};

} // namespace morvante::images
