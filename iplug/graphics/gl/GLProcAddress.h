#pragma once

namespace iplug
{
// A looked-up OpenGL entry point, null when the name is unknown. The generic
// function type converts to every entry point's type.
using GLProc = void (*)();
using GLProcLookup = GLProc (*)(const char* name);

// The platform's lookup, defined in its folder: wglGetProcAddress on Windows (its
// error values 1, 2, 3 and -1 answered as null), glXGetProcAddressARB on Linux.
// Needs a current context; on Windows its answers hold for that context only.
GLProc PlatformGLProcAddress(const char* name);
} // namespace iplug
