/*
 * Fills the entry-point table by expanding the shared function list into one lookup per entry. It
 * stops at the first name the lookup cannot find.
 */
#include "iplug/graphics/gl/GLFunctions.h"

namespace iplug
{
bool LoadGLFunctions(GLFunctions& functions, GLProcLookup lookup, std::string& missing)
{
  // The table is cleared first, so entries after the one that failed stay null instead of holding
  // pointers from an earlier load.
  functions = GLFunctions{};
  missing.clear();
// The lookup gets the name with its gl prefix, and a failure reports that same name.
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
