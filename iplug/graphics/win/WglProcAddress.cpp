/*
 * Looks up an OpenGL function through wglGetProcAddress and answers null for 0, 1, 2, 3 and -1, so
 * callers need test only for null.
 */
#include "iplug/graphics/gl/GLProcAddress.h"

#include <cstdint>
#include <windows.h>

namespace iplug
{
GLProc PlatformGLProcAddress(const char* name)
{
  const PROC proc = wglGetProcAddress(name);
  const auto value = reinterpret_cast<std::intptr_t>(proc);
  if (value == 0 || value == 1 || value == 2 || value == 3 || value == -1)
    return nullptr;
  return reinterpret_cast<GLProc>(proc);
}
} // namespace iplug
