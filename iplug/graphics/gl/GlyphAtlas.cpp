/*
 * Rasterises a font's printable ASCII and Latin-1 glyphs into one square coverage bitmap with
 * stb_truetype's packer, and maps text onto those glyphs. DrawableCodepoints decodes UTF-8 and
 * turns anything outside the two ranges into '?', so every codepoint it yields has a slot. Pack
 * fills the glyph records range by range in kRanges order, and GlyphIndex walks the same order, so
 * a codepoint's index is its record. Place is only meaningful on an atlas Pack returned, since it
 * reads the records and the side Pack stored.
 */
#include "iplug/graphics/gl/GlyphAtlas.h"

#include "iplug/graphics/gl/TrueTypeFont.h"

#include <iterator>

namespace iplug
{
namespace
{
struct CodepointRange
{
  char32_t first;
  int count;
};
// Printable ASCII and printable Latin-1 (from the no-break space on): what
// parameter texts and their units use.
constexpr CodepointRange kRanges[] = {{0x20, 0x7F - 0x20}, {0xA0, 0x100 - 0xA0}};
constexpr char32_t kReplacement = U'?';

// Both ranges hold 191 codepoints in total: 95 from 0x20 and 96 from 0xA0.
bool IsDrawable(char32_t codepoint)
{
  for (const CodepointRange& range : kRanges)
    if (codepoint >= range.first && codepoint < range.first + static_cast<char32_t>(range.count))
      return true;
  return false;
}

int GlyphIndex(char32_t codepoint)
{
  int index = 0;
  for (const CodepointRange& range : kRanges)
  {
    // For example, 0x7E gives index 94, 0xA0 gives 95 and 0xFF gives 190.
    if (codepoint >= range.first && codepoint < range.first + static_cast<char32_t>(range.count))
      return index + static_cast<int>(codepoint - range.first);
    index += range.count;
  }
  // Anything outside the ranges takes the slot of '?' (index 31); '?' is in the first range, so
  // this recursion ends after one step.
  return GlyphIndex(kReplacement);
}

// Decodes one UTF-8 sequence at text[i], advancing i; 0xFFFD for a malformed one.
char32_t NextCodepoint(const unsigned char* text, std::size_t& i)
{
  const unsigned char lead = text[i++];
  if (lead < 0x80)
    return lead;
  int continuation = 0;
  char32_t codepoint = 0;
  // A stray continuation byte (0x80–0xBF) or a lead of 0xF8 and above matches none of these masks
  // and yields 0xFFFD after consuming just that byte.
  if ((lead & 0xE0) == 0xC0)
  {
    continuation = 1;
    codepoint = lead & 0x1F;
  }
  else if ((lead & 0xF0) == 0xE0)
  {
    continuation = 2;
    codepoint = lead & 0x0F;
  }
  else if ((lead & 0xF8) == 0xF0)
  {
    continuation = 3;
    codepoint = lead & 0x07;
  }
  else
    return 0xFFFD;
  for (int k = 0; k < continuation; ++k)
  {
    // A terminating NUL fails this test without being consumed, so a sequence cut short by the end
    // of the string never reads past the terminator.
    if ((text[i] & 0xC0) != 0x80)
      return 0xFFFD;
    codepoint = (codepoint << 6) | (text[i++] & 0x3F);
  }
  return codepoint;
}
} // namespace

std::u32string GlyphAtlas::DrawableCodepoints(const char* utf8)
{
  std::u32string codepoints;
  if (!utf8)
    return codepoints;
  const auto* text = reinterpret_cast<const unsigned char*>(utf8);
  for (std::size_t i = 0; text[i];)
  {
    const char32_t codepoint = NextCodepoint(text, i);
    // 0xFFFD from a malformed sequence is outside both ranges, so it too becomes '?'.
    codepoints.push_back(IsDrawable(codepoint) ? codepoint : kReplacement);
  }
  return codepoints;
}

std::unique_ptr<GlyphAtlas> GlyphAtlas::Pack(const TrueTypeFont& font, float pixelSize)
{
  constexpr int kLargestSide = 4096;
  int glyphCount = 0;
  for (const CodepointRange& range : kRanges)
    glyphCount += range.count;

  std::unique_ptr<GlyphAtlas> atlas(new GlyphAtlas);
  atlas->mPixelSize = pixelSize;
  atlas->mGlyphs.resize(static_cast<std::size_t>(glyphCount));
  // The side doubles from 128 up to 4096, six tries. Each try starts on a zeroed bitmap, because a
  // failed try leaves partly packed glyphs in it.
  for (int side = 128; side <= kLargestSide; side *= 2)
  {
    atlas->mCoverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    stbtt_pack_context context;
    // A failed PackBegin ends packing with null rather than trying a larger side.
    if (!stbtt_PackBegin(&context, atlas->mCoverage.data(), side, side, 0, 1, nullptr))
      return nullptr;
    stbtt_pack_range ranges[std::size(kRanges)];
    stbtt_packedchar* glyphs = atlas->mGlyphs.data();
    for (std::size_t r = 0; r < std::size(kRanges); ++r)
    {
      ranges[r] = stbtt_pack_range{};
      // STBTT_POINT_SIZE scales the font so that its em, not its ascent-to-descent height, is
      // pixelSize.
      ranges[r].font_size = STBTT_POINT_SIZE(pixelSize);
      ranges[r].first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
      ranges[r].num_chars = kRanges[r].count;
      ranges[r].chardata_for_range = glyphs;
      glyphs += kRanges[r].count;
    }
    const int packed = stbtt_PackFontRanges(&context, font.Bytes(), 0, ranges, static_cast<int>(std::size(kRanges)));
    stbtt_PackEnd(&context);
    // A zero result means some glyph did not fit, so the next, larger side is tried.
    if (packed)
    {
      atlas->mWidth = side;
      atlas->mHeight = side;
      return atlas;
    }
  }
  return nullptr;
}

GlyphQuad GlyphAtlas::Place(char32_t codepoint, float penX, float baselineY) const
{
  stbtt_aligned_quad quad;
  float x = penX, y = baselineY;
  // The last argument rounds the quad to whole pixels. The advance written back into x is
  // discarded, so callers move the pen themselves.
  stbtt_GetPackedQuad(mGlyphs.data(), mWidth, mHeight, GlyphIndex(codepoint), &x, &y, &quad, 1);
  return GlyphQuad{quad.x0, quad.y0, quad.x1, quad.y1, quad.s0, quad.t0, quad.s1, quad.t1};
}
} // namespace iplug
