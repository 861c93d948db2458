/*
 * Checks the committed editor images decoded with stb_image. Each image must have its expected
 * size, four channels and a height that splits into whole frames. The background must be opaque.
 * Each knob frame must differ from the next, be transparent outside the knob's circle and be
 * opaque at its centre. The two switch states must differ. Running the image generator must
 * reproduce each file byte for byte.
 */
#define STB_IMAGE_IMPLEMENTATION
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stb_image.h>
#include <string>
#include <vector>

namespace
{

const std::filesystem::path kCommitted = MORVANTE_COMMITTED_IMAGES;

// Pixels are forced to four bytes each in row order; channels keeps the count stored in the file.
struct Image
{
  int width = 0, height = 0, channels = 0;
  std::vector<std::uint8_t> rgba;

  const std::uint8_t* pixel(int x, int y) const
  {
    // The byte offset of pixel (x, y) is (y * width + x) * 4.
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
  }
  bool rowsEqual(int firstRow, int secondRow, int rows) const
  {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Compares a run of rows starting at firstRow with the same number of rows starting at
    // secondRow; both runs must lie inside the image.
    return std::equal(rgba.begin() + static_cast<std::ptrdiff_t>(firstRow * rowBytes),
                      rgba.begin() + static_cast<std::ptrdiff_t>((firstRow + rows) * rowBytes),
                      rgba.begin() + static_cast<std::ptrdiff_t>(secondRow * rowBytes));
  }
};

Image load(const std::string& name)
{
  Image image;
  const std::string file = (kCommitted / name).string();
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
    stbi_load(file.c_str(), &image.width, &image.height, &image.channels, 4), &stbi_image_free);
  // A failed decode records a failure but still returns, with rgba left empty.
  if (data == nullptr)
    ADD_FAILURE() << "cannot decode " << file << ": " << stbi_failure_reason();
  else
    image.rgba.assign(data.get(), data.get() + static_cast<std::size_t>(image.width) * image.height * 4);
  return image;
}

std::vector<char> bytesOf(const std::filesystem::path& file)
{
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ImageShape
{
  const char* name;
  const char* label;
  int width, height, frames;
};

void PrintTo(const ImageShape& shape, std::ostream* out) { *out << shape.name; }

class EditorImageShape : public testing::TestWithParam<ImageShape>
{
};

TEST_P(EditorImageShape, IsDoubleScaleRgbaWithWholeFrames)
{
  const ImageShape& expected = GetParam();
  const Image image = load(expected.name);
  EXPECT_EQ(image.width, expected.width);
  EXPECT_EQ(image.height, expected.height);
  EXPECT_EQ(image.channels, 4);
  // The knob's 5734 rows are 61 frames of 94, and the switch's 240 rows are 2 frames of 120.
  EXPECT_EQ(image.height % expected.frames, 0);
}

INSTANTIATE_TEST_SUITE_P(EditorImages, EditorImageShape,
                         testing::Values(ImageShape{"BG@2x.png", "Background", 1600, 607, 1},
                                         ImageShape{"KNOB@2x.png", "Knob", 94, 5734, 61},
                                         ImageShape{"SWITCH@2x.png", "Switch", 84, 240, 2}),
                         [](const testing::TestParamInfo<ImageShape>& info) { return std::string(info.param.label); });

TEST(EditorImages, BackgroundIsOpaqueEverywhere)
{
  const Image image = load("BG@2x.png");
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      ASSERT_EQ(image.pixel(x, y)[3], 255) << "at " << x << ", " << y;
}

TEST(EditorImages, EveryKnobFrameDiffersFromTheNextAndTheEndsDiffer)
{
  const Image image = load("KNOB@2x.png");
  ASSERT_EQ(image.height, 61 * 94);
  for (int frame = 0; frame + 1 < 61; ++frame)
    EXPECT_FALSE(image.rowsEqual(frame * 94, (frame + 1) * 94, 94)) << "frames " << frame << " and " << frame + 1;
  // The first and last frames, 0 and 60, must differ too.
  EXPECT_FALSE(image.rowsEqual(0, 60 * 94, 94));
}

TEST(EditorImages, KnobFramesAreClearOutsideTheKnobAndSolidAtItsCentre)
{
  const Image image = load("KNOB@2x.png");
  ASSERT_EQ(image.height, 61 * 94);
  for (int frame = 0; frame < 61; ++frame)
  {
    for (int y = 0; y < 94; ++y)
    {
      for (int x = 0; x < 94; ++x)
      {
        // The distance runs from the pixel's centre to the frame centre at (47, 47); any pixel
        // centred beyond radius 47 must have alpha 0.
        const double dx = x + 0.5 - 47.0, dy = y + 0.5 - 47.0;
        if (dx * dx + dy * dy > 47.0 * 47.0)
        {
          ASSERT_EQ(image.pixel(x, frame * 94 + y)[3], 0) << "frame " << frame << " at " << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(image.pixel(47, frame * 94 + 47)[3], 255) << "frame " << frame;
  }
}

TEST(EditorImages, SwitchStatesDiffer)
{
  const Image image = load("SWITCH@2x.png");
  ASSERT_EQ(image.height, 240);
  EXPECT_FALSE(image.rowsEqual(0, 120, 120));
}

TEST(EditorImages, GeneratorReproducesTheCommittedFiles)
{
  const std::filesystem::path output = MORVANTE_REGENERATED_IMAGES;
  // Clears earlier output, so only files written by this run are compared.
  std::filesystem::remove_all(output);
  // Both paths are quoted so that spaces in them reach the generator intact.
  const std::string command = std::string("\"") + MORVANTE_IMAGE_GENERATOR + "\" \"" + output.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* name : {"BG@2x.png", "KNOB@2x.png", "SWITCH@2x.png"})
  {
    const std::vector<char> committed = bytesOf(kCommitted / name);
    ASSERT_FALSE(committed.empty()) << name;
    EXPECT_TRUE(committed == bytesOf(output / name)) << name << " differs from the generator's output";
  }
}

} // namespace
