/*
 * Loads a TrueType or OpenType font from memory after checking its table directory, then measures
 * text with stb_truetype, turning font units into pixels for an em size. FromBytes keeps its own
 * copy of the bytes, because the stb font info points into them; Advance, Width, Ascent and
 * Descent all scale through Scale.
 */
#include "iplug/graphics/gl/TrueTypeFont.h"

#include <cstdint>

namespace iplug
{
namespace
{
// Reads count bytes as an unsigned big-endian integer, the byte order of font tables; count is at
// most 4.
std::uint32_t ReadBigEndian(const unsigned char* bytes, int count)
{
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i)
    value = (value << 8) | bytes[i];
  return value;
}

// stb_truetype trusts the offsets it reads, so the table directory is checked
// first: every table must lie within the bytes.
bool HasValidTableDirectory(const unsigned char* data, std::size_t size)
{
  constexpr std::size_t kHeaderSize = 12, kRecordSize = 16;
  if (size < kHeaderSize)
    return false;
  const std::uint32_t version = ReadBigEndian(data, 4);
  // Only the TrueType versions and OpenType with CFF outlines pass, so a font collection is
  // refused here.
  if (version != 0x00010000 && version != 0x74727565 /* "true" */ && version != 0x4F54544F /* "OTTO" */)
    return false;
  const std::size_t tables = ReadBigEndian(data + 4, 2);
  // A 12-byte header, then 16 bytes per table: 5 tables need 92 bytes.
  if (tables == 0 || kHeaderSize + tables * kRecordSize > size)
    return false;
  for (std::size_t i = 0; i < tables; ++i)
  {
    const unsigned char* record = data + kHeaderSize + i * kRecordSize;
    // 64 bits, so that offset plus length cannot wrap past the size check.
    const std::uint64_t offset = ReadBigEndian(record + 8, 4), length = ReadBigEndian(record + 12, 4);
    if (offset + length > size)
      return false;
  }
  return true;
}
} // namespace

std::unique_ptr<TrueTypeFont> TrueTypeFont::FromBytes(const unsigned char* data, std::size_t size)
{
  if (!data || !HasValidTableDirectory(data, size))
    return nullptr;
  std::unique_ptr<TrueTypeFont> font(new TrueTypeFont);
  // The copy must live as long as mInfo, which stbtt_InitFont points into these bytes.
  font->mBytes.assign(data, data + size);
  if (!stbtt_InitFont(&font->mInfo, font->mBytes.data(), 0))
    return nullptr;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&font->mInfo, &font->mAscent, &font->mDescent, &lineGap);
  return font;
}

float TrueTypeFont::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&mInfo, size); }

float TrueTypeFont::Advance(char32_t codepoint, char32_t next, float size) const
{
  const int glyph = stbtt_FindGlyphIndex(&mInfo, static_cast<int>(codepoint));
  int advance = 0, leftBearing = 0;
  stbtt_GetGlyphHMetrics(&mInfo, glyph, &advance, &leftBearing);
  if (next)
    advance += stbtt_GetGlyphKernAdvance(&mInfo, glyph, stbtt_FindGlyphIndex(&mInfo, static_cast<int>(next)));
  return static_cast<float>(advance) * Scale(size);
}

float TrueTypeFont::Width(const std::u32string& codepoints, float size) const
{
  float width = 0.0f;
  for (std::size_t i = 0; i < codepoints.size(); ++i)
    width += Advance(codepoints[i], i + 1 < codepoints.size() ? codepoints[i + 1] : 0, size);
  return width;
}
} // namespace iplug
