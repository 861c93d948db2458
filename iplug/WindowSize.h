#pragma once

#include <cstdint>

namespace iplug
{
// A window's size in pixels.
struct WindowSize
{
  std::int32_t mWidth, mHeight;
  bool operator==(const WindowSize&) const = default;
};
} // namespace iplug
