// The editor's images (at double scale) and font, embedded in the Linux modules as
// the resource script embeds them in the Windows ones: the same stored names (the
// file name in double quotes) and types. The assembler includes the files' bytes;
// MORVANTE_RESOURCE_DIR and MORVANTE_FONT_FILE are absolute paths from the build.
#include "iplug/graphics/linux/EmbeddedResources.h"

#include <array>

#define MORVANTE_EMBED(symbol, file)                                                                                   \
  asm(".section .rodata\n"                                                                                             \
      ".balign 16\n"                                                                                                   \
      ".globl " #symbol "\n"                                                                                           \
      ".hidden " #symbol "\n" #symbol ":\n"                                                                            \
      ".incbin \"" file "\"\n"                                                                                         \
      ".globl " #symbol "_end\n"                                                                                       \
      ".hidden " #symbol "_end\n" #symbol "_end:\n"                                                                    \
      ".previous\n");                                                                                                  \
  extern "C" [[gnu::visibility("hidden")]] const unsigned char symbol[];                                               \
  extern "C" [[gnu::visibility("hidden")]] const unsigned char symbol##_end[];

MORVANTE_EMBED(morvante_resource_bg, MORVANTE_RESOURCE_DIR "/BG@2x.png")
MORVANTE_EMBED(morvante_resource_knob, MORVANTE_RESOURCE_DIR "/KNOB@2x.png")
MORVANTE_EMBED(morvante_resource_switch, MORVANTE_RESOURCE_DIR "/SWITCH@2x.png")
MORVANTE_EMBED(morvante_resource_font, MORVANTE_FONT_FILE)

namespace iplug
{
namespace
{
EmbeddedResource Resource(const char* type, const char* storedName, const unsigned char* begin,
                          const unsigned char* end)
{
  return {type, storedName, begin, static_cast<std::size_t>(end - begin)};
}
} // namespace

std::span<const EmbeddedResource> ModuleEmbeddedResources()
{
  static const std::array<EmbeddedResource, 4> resources{
    Resource("PNG", "\"BG@2x.png\"", morvante_resource_bg, morvante_resource_bg_end),
    Resource("PNG", "\"KNOB@2x.png\"", morvante_resource_knob, morvante_resource_knob_end),
    Resource("PNG", "\"SWITCH@2x.png\"", morvante_resource_switch, morvante_resource_switch_end),
    Resource("TTF", "\"Roboto-Regular.ttf\"", morvante_resource_font, morvante_resource_font_end),
  };
  return resources;
}
} // namespace iplug
