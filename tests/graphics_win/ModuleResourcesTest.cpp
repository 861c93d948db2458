/*
 * Tests FindModuleResource and ModuleResourceFolder against the editor resources embedded in this
 * test program and in the two deliverable modules. StoredNames lists names through
 * EnumResourceNamesA to show how the resources are stored. Each lookup is checked by the width and
 * height in the PNG header, or by the font's length and TrueType tag. Failed lookups must leave
 * the caller's buffer untouched. The parameterized suite loads each deliverable, derives its
 * bundle's Resources folder from the module path and compares that with ModuleResourceFolder.
 */
#include "iplug/graphics/win/ModuleResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using iplug::FindModuleResource;
using iplug::ModuleResourceFolder;

namespace
{
struct PngSize
{
  std::uint32_t width, height;
  bool operator==(const PngSize&) const = default;
};

// Reads four bytes starting at `at`, most significant first; for example 00 00 06 40 gives 1600.
// The caller keeps at + 3 inside the vector.
std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at)
{
  return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
         bytes[at + 3];
}

// The size in a PNG's header chunk; {0, 0} for anything else.
PngSize SizeOfPng(const std::vector<unsigned char>& bytes)
{
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Requires 24 bytes: the 8-byte signature, then the header chunk's 4-byte length and 4-byte tag,
  // then width at offset 16 and height at 20.
  if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
    return {0, 0};
  return {BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names)
{
  // Resources stored under an integer ID are skipped, so only string names are collected; `names`
  // is the set pointer that StoredNames passes as the callback's parameter.
  if (!IS_INTRESOURCE(name))
    reinterpret_cast<std::set<std::string>*>(names)->insert(name);
  return TRUE;
}

std::set<std::string> StoredNames(HMODULE module, const char* type)
{
  std::set<std::string> names;
  // The return value is not looked at, so a type with nothing enumerated yields an empty set.
  EnumResourceNamesA(module, type, CollectName, reinterpret_cast<LONG_PTR>(&names));
  return names;
}

// Checks the editor's four resources in `module` by the lookup rules.
void ExpectEditorResources(HMODULE module)
{
  struct Expected
  {
    const char* fileName;
    PngSize size;
  };
  for (const Expected& image :
       {Expected{"BG@2x.png", {1600, 607}}, Expected{"KNOB@2x.png", {94, 5734}}, Expected{"SWITCH@2x.png", {84, 240}}})
  {
    std::vector<unsigned char> bytes;
    // An ASSERT failure returns only from this helper, so the calling test ends with the failure
    // recorded.
    ASSERT_TRUE(FindModuleResource(module, image.fileName, "PNG", bytes)) << image.fileName;
    EXPECT_EQ(SizeOfPng(bytes), image.size) << image.fileName;
  }
  std::vector<unsigned char> font;
  ASSERT_TRUE(FindModuleResource(module, "Roboto-Regular.ttf", "TTF", font));
  // The whole font must come back, so its length must equal the build's MORVANTE_EDITOR_FONT_SIZE.
  EXPECT_EQ(font.size(), std::size_t{MORVANTE_EDITOR_FONT_SIZE});
  // Guards the four-byte read below.
  ASSERT_GE(font.size(), 4u);
  // 0x00010000 is the sfnt version that opens a TrueType font.
  EXPECT_EQ(BigEndian32(font, 0), 0x00010000u) << "a TrueType font";
}

HMODULE ThisProgram() { return GetModuleHandleW(nullptr); }

TEST(ModuleResources, StoredNamesKeepTheQuotesAndAreTypedByTheExtension)
{
  EXPECT_EQ(StoredNames(ThisProgram(), "PNG"),
            (std::set<std::string>{"\"BG@2X.PNG\"", "\"KNOB@2X.PNG\"", "\"SWITCH@2X.PNG\""}));
  EXPECT_EQ(StoredNames(ThisProgram(), "TTF"), (std::set<std::string>{"\"ROBOTO-REGULAR.TTF\""}));
}

TEST(ModuleResources, FoundByFileNameAndType) { ExpectEditorResources(ThisProgram()); }

TEST(ModuleResources, NameAndTypeMatchWithoutRegardToCase)
{
  std::vector<unsigned char> bytes;
  // Mixed case in the name and, in the second call, in the type.
  EXPECT_TRUE(FindModuleResource(ThisProgram(), "bg@2X.PNG", "PNG", bytes));
  EXPECT_TRUE(FindModuleResource(ThisProgram(), "KNOB@2x.png", "png", bytes));
}

TEST(ModuleResources, OtherNamesAndTypesAreNotFound)
{
  struct Case
  {
    const char* fileName;
    const char* type;
  };
  const Case cases[] = {
    {"BG.png", "PNG"},    // only the double-scale images are embedded
    {"BG@2x.png", "TTF"}, // the type must match
    {"Roboto-Regular.ttf", "PNG"},
    {"G@2X.PN", "PNG"},       // the first and last characters are the quotes, not the name's
    {"\"BG@2X.PNG\"", "PNG"}, // nor do the quotes belong to the wanted name
    {"", "PNG"},
    {"BG@2x.png", ""},
    {"BG@2x.png", "NOTYPE"},
  };
  for (const Case& c : cases)
  {
    // Prefilled so that any write to or clear of the buffer on a miss shows in the comparison
    // below.
    std::vector<unsigned char> bytes{1, 2, 3};
    EXPECT_FALSE(FindModuleResource(ThisProgram(), c.fileName, c.type, bytes)) << c.fileName << " " << c.type;
    EXPECT_EQ(bytes, (std::vector<unsigned char>{1, 2, 3})) << "left as it was";
  }
}

TEST(ModuleResources, AProgramOutsideABundleHasNoResourceFolder)
{
  // A program that is not in a bundle and a null module both give the empty string.
  EXPECT_EQ(ModuleResourceFolder(ThisProgram()), "");
  EXPECT_EQ(ModuleResourceFolder(nullptr), "");
}

// Both deliverables as hosts load them.
class DeliverableResources : public ::testing::TestWithParam<const char*>
{
};

TEST_P(DeliverableResources, EmbedTheEditorsResourcesAndNameTheBundlesFolder)
{
  const std::string path = GetParam();
  HMODULE module = LoadLibraryA(path.c_str());
  ASSERT_NE(module, nullptr) << path;
  ExpectEditorResources(module);

  // <bundle>/Contents/<architecture>/MORVANTE.<extension>
  std::string contents = path.substr(0, path.find_last_of("/\\"));
  // The first cut drops the file name and the second drops the architecture folder, leaving
  // <bundle>/Contents.
  contents = contents.substr(0, contents.find_last_of("/\\"));
  char full[MAX_PATH];
  // Makes the expected folder absolute, so a relative module path still compares; a return of 0
  // means the call failed.
  ASSERT_NE(GetFullPathNameA((contents + "\\Resources").c_str(), MAX_PATH, full, nullptr), 0u);
  EXPECT_EQ(ModuleResourceFolder(module), full);
  FreeLibrary(module);
}

// Each module path comes from a build-time macro, and the suite runs once per deliverable.
INSTANTIATE_TEST_SUITE_P(Modules, DeliverableResources, ::testing::Values(VST3_MODULE_PATH, AAX_MODULE_PATH));
} // namespace
