#pragma once

// OpenGL's own headers as Windows needs them: its GL/gl.h declares the 1.1 API
// with <windows.h>'s calling convention and import macros, so that comes first.
// Included only by the drawing layer's sources, never by a public header.
#include <windows.h>
// winuser.h renames DrawText to DrawTextW, which would rename the drawing
// methods of that name in the including translation unit.
#undef DrawText

#include <GL/gl.h>
#include <GL/glext.h>
