// What the bundle's editor draws, read back from its window at draw scales 1 and 2:
// the background, the frames of the knobs and the switch for their values, the
// corner resizer's triangle; and at 0.5, 0.75, 1 and 2 the whole editor as the
// Windows build draws it, its labels at 0.5 and 0.75 as legible as the pixels
// allow.
#include "tests/vst3/BundleEditorFixture.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

using namespace bundle_tests;

namespace
{
// A screenshot region matches an image within this mean difference (filtering at
// half size, blending).
constexpr double kTolerance = 6.0;

struct Match
{
  int frame;
  double difference;
};

class EditorDrawing : public BundleEditorTest, public ::testing::WithParamInterface<float>
{
protected:
  float Scale() const { return GetParam(); }
  // Window pixels per logical pixel, and image pixels per window pixel.
  int Pixels(int logical) const { return static_cast<int>(logical * Scale()); }
  int Reduction() const { return Scale() == 1.0f ? 2 : 1; }

  void OpenAtScale()
  {
    if (Scale() != 1.0f)
    {
      ASSERT_NO_FATAL_FAILURE(SetEditorState(800, 303, Scale()));
    }
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
  }

  Image Background(int left, int top, int width, int height) const
  {
    return Section(Resource("BG@2x.png"), left * 2, top * 2, Pixels(width), Pixels(height), Reduction());
  }

  // The frame of a strip whose section at logical (left, top) matches best.
  Match BestFrame(const Image& screenshot, const char* strip, int frames, int left, int top, int width,
                  int height) const
  {
    const Image under = Background(left, top, width, height);
    Match best{0, 1e9};
    for (int frame = 1; frame <= frames; ++frame)
    {
      const Image over =
        Section(Resource(strip), 0, (frame - 1) * height * 2, Pixels(width), Pixels(height), Reduction());
      const double difference = MeanDifference(screenshot, Pixels(left), Pixels(top), Composite(over, under));
      if (difference < best.difference)
        best = {frame, difference};
    }
    return best;
  }

  void ExpectFrames(const Image& screenshot, int knobFrame, int switchFrame) const
  {
    for (int k = 0; k < 6; ++k)
    {
      const Match match =
        BestFrame(screenshot, "KNOB@2x.png", kKnobFrames, kKnobLeft[k], kKnobTop, kKnobSize, kKnobSize);
      EXPECT_EQ(match.frame, knobFrame) << "knob " << k;
      EXPECT_LT(match.difference, kTolerance) << "knob " << k;
    }
    const Match match = BestFrame(screenshot, "SWITCH@2x.png", 2, kSwitchLeft, kSwitchTop, kSwitchWidth, kSwitchHeight);
    EXPECT_EQ(match.frame, switchFrame);
    EXPECT_LT(match.difference, kTolerance);
  }

  std::optional<Image> ScreenshotWithValues(Vst::ParamValue knobs, Vst::ParamValue bypass)
  {
    for (Vst::ParamID id = 0; id < 6; ++id)
      SetValue(id, knobs);
    SetValue(kSwitchId, bypass);
    mEditor->pump(100);
    return mEditor->screenshot();
  }
};
} // namespace

TEST_P(EditorDrawing, ShowsTheBackgroundAndTheFramesOfTheValues)
{
  ASSERT_NO_FATAL_FAILURE(OpenAtScale());
  const auto first = mEditor->screenshot();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->width, Pixels(800));
  ASSERT_EQ(first->height, Pixels(303));
  // Above the knobs and below them, left of the resizer.
  EXPECT_LT(MeanDifference(*first, 0, 0, Background(0, 0, 800, 100)), kTolerance);
  EXPECT_LT(MeanDifference(*first, 0, Pixels(192), Background(0, 192, 780, 91)), kTolerance);

  const auto atMinimum = ScreenshotWithValues(0.0, 0.0);
  ASSERT_TRUE(atMinimum);
  ExpectFrames(*atMinimum, 1, 1);
  const auto atMiddle = ScreenshotWithValues(0.5, 1.0);
  ASSERT_TRUE(atMiddle);
  ExpectFrames(*atMiddle, 31, 2);
  const auto atMaximum = ScreenshotWithValues(1.0, 0.0);
  ASSERT_TRUE(atMaximum);
  ExpectFrames(*atMaximum, 61, 1);
}

TEST_P(EditorDrawing, DrawsTheResizersTriangleInTheCorner)
{
  ASSERT_NO_FATAL_FAILURE(OpenAtScale());
  // The layout places the resizer at (781, 284, 799, 302) of the editor it opens in.
  const int left = Pixels(781);
  const int top = Pixels(284);
  const int right = Pixels(799);
  const int bottom = Pixels(302);
  const auto idle = mEditor->screenshot();
  mEditor->hover(right - 3, bottom - 3);
  mEditor->pump(100);
  const auto hovered = mEditor->screenshot();
  ASSERT_TRUE(idle && hovered);

  const auto dark = [](const Image& image, int x, int y)
  {
    const std::uint8_t* pixel = image.pixel(x, y);
    return pixel[0] < 16 && pixel[1] < 16 && pixel[2] < 16;
  };
  // Below the diagonal from (left, bottom) to (right, top): black while hovered.
  for (const auto& [x, y] : {std::pair{right - 2, bottom - 2},
                             {right - 2, top + 3},
                             {left + 3, bottom - 2},
                             {(left + right) / 2 + 2, (top + bottom) / 2 + 2}})
    EXPECT_TRUE(dark(*hovered, x, y)) << x << ", " << y;
  // Above it, and outside the bounds: the background.
  for (const auto& [x, y] : {std::pair{left + 2, top + 2},
                             {(left + right) / 2 - 3, (top + bottom) / 2 - 3},
                             {right + 1, bottom - 2},
                             {right - 2, top - 2}})
  {
    const Image under = Section(Resource("BG@2x.png"), x * Reduction(), y * Reduction(), 1, 1, Reduction());
    EXPECT_LT(MeanDifference(*hovered, x, y, under), kTolerance) << x << ", " << y;
  }
  // Not hovered, the triangle barely darkens the background (alpha 10 of 255).
  const int x = right - 2;
  const int y = bottom - 2;
  Image faint = Section(Resource("BG@2x.png"), x * Reduction(), y * Reduction(), 1, 1, Reduction());
  for (int channel = 0; channel < 3; ++channel)
    faint.rgba[channel] = static_cast<std::uint8_t>(faint.rgba[channel] * 245 / 255);
  EXPECT_LT(MeanDifference(*idle, x, y, faint), 3.0);
  EXPECT_FALSE(dark(*idle, x, y));
}

std::string ScaleName(const ::testing::TestParamInfo<float>& info)
{
  std::string name = "Scale" + std::to_string(info.param);
  name.erase(name.find_last_not_of('0') + 1);
  if (name.back() == '.')
    name.pop_back();
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scales, EditorDrawing, ::testing::Values(1.0f, 2.0f), ScaleName);

// The whole editor with the reference values, the pointer over no control.
class EditorScreenshot : public EditorDrawing
{
protected:
  std::optional<Image> ScreenshotWithReferenceValues()
  {
    for (const auto& [id, value] : kReferenceValues)
      SetValue(id, value);
    OpenAtScale();
    if (HasFatalFailure())
      return std::nullopt;
    // As when the references were made (a hovered resizer darkens).
    mEditor->hover(Pixels(5), Pixels(5));
    mEditor->pump(100);
    return mEditor->screenshot();
  }

  static std::optional<Image> Reference(float scale) { return ReadPng(ReferenceScreenshotPath(scale)); }
};

TEST_P(EditorScreenshot, MatchesTheWindowsBuildsScreenshot)
{
  const auto screenshot = ScreenshotWithReferenceValues();
  const auto reference = Reference(Scale());
  ASSERT_TRUE(screenshot && reference) << Scale();
  ASSERT_EQ(screenshot->width, reference->width);
  ASSERT_EQ(screenshot->height, reference->height);
  const Difference difference = CompareRegion(*screenshot, 0, 0, *reference);
  EXPECT_LE(difference.largest, kLargestReferenceDifference) << Scale() << ", mean difference " << difference.mean;
  RecordProperty("largest_difference", difference.largest);
}

INSTANTIATE_TEST_SUITE_P(Scales, EditorScreenshot, ::testing::Values(0.5f, 0.75f, 1.0f, 2.0f), ScaleName);

// Below half size the editor's labels, a few pixels high, read as the double-size
// editor does reduced with the area of every pixel counted: sampling the images
// at points instead drops strokes ("GAIN" reads "CAIN", "HPF" "HPP").
class EditorLegibility : public EditorScreenshot
{
};

TEST_P(EditorLegibility, LabelsReadAsTheDoubleSizeEditorReduced)
{
  const auto screenshot = ScreenshotWithReferenceValues();
  const auto large = Reference(2.0f);
  ASSERT_TRUE(screenshot && large);
  const Image expected = AreaReduced(*large, 2.0 / Scale(), screenshot->width, screenshot->height);
  // Logical bounds of the title, the section headings, the knobs' labels and the
  // switch's.
  const struct
  {
    const char* name;
    int left, top, right, bottom;
  } labels[] = {{"title", 60, 15, 300, 50},
                {"headings", 120, 78, 700, 92},
                {"knob labels", 100, 158, 570, 176},
                {"switch labels", 610, 135, 700, 215}};
  for (const auto& label : labels)
  {
    const int x = Pixels(label.left), y = Pixels(label.top);
    const Difference difference =
      CompareRegion(*screenshot, x, y, Section(expected, x, y, Pixels(label.right) - x, Pixels(label.bottom) - y, 1));
    // Measured (Mesa llvmpipe): largest 2 at 0.5 and 37 at 0.75, means below 1.7.
    // Sampling the double-scale images at points gives 59 to 89 in all but the
    // headings at 0.75 (41), means up to 4.3.
    EXPECT_LE(difference.largest, 48) << label.name;
    EXPECT_LE(difference.mean, 2.0) << label.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, EditorLegibility, ::testing::Values(0.5f, 0.75f), ScaleName);
