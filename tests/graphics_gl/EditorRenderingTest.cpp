#include "effect/Editor.h"
#include "iplug/graphics/IBubbleControl.h"
#include "iplug/graphics/gl/DecodedImage.h"
#include "iplug/graphics/gl/IGraphicsNanoVG.h"
#include "tests/graphics_gl/RenderFixture.h"
#include "tests/support/HostlessPlugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace
{
using namespace iplug;

std::string Lower(std::string text)
{
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The drawing back end under test with a window that is a test context of the
// editor's pixel size, the module's resources read from the source tree and the
// effect's layout.
class TestGraphics final : public IGraphicsNanoVG
{
public:
  TestGraphics(IGEditorDelegate& delegate)
    : IGraphicsNanoVG(delegate, 800, 303, 60, 1.0f)
  {
    SetLayout(LayoutEditor);
  }
  ~TestGraphics() override { CloseWindow(); }

  void* OpenWindow(void* /*parent*/) override
  {
    mContext = TestGLContext::Create(WindowWidth(), WindowHeight(), mError);
    if (!mContext || !OnViewInitialized(mError))
      return nullptr;
    RunLayout();
    return mContext.get();
  }
  void CloseWindow() override
  {
    OnViewDestroyed();
    mContext.reset();
  }
  bool WindowIsOpen() const override { return mContext != nullptr; }
  void PlatformResize() override {}
  void PlatformHideMouseCursor(bool, bool) override {}
  void PlatformSetMouseCursor(ECursor) override {}
  void PlatformReleaseMouseCapture() override {}
  bool HasMultiTouchInput() const override { return false; }
  bool FindModuleResource(const std::string& fileName, const std::string& type,
                          std::vector<unsigned char>& bytes) override
  {
    if (type == "TTF" && Lower(fileName) == "roboto-regular.ttf")
      bytes = ReadFile(MORVANTE_TEST_FONT);
    else if (type == "PNG")
      for (const char* image : {"BG@2x.png", "KNOB@2x.png", "SWITCH@2x.png"})
        if (Lower(fileName) == Lower(image))
          bytes = ReadFile(std::string(MORVANTE_RESOURCES "/") + image);
    return !bytes.empty();
  }
  std::string ResourceFolder() const override { return ""; }

  Pixels Screenshot() const { return Pixels{WindowWidth(), WindowHeight(), mContext->ReadBackBuffer()}; }

  std::unique_ptr<TestGLContext> mContext;
  std::string mError;
};

DecodedImage Decode(const char* file)
{
  const std::vector<unsigned char> bytes = ReadFile(std::string(MORVANTE_RESOURCES "/") + file);
  DecodedImage image;
  EXPECT_TRUE(DecodePNG(bytes.data(), bytes.size(), image)) << file;
  return image;
}

// A pixel of an image as premultiplied channels 0..1.
struct Premultiplied
{
  double r, g, b, a;
};
Premultiplied At(const DecodedImage& image, int x, int y)
{
  const std::uint8_t* p =
    &image
       .rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
  const double a = p[3] / 255.0;
  return {p[0] / 255.0 * a, p[1] / 255.0 * a, p[2] / 255.0 * a, a};
}
// What a window pixel at `ratio` shows of a double-scale image pixel block:
// at ratio 2 the texel itself, at ratio 1 the mean of the 2 × 2 texels it covers.
Premultiplied Sample(const DecodedImage& image, int x, int y, int ratio)
{
  if (ratio == 2)
    return At(image, x, y);
  Premultiplied sum{0, 0, 0, 0};
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx)
    {
      const Premultiplied p = At(image, 2 * x + dx, 2 * y + dy);
      sum = {sum.r + p.r / 4, sum.g + p.g / 4, sum.b + p.b / 4, sum.a + p.a / 4};
    }
  return sum;
}
RGBA Over(const Premultiplied& top, const Premultiplied& bottom)
{
  auto channel = [&](double t, double b) { return static_cast<int>((t + b * (1.0 - top.a)) * 255.0 + 0.5); };
  return RGBA{channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), 255};
}

class EditorRenderingTest : public testing::TestWithParam<float>
{
protected:
  void SetUp() override
  {
    mPlugin = MakeInitializedPlugin();
    mGraphics = std::make_unique<TestGraphics>(*mPlugin);
    mGraphics->ResizeEditor(800, 303, GetParam(), false);
    ASSERT_NE(mGraphics->OpenWindow(nullptr), nullptr) << mGraphics->mError;
  }

  std::unique_ptr<MORVANTE> mPlugin;
  std::unique_ptr<TestGraphics> mGraphics;
};

// The whole editor at draw scale 1 and 2: background, a knob at 0.5 (frame 31),
// the switch on (its bottom frame) and the resizer's faint triangle, each pixel
// as the images composite.
TEST_P(EditorRenderingTest, DrawsTheLayoutAsTheImagesComposite)
{
  const int ratio = static_cast<int>(GetParam());
  mGraphics->UpdateParamControls(0, 0.5);
  mGraphics->UpdateParamControls(6, 1.0);
  mGraphics->Draw(mGraphics->GetBounds());
  const Pixels shot = mGraphics->Screenshot();
  ASSERT_EQ(shot.width, 800 * ratio);
  ASSERT_EQ(shot.height, 303 * ratio);

  const DecodedImage bg = Decode("BG@2x.png"), knob = Decode("KNOB@2x.png"), toggle = Decode("SWITCH@2x.png");
  const int tolerance = ratio == 2 ? 1 : 2;
  int mismatches = 0;
  auto expectRegion = [&](int left, int top, int right, int bottom, auto expected)
  {
    for (int y = top * ratio; y < bottom * ratio; ++y)
      for (int x = left * ratio; x < right * ratio; ++x)
        if (!ColorNear(shot.At(x, y), expected(x, y), tolerance) && ++mismatches < 5)
          ADD_FAILURE() << "at " << x << ", " << y << ": " << shot.At(x, y) << " is not " << expected(x, y);
  };
  const Premultiplied opaqueBlack{0, 0, 0, 1};
  auto background = [&](int x, int y) { return Sample(bg, x, y, ratio); };
  expectRegion(0, 0, 100, 100, [&](int x, int y) { return Over(background(x, y), opaqueBlack); });
  expectRegion(101, 101, 148, 148,
               [&](int x, int y) {
                 return Over(Sample(knob, x - 101 * ratio, y - 101 * ratio + 30 * 47 * ratio, ratio), background(x, y));
               });
  expectRegion(628, 131, 670, 191,
               [&](int x, int y) {
                 return Over(Sample(toggle, x - 628 * ratio, y - 131 * ratio + 60 * ratio, ratio), background(x, y));
               });
  // Colour (10, 0, 0, 0): black at 10/255 over the background, in the triangle's
  // lower-right half of (781, 284)-(799, 302).
  const double faint = 10.0 / 255.0;
  expectRegion(796, 296, 799, 302,
               [&](int x, int y)
               {
                 const Premultiplied b = background(x, y);
                 return Over(Premultiplied{0, 0, 0, faint}, b);
               });
  EXPECT_EQ(mismatches, 0);
}

// The value bubble: a white rounded rectangle with the value's text in it.
TEST_P(EditorRenderingTest, ValueBubbleShowsItsTextOnWhite)
{
  const int ratio = static_cast<int>(GetParam());
  double now = 0.0;
  mGraphics->SetClock([&now] { return now; });
  IControl* knob = mGraphics->GetControl(6); // Volume
  mGraphics->ShowValueBubble(knob, 533.5f, 101.0f, "-3.5 dB", kVertical, IRECT(0, 0, 50, 20));
  for (now = 0.0; now <= 400.0; now += 16.0)
    mGraphics->OnTick();
  mGraphics->Draw(mGraphics->GetBounds());
  const Pixels shot = mGraphics->Screenshot();
  const IRECT bubble = mGraphics->GetBubbleControl(0)->GetRECT();
  ASSERT_FALSE(bubble.Empty());

  // Just inside the left edge, mid height: the fill, 0.95 white over the panel.
  const int edgeX = static_cast<int>((bubble.L + 3.0f) * static_cast<float>(ratio));
  const int midY = static_cast<int>(bubble.MH() * static_cast<float>(ratio));
  EXPECT_GE(shot.At(edgeX, midY).r, 230);
  int dark = 0;
  for (int y = static_cast<int>(bubble.T * ratio); y < static_cast<int>(bubble.B * ratio); ++y)
    for (int x = static_cast<int>(bubble.L * ratio) + 4 * ratio; x < static_cast<int>(bubble.R * ratio) - 4 * ratio;
         ++x)
      if (y > static_cast<int>(bubble.T * ratio) + 4 * ratio && y < static_cast<int>(bubble.B * ratio) - 4 * ratio &&
          shot.At(x, y).r < 80)
        ++dark;
  EXPECT_GT(dark, 20 * ratio * ratio) << "the text's ink";
}

INSTANTIATE_TEST_SUITE_P(DrawScales, EditorRenderingTest, testing::Values(1.0f, 2.0f));

class EditorRepaintTest : public EditorRenderingTest
{
};

// Repainting only what changed leaves the window as a whole repaint draws it: once
// the bubble above the Volume knob has faded, nothing of it is left, its outline's
// outer half beyond its bounds included. That half lies in the knob's top row,
// which a change of the knob repaints with the bubble.
TEST_P(EditorRepaintTest, AFadedBubbleLeavesWhatAWholeRepaintDraws)
{
  double now = 0.0;
  mGraphics->SetClock([&now] { return now; });
  mGraphics->OnTick();
  mGraphics->Draw();
  IControl& knob = *mGraphics->GetControl(6);
  knob.SetValueFromUserInput(0.6); // shows the bubble
  const IRECT bubble = mGraphics->GetBubbleControl(0)->GetRECT();
  ASSERT_EQ(bubble.B, 101.0f);
  for (now = 16.0; now <= 2000.0; now += 16.0)
  {
    if (now == 400.0)
      knob.SetValueFromUserInput(0.7); // while the bubble is fully shown
    mGraphics->OnTick();
    mGraphics->Draw();
  }
  ASSERT_EQ(mGraphics->GetBubbleControl(0)->GetState(), IBubbleControl::EState::Hidden);
  const Pixels repainted = mGraphics->Screenshot();
  mGraphics->Draw(mGraphics->GetBounds());
  const Pixels whole = mGraphics->Screenshot();

  int mismatches = 0;
  for (int y = 0; y < whole.height; ++y)
    for (int x = 0; x < whole.width; ++x)
      if (!ColorNear(repainted.At(x, y), whole.At(x, y), 0) && ++mismatches < 5)
        ADD_FAILURE() << "at " << x << ", " << y << ": " << repainted.At(x, y) << " is not " << whole.At(x, y);
  EXPECT_EQ(mismatches, 0) << "around the bubble at " << bubble.L << ", " << bubble.T << ", " << bubble.R << ", "
                           << bubble.B;
}

INSTANTIATE_TEST_SUITE_P(DrawScales, EditorRepaintTest, testing::Values(0.5f, 0.75f, 1.0f, 1.5f, 2.0f));

TEST(IGraphicsNanoVG, WithoutAContextItDrawsAndLoadsNothing)
{
  const std::unique_ptr<MORVANTE> plugin = MakeInitializedPlugin();
  TestGraphics graphics(*plugin);
  std::string error;
  EXPECT_FALSE(graphics.OnViewInitialized(error));
  EXPECT_EQ(error, "no OpenGL context is current");
  EXPECT_FALSE(graphics.HasDrawingContext());
  const std::vector<unsigned char> font = ReadFile(MORVANTE_TEST_FONT);
  EXPECT_FALSE(graphics.LoadAPIFont("Roboto-Regular", font.data(), font.size()));
  EXPECT_FALSE(graphics.LoadBitmapResource("KNOB.png", 61).IsValid());
  IRECT measured(1, 2, 3, 4);
  graphics.MeasureText(IText(), "text", measured);
  EXPECT_EQ(measured, IRECT(0, 0, 0, 0));
  graphics.Draw(graphics.GetBounds()); // nothing to draw into, and no crash
}

TEST(IGraphicsNanoVG, ReleasedBackEndForgetsImagesAndFonts)
{
  const std::unique_ptr<MORVANTE> plugin = MakeInitializedPlugin();
  TestGraphics graphics(*plugin);
  ASSERT_NE(graphics.OpenWindow(nullptr), nullptr) << graphics.mError;
  const IImageStrip before = graphics.LoadBitmapResource("KNOB.png", 61);
  ASSERT_TRUE(before.IsValid());
  EXPECT_EQ(before.W(), 47);
  EXPECT_EQ(before.H(), 2867);
  IRECT measured;
  graphics.MeasureText(IText(), "-3.5 dB", measured);
  EXPECT_GT(measured.W(), 30.0f);

  graphics.OnViewDestroyed();
  EXPECT_FALSE(graphics.HasDrawingContext());
  graphics.MeasureText(IText(), "-3.5 dB", measured);
  EXPECT_EQ(measured.W(), 0.0f);
  EXPECT_FALSE(graphics.LoadBitmapResource("KNOB.png", 61).IsValid());
  graphics.OnViewDestroyed(); // twice is harmless
}
} // namespace
