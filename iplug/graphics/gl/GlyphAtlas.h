#pragma once

#include <cstdint>
#include <memory>
#include <stb_truetype.h>
#include <string>
#include <vector>

namespace iplug
{
class TrueTypeFont;

// Where one glyph lands, in pixels relative to the text's origin, and which part
// of the atlas it shows (texture coordinates 0..1).
struct GlyphQuad
{
  float x0, y0, x1, y1;
  float s0, t0, s1, t1;
};

// The printable Latin-1 glyphs of a font rasterised at one pixel size into a
// single coverage bitmap (one byte a pixel, rows from the top).
class GlyphAtlas
{
public:
  // Null when the glyphs do not fit the largest atlas (4096 × 4096).
  static std::unique_ptr<GlyphAtlas> Pack(const TrueTypeFont& font, float pixelSize);

  // The codepoints of UTF-8 text as the atlas can show them: malformed sequences
  // and characters outside printable Latin-1 become '?'.
  static std::u32string DrawableCodepoints(const char* utf8);

  float PixelSize() const { return mPixelSize; }
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  const std::vector<std::uint8_t>& Coverage() const { return mCoverage; }

  // The quad of a drawable codepoint whose pen stands at (penX, baselineY);
  // positions are rounded to whole pixels so that glyphs stay sharp.
  GlyphQuad Place(char32_t codepoint, float penX, float baselineY) const;

private:
  GlyphAtlas() = default;

  float mPixelSize = 0.0f;
  int mWidth = 0;
  int mHeight = 0;
  std::vector<std::uint8_t> mCoverage;
  std::vector<stbtt_packedchar> mGlyphs;
};
} // namespace iplug
