/*
 * Looks up OpenGL entry points by name through GLX.
 */
#include "iplug/graphics/gl/GLProcAddress.h"

#include <GL/glx.h>

namespace iplug
{
GLProc PlatformGLProcAddress(const char* name) { return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)); }
} // namespace iplug
