#pragma once

// The system's OpenGL 1.1 header plus the types and function-pointer types of the
// later entry points. Included only by the drawing layer's sources, never by a
// public header: on Windows it brings in <windows.h>.
#ifdef _WIN32
#include <windows.h>
// winuser.h renames DrawText to DrawTextW, which would rename the drawing
// methods of that name in this translation unit only.
#undef DrawText
#endif

#include <GL/gl.h>
#include <GL/glext.h>
