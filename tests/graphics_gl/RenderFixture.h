#pragma once

#include "iplug/graphics/gl/GLRenderer.h"
#include "tests/graphics_gl/TestGLContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct RGBA
{
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const RGBA&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const RGBA& c)
{
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
// Equal within tolerance in red, green and blue (the window has no alpha).
testing::AssertionResult ColorNear(const RGBA& actual, const RGBA& expected, int tolerance);

struct Pixels
{
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  RGBA At(int x, int y) const;
};

// The whole contents of a file; empty when it cannot be read.
std::vector<unsigned char> ReadFile(const std::string& path);

// A window (64 × 64 pixels unless a test asks for another width) with a current
// context and a renderer made in it.
class RenderFixture : public testing::Test
{
protected:
  static constexpr int kWindowSize = 64;

  explicit RenderFixture(int windowWidth = kWindowSize)
    : mWindowWidth(windowWidth)
  {
  }

  void SetUp() override;
  void TearDown() override;

  // Begins a frame at the pixel ratio on a cleared window.
  void BeginFrame(float pixelRatio, const iplug::GLColor& background = {0.0f, 0.0f, 0.0f, 1.0f});
  // Ends the frame and reads back what it drew.
  Pixels EndFrame();

  const int mWindowWidth;
  std::unique_ptr<TestGLContext> mContext;
  std::unique_ptr<iplug::GLRenderer> mRenderer;
};
