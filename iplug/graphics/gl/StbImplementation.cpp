// The one translation unit of the drawing layer that compiles the single-header
// libraries' code.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_rect_pack.h>
#include <stb_truetype.h>
