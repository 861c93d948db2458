// Draws the editor's images and writes them as PNGs into the directory given as the only argument:
// BG@2x.png, KNOB@2x.png and SWITCH@2x.png. The output is the same bytes on every run.

#include "resources/generator/Artwork.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  try
  {
    using namespace morvante::images;
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    const Font font(MORVANTE_IMAGE_FONT);
    const bool written = drawBackground(font).writePng(directory / "BG@2x.png") &&
                         drawKnobStrip().writePng(directory / "KNOB@2x.png") &&
                         drawSwitchStrip().writePng(directory / "SWITCH@2x.png");
    if (!written)
    {
      std::fprintf(stderr, "cannot write the images into %s\n", directory.string().c_str());
      return 1;
    }
  }
  catch (const std::exception& error)
  {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
