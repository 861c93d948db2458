/*
 * Loads a TrueType file into memory and uses stb_truetype to measure single lines of text and
 * rasterise them onto a Canvas. width and draw step through the letters the same way, adding each
 * advance, the kerning with the next letter and the tracking. Because of this, drawCentred can
 * measure first and then draw. Each byte of the text is taken as one codepoint.
 */
#include "resources/generator/Font.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace morvante::images
{

Font::Font(const std::filesystem::path& file)
{
  std::ifstream in(file, std::ios::binary);
  // The font bytes must stay alive as long as mInfo, which refers into them.
  mData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Index 0 selects the first font when the file is a collection.
  if (mData.empty() || stbtt_InitFont(&mInfo, mData.data(), stbtt_GetFontOffsetForIndex(mData.data(), 0)) == 0)
    throw std::runtime_error("cannot load the font " + file.string());
}

float Font::width(std::string_view text, const TextStyle& style) const
{
  const float scale = stbtt_ScaleForMappingEmToPixels(&mInfo, style.size);
  float width = 0.0f;
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    int advance = 0, leftBearing = 0;
    stbtt_GetCodepointHMetrics(&mInfo, text[i], &advance, &leftBearing);
    width += static_cast<float>(advance) * scale;
    // Kerning and tracking are added only between letters, so the measured width ends at the last
    // letter's advance.
    if (i + 1 < text.size())
      width += static_cast<float>(stbtt_GetCodepointKernAdvance(&mInfo, text[i], text[i + 1])) * scale + style.tracking;
  }
  return width;
}

void Font::draw(Canvas& canvas, std::string_view text, float x, float y, const TextStyle& style) const
{
  const float scale = stbtt_ScaleForMappingEmToPixels(&mInfo, style.size);
  const int baseline = static_cast<int>(std::lround(y));
  float pen = x;
  std::vector<unsigned char> glyph;
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    const int codepoint = text[i];
    // The pen's whole part places the bitmap. The fraction goes to the rasteriser as a subpixel
    // shift, so fractional tracking does not snap glyphs to whole pixels.
    const float whole = std::floor(pen);
    const float shift = pen - whole;
    int left = 0, top = 0, right = 0, bottom = 0;
    // The box is relative to the baseline, with top negative for the parts above it.
    stbtt_GetCodepointBitmapBoxSubpixel(&mInfo, codepoint, scale, scale, shift, 0.0f, &left, &top, &right, &bottom);
    const int width = right - left, height = bottom - top;
    // Blank glyphs such as a space have an empty box; they draw nothing but still advance the pen.
    if (width > 0 && height > 0)
    {
      // The buffer is reused for every letter and zeroed each time.
      glyph.assign(static_cast<std::size_t>(width * height), 0);
      stbtt_MakeCodepointBitmapSubpixel(&mInfo, glyph.data(), width, height, width, scale, scale, shift, 0.0f,
                                        codepoint);
      for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
          canvas.blend(static_cast<int>(whole) + left + column, baseline + top + row, style.colour,
                       static_cast<float>(glyph[static_cast<std::size_t>(row * width + column)]) / 255.0f);
    }
    int advance = 0, leftBearing = 0;
    stbtt_GetCodepointHMetrics(&mInfo, codepoint, &advance, &leftBearing);
    pen += static_cast<float>(advance) * scale + style.tracking;
    if (i + 1 < text.size())
      pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&mInfo, codepoint, text[i + 1])) * scale;
  }
}

void Font::drawCentred(Canvas& canvas, std::string_view text, float centreX, float y, const TextStyle& style) const
{
  // Centring uses the measured width, which leaves out trailing tracking, so the visible letters
  // are what gets centred.
  draw(canvas, text, centreX - width(text, style) * 0.5f, y, style);
}

} // namespace morvante::images
