#pragma once

// OpenGL's own headers on Linux, which need nothing of the window system first.
#include <GL/gl.h>
#include <GL/glext.h>
