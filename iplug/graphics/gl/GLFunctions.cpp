#include "GLFunctions.h"

#ifndef _WIN32
#include <GL/glx.h>
#endif

#include <cstdint>

namespace iplug
{
GLProc PlatformGLProcAddress(const char* name)
{
#ifdef _WIN32
  const PROC proc = wglGetProcAddress(name);
  const auto value = reinterpret_cast<std::intptr_t>(proc);
  if (value == 0 || value == 1 || value == 2 || value == 3 || value == -1)
    return nullptr;
  return reinterpret_cast<GLProc>(proc);
#else
  return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name));
#endif
}

bool LoadGLFunctions(GLFunctions& functions, GLProcLookup lookup, std::string& missing)
{
  functions = GLFunctions{};
  missing.clear();
#define MORVANTE_GL_LOAD(type, name)                                                                                   \
  functions.name = reinterpret_cast<type>(lookup("gl" #name));                                                         \
  if (!functions.name)                                                                                                 \
  {                                                                                                                    \
    missing = "gl" #name;                                                                                              \
    return false;                                                                                                      \
  }
  MORVANTE_GL2_FUNCTIONS(MORVANTE_GL_LOAD)
#undef MORVANTE_GL_LOAD
  return true;
}
} // namespace iplug
