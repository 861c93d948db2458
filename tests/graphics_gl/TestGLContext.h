#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A double-buffered OpenGL context on a hidden window of the given pixel size,
// current on the creating thread while it lives. One implementation a platform:
// GLX on an X window of the display in DISPLAY, WGL on a hidden Win32 window.
class TestGLContext
{
public:
  // Null, with the reason in error, when no display or context can be had.
  static std::unique_ptr<TestGLContext> Create(int width, int height, std::string& error);
  virtual ~TestGLContext() = default;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }

  // The back buffer as drawn so far: RGBA, rows from the top.
  std::vector<std::uint8_t> ReadBackBuffer() const;

protected:
  TestGLContext(int width, int height)
    : mWidth(width)
    , mHeight(height)
  {
  }
  // Opens the window and makes its context current.
  virtual bool Open(std::string& error) = 0;
  // The platform's context, not yet open.
  static std::unique_ptr<TestGLContext> MakePlatformContext(int width, int height);

private:
  int mWidth;
  int mHeight;
};
