/*
 * Builds the platform's context through its factory and opens it. Reads the back buffer, turning
 * OpenGL's bottom-up rows into top-down ones.
 */
#include "tests/graphics_gl/TestGLContext.h"

#include "iplug/graphics/gl/GLPlatform.h"

#include <algorithm>
#include <cstddef>

std::unique_ptr<TestGLContext> TestGLContext::Create(int width, int height, std::string& error)
{
  std::unique_ptr<TestGLContext> context = MakePlatformContext(width, height);
  // On failure the unopened context is destroyed here and error keeps the reason.
  if (!context->Open(error))
    return nullptr;
  return context;
}

std::vector<std::uint8_t> TestGLContext::ReadBackBuffer() const
{
  const std::size_t rowBytes = static_cast<std::size_t>(mWidth) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(mHeight));
  // Waits for all drawing to finish before reading.
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  // Flips the rows: with height 64, OpenGL's row 0 (the bottom) becomes row 63.
  for (int row = 0; row < mHeight; ++row)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                topDown.begin() + static_cast<std::ptrdiff_t>((mHeight - 1 - row) * rowBytes));
  return topDown;
}
