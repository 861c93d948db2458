#pragma once

#include <cstdint>

namespace iplug
{
// major·65536 + minor·256 + patch.
constexpr std::int32_t MakeVersionCode(int major, int minor, int patch)
{
  return (major << 16) | ((minor & 0xFF) << 8) | (patch & 0xFF);
}

// The code of a version text "major.minor.patch" of decimal numbers.
constexpr std::int32_t ParseVersionCode(const char* text)
{
  int parts[3] = {};
  for (int part = 0; *text && part < 3; ++text)
    if (*text == '.')
      ++part;
    else
      parts[part] = parts[part] * 10 + (*text - '0');
  return MakeVersionCode(parts[0], parts[1], parts[2]);
}

struct VersionParts
{
  int mMajor, mMinor, mPatch;
};

constexpr VersionParts GetVersionParts(std::int32_t versionCode)
{
  return {(versionCode >> 16) & 0xFFFF, (versionCode >> 8) & 0xFF, versionCode & 0xFF};
}

// Four characters packed with the first in the most significant byte: "MVT1" is
// 0x4D565431.
constexpr std::int32_t MakeFourCharCode(const char (&code)[5])
{
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
                                   (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
                                   (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
                                   static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])));
}
} // namespace iplug
