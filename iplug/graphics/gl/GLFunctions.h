/*
 * Lists the OpenGL entry points beyond 1.1 once, as an X-macro of pointer type and name. That list
 * expands both into the GLFunctions table and into LoadGLFunctions' lookups, so a table member and
 * its lookup cannot fall out of step. A table starts all null and is filled only by
 * LoadGLFunctions. Callers go through its members, as gl.UseProgram(...), instead of the global
 * names. The pointer types come from the platform header that GLPlatform.h includes, so every
 * entry in the list needs a matching PFN type there.
 */
#pragma once

#include "iplug/graphics/gl/GLPlatform.h"
#include "iplug/graphics/gl/GLProcAddress.h"

#include <string>

namespace iplug
{
// The entry points beyond OpenGL 1.1 that the drawing layer uses. The system
// libraries export only 1.1 (opengl32.dll on Windows), so these are looked up at
// run time in the context that is current while they are loaded.
#define MORVANTE_GL2_FUNCTIONS(X)                                                                                      \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                             \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                                                               \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                                                   \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                                   \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                                                   \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                             \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                             \
  X(PFNGLCREATESHADERPROC, CreateShader)                                                                               \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                                             \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                             \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                                                               \
  X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray)                                                       \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                                         \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                                   \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                                     \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                               \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                                       \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                                 \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                                   \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                                 \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                               \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                                     \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                                     \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                                     \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                                                                     \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                                   \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)

// Holds one pointer per entry in the list, each member named without its gl prefix: ActiveTexture
// holds glActiveTexture. The pointers are the answers the lookup gave for the context current
// while loading. On Windows those answers hold for that context only, so a table is used with the
// context it was loaded in.
struct GLFunctions
{
// Each member starts null, so a default table, or one reset before loading, holds no pointer from
// an earlier context.
#define MORVANTE_GL_MEMBER(type, name) type name = nullptr;
  // Adding an entry point takes one X(type, name) line in the list; both the member and its lookup
  // follow from that line.
  MORVANTE_GL2_FUNCTIONS(MORVANTE_GL_MEMBER)
#undef MORVANTE_GL_MEMBER
};

// Fills every entry point through the lookup. False, with the first missing
// function's name (as "glName") in missing, when any is not found; the table is
// then not to be used.
bool LoadGLFunctions(GLFunctions& functions, GLProcLookup lookup, std::string& missing);
} // namespace iplug
