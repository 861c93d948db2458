#pragma once

#include <cstddef>
#include <memory>
#include <stb_truetype.h>
#include <string>
#include <vector>

namespace iplug
{
// A TrueType font held in memory with its metrics. Sizes are em sizes in pixels
// (a size of 14 maps the font's em square to 14 pixels), all results in pixels.
class TrueTypeFont
{
public:
  // Null for bytes that are not a single TrueType or OpenType font whose table
  // directory lies within them.
  static std::unique_ptr<TrueTypeFont> FromBytes(const unsigned char* data, std::size_t size);

  const stbtt_fontinfo& Info() const { return mInfo; }
  const unsigned char* Bytes() const { return mBytes.data(); }

  float Scale(float size) const;
  // Distance from the baseline up to the top of the tallest glyphs (positive) and
  // down to the bottom of the deepest (negative).
  float Ascent(float size) const { return static_cast<float>(mAscent) * Scale(size); }
  float Descent(float size) const { return static_cast<float>(mDescent) * Scale(size); }
  // How far the pen moves after the codepoint, kerned towards the next one (0 for none).
  float Advance(char32_t codepoint, char32_t next, float size) const;
  float Width(const std::u32string& codepoints, float size) const;

private:
  TrueTypeFont() = default;

  std::vector<unsigned char> mBytes;
  stbtt_fontinfo mInfo{};
  int mAscent = 0;
  int mDescent = 0;
};
} // namespace iplug
