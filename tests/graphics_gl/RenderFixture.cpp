/*
 * Supplies the render tests' helpers: a colour comparison, pixel access into a read-back frame,
 * and a file reader. It also holds the fixture's lifecycle, which makes the context before the
 * renderer and destroys them in reverse. A test calls BeginFrame, draws, then calls EndFrame to
 * get the pixels.
 */
#include "tests/graphics_gl/RenderFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

testing::AssertionResult ColorNear(const RGBA& actual, const RGBA& expected, int tolerance)
{
  // Alpha is ignored and the tolerance is inclusive: 127 against 128 passes with tolerance 1.
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " is not " << expected << " within " << tolerance;
}

RGBA Pixels::At(int x, int y) const
{
  // Rows are top-down, four bytes a pixel, so x and y must lie within width and height.
  const std::uint8_t* p =
    &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
  return RGBA{p[0], p[1], p[2], p[3]};
}

std::vector<unsigned char> ReadFile(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened yields an empty stream and so an empty vector.
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void RenderFixture::SetUp()
{
  std::string error;
  mContext = TestGLContext::Create(mWindowWidth, kWindowSize, error);
  ASSERT_NE(mContext, nullptr) << error;
  // Create uses the context now current, so it must follow the context's creation.
  mRenderer = iplug::GLRenderer::Create(error);
  ASSERT_NE(mRenderer, nullptr) << error;
}

void RenderFixture::TearDown()
{
  // The renderer goes first, while its context still exists.
  mRenderer.reset();
  mContext.reset();
}

void RenderFixture::BeginFrame(float pixelRatio, const iplug::GLColor& background)
{
  mRenderer->BeginFrame(mWindowWidth, kWindowSize, pixelRatio);
  mRenderer->Clear(background);
}

Pixels RenderFixture::EndFrame()
{
  mRenderer->EndFrame();
  // The pixels are read only after the renderer has ended the frame.
  return Pixels{mWindowWidth, kWindowSize, mContext->ReadBackBuffer()};
}
