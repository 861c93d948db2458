#pragma once

#include "iplug/IStateBuffer.h"

#include <cstdint>

// The editor's part of a stored state: width, height and scale.
inline iplug::IStateBuffer EditorStateBlock(std::int32_t width, std::int32_t height, float scale)
{
  iplug::IStateBuffer buffer;
  buffer.Put(width);
  buffer.Put(height);
  buffer.Put(scale);
  return buffer;
}
