#pragma once

// The system's OpenGL 1.1 header plus the types and function-pointer types of the
// later entry points, included the way the platform needs: the platform folder
// supplies the header and its build names it in IPLUG_GL_HEADERS. Included only
// by the drawing layer's sources, never by a public header: on Windows it brings
// in <windows.h>.
#include IPLUG_GL_HEADERS
