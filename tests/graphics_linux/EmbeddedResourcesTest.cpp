/*
 * Tests the lookup of resources compiled into the program. Stored names carry surrounding quotes,
 * and FindEmbeddedResource must match a request given without them, ignore case in both the name
 * and the type, and replace the output vector's contents with the resource's bytes. It also checks
 * the program's own table from ModuleEmbeddedResources against the files on disk, the mapping from
 * a module inside a .vst3 bundle to its Contents/Resources folder, and ModulePathOf.
 */
#include "iplug/graphics/linux/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace
{
using iplug::EmbeddedResource;

const unsigned char kKnob[] = {1, 2, 3};
const unsigned char kFont[] = {4, 5};
// Names are stored with quotes, as the program's own table has them, so the lookup must strip
// them.
const std::array<EmbeddedResource, 2> kTable{{
  {"PNG", "\"KNOB@2x.png\"", kKnob, sizeof(kKnob)},
  {"TTF", "\"Roboto-Regular.ttf\"", kFont, sizeof(kFont)},
}};

TEST(EmbeddedResources, FoundByTheStoredNameWithoutItsQuotesIgnoringCase)
{
  struct Case
  {
    const char* fileName;
    const char* type;
    bool found;
  };
  // A request with quotes, the wrong type or a different name must all fail.
  const Case cases[] = {
    {"KNOB@2x.png", "PNG", true},        {"knob@2X.PNG", "PNG", true},      {"KNOB@2x.png", "png", true},
    {"KNOB@2x.png", "TTF", false},       {"\"KNOB@2x.png\"", "PNG", false}, {"KNOB.png", "PNG", false},
    {"Roboto-Regular.ttf", "TTF", true},
  };
  for (const Case& c : cases)
  {
    // The vector starts with one element, so the expected sizes of 2 and 3 show that a found
    // resource replaces the contents instead of appending to them.
    std::vector<unsigned char> bytes{9};
    EXPECT_EQ(iplug::FindEmbeddedResource(kTable, c.fileName, c.type, bytes), c.found) << c.fileName << " " << c.type;
    if (c.found)
    {
      EXPECT_EQ(bytes.size(), std::string(c.type) == "TTF" ? 2u : 3u) << c.fileName;
    }
  }
}

TEST(EmbeddedResources, ThisProgramEmbedsTheEditorsImagesAndFont)
{
  // The function must be linked into this program, or the table cannot be read.
  ASSERT_TRUE(iplug::ModuleEmbeddedResources);
  const auto resources = iplug::ModuleEmbeddedResources();
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(iplug::FindEmbeddedResource(resources, "Roboto-Regular.ttf", "TTF", bytes));
  EXPECT_EQ(bytes.size(), std::filesystem::file_size(MORVANTE_EDITOR_FONT));
  for (const char* image : {"BG@2x.png", "KNOB@2x.png", "SWITCH@2x.png"})
  {
    ASSERT_TRUE(iplug::FindEmbeddedResource(resources, image, "PNG", bytes)) << image;
    EXPECT_EQ(bytes.size(), std::filesystem::file_size(std::filesystem::path(MORVANTE_RESOURCES) / image));
    // The second byte of every PNG file's signature is 'P'.
    EXPECT_EQ(bytes.at(1), 'P') << image;
  }
}

TEST(EmbeddedResources, ResourceFolderIsTheBundlesOnly)
{
  // The resource folder is the bundle's Contents folder plus Resources, two levels up from the
  // module.
  EXPECT_EQ(iplug::BundleResourceFolder("/p/MORVANTE.vst3/Contents/x86_64-linux/MORVANTE.so"),
            "/p/MORVANTE.vst3/Contents/Resources");
  // A module that is not inside a .vst3/Contents layout, a bare file name and an empty path all
  // give an empty folder.
  EXPECT_EQ(iplug::BundleResourceFolder("/usr/lib/MORVANTE.so"), "");
  EXPECT_EQ(iplug::BundleResourceFolder("MORVANTE.so"), "");
  EXPECT_EQ(iplug::BundleResourceFolder(""), "");
}

TEST(EmbeddedResources, ModulePathOfAnAddressInThisProgram)
{
  // A function of this executable resolves to the executable itself. canonical resolves the
  // /proc/self/exe link so the two paths can be compared.
  const std::string path = iplug::ModulePathOf(reinterpret_cast<const void*>(&iplug::BundleResourceFolder));
  EXPECT_EQ(std::filesystem::canonical(path), std::filesystem::canonical("/proc/self/exe"));
  // A null address belongs to no module and gives an empty path.
  EXPECT_EQ(iplug::ModulePathOf(nullptr), "");
}
} // namespace
