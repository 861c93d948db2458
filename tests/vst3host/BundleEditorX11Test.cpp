// The built bundle's editor as a Linux host shows it: the view in a real X11
// window with the host's run loop, screenshots read back from the X server and
// compared with the editor's own images, and input through the X server.
#include "BundleEditorTestBase.h"
#include "DecodedImage.h"
#include "EditorState.h"
#include "X11EditorSession.h"

#include <X11/Xlib.h>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

namespace bundle_tests
{
namespace
{
using Keys = X11EditorSession::Keys;

// Values may differ by the renderer's rounding and, at scale 1, its filtering.
constexpr int kTolerance = 6;

iplug::DecodedImage Resource(const char* name)
{
  std::ifstream file(std::string(MORVANTE_RESOURCES_DIR) + "/" + name, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  iplug::DecodedImage image;
  EXPECT_TRUE(iplug::DecodePNG(bytes.data(), bytes.size(), image)) << name;
  return image;
}

// A double-scale pixel of an image, as straight RGBA.
std::array<double, 4> At(const iplug::DecodedImage& image, int x, int y)
{
  // Pixels are stored row by row, four bytes each, so pixel (3, 2) of a 1600-wide image starts at
  // byte (2 × 1600 + 3) × 4 = 12812; the cast to size_t comes before the multiply so large images
  // do not overflow int.
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {double(p[0]), double(p[1]), double(p[2]), double(p[3])};
}

// What the editor shows at double-scale pixel (x, y): the background with the
// image's pixel (sx, sy) over it.
std::array<double, 3> Over(const iplug::DecodedImage& background, const iplug::DecodedImage* image, int x, int y,
                           int sx, int sy)
{
  // Mixes the image's straight alpha over the background's colour and drops the alpha. For
  // example, a foreground channel of 200 at alpha 128 over a background of 100 gives 200 × 0.502 +
  // 100 × 0.498 ≈ 150.2.
  const auto bg = At(background, x, y);
  // A null image means the rectangle should show the background alone.
  if (image == nullptr)
    return {bg[0], bg[1], bg[2]};
  const auto fg = At(*image, sx, sy);
  const double a = fg[3] / 255.0;
  return {fg[0] * a + bg[0] * (1 - a), fg[1] * a + bg[1] * (1 - a), fg[2] * a + bg[2] * (1 - a)};
}

// The fixture for the X11 session, with a pixel comparison that turns the double-scale resources
// into what the window should show at either scale.
class BundleEditorX11 : public BundleEditorTestBase<X11EditorSession>
{
protected:
  void OpenEditor()
  {
    // Drops any editor from an earlier open before a new one is made on the same plug-in, as the
    // screenshot test opens once per value and scale.
    mEditor.reset();
    std::string error;
    mEditor = X11EditorSession::Open(*mPlugin, &error);
    ASSERT_TRUE(mEditor) << error;
    // Unlike the Windows fixture, this does not wait for a first paint. It pumps the host's run
    // loop for a fixed 150 so the view can draw before a screenshot.
    mEditor->pump(150);
  }

  // Compares the screenshot's window rectangle (logical x, y, w, h at `scale`)
  // with the background and, when given, the image section starting at image
  // row `imageTop` (double-scale pixels) drawn over it.
  void ExpectShows(const Image& shot, float scale, int x, int y, int w, int h, const iplug::DecodedImage* image,
                   int imageTop, const char* what)
  {
    // The background is decoded once, on the first call, and then shared by every later call.
    static const iplug::DecodedImage background = Resource("BG@2x.png");
    // The resources are drawn for scale 2. At scale 2, each window pixel is one resource pixel; at
    // scale 1, it is the average of a 2 × 2 block.
    const int factor = scale == 2.0f ? 1 : 2; // double-scale pixels per window pixel
    int worst = 0;
    // Walks the rectangle in window pixels. A 47-pixel knob gives 94 × 94 pixels at scale 2, or 47
    // × 47 pixels at scale 1, each averaging four samples.
    for (int py = 0; py < static_cast<int>(h * scale); ++py)
      for (int px = 0; px < static_cast<int>(w * scale); ++px)
      {
        std::array<double, 3> expected{};
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx)
          {
            // The background is sampled at the rectangle's doubled logical origin plus the offset.
            // The image is sampled from its own origin, shifted down by imageTop. For knob 0 at
            // scale 1, with px 3 and dx 1, bx is 202 + 6 + 1 = 209 and the image column is 7.
            const int bx = (x * 2) + px * factor + dx, by = (y * 2) + py * factor + dy;
            const auto c = Over(background, image, bx, by, px * factor + dx, imageTop + py * factor + dy);
            for (int i = 0; i < 3; ++i)
              expected[i] += c[i] / (factor * factor);
          }
        const std::uint8_t* got = shot.pixel(static_cast<int>(x * scale) + px, static_cast<int>(y * scale) + py);
        for (int i = 0; i < 3; ++i)
          worst = std::max(worst, static_cast<int>(std::abs(got[i] - expected[i]) + 0.5));
      }
    EXPECT_LE(worst, kTolerance) << what << " at scale " << scale;
  }
};

TEST_F(BundleEditorX11, OpensInAChildOfTheHostsX11WindowWithTheHostsRunLoop)
{
  OpenEditor();
  int width = 0, height = 0;
  // With no state set, the editor opens at its logical 800 × 303.
  mEditor->windowSize(mEditor->editorWindow(), width, height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 303);
  // While open, the view registers one event handler and one 16 timer with the host's run loop.
  // After close, all of them and every reference it took are released.
  EXPECT_EQ(mEditor->runLoop().eventHandlers(), 1);
  EXPECT_EQ(mEditor->runLoop().timerIntervals(), std::vector<Linux::TimerInterval>{16});
  EXPECT_GT(mEditor->frame().references(), 0) << "the view holds the frame";
  mEditor->close();
  EXPECT_EQ(mEditor->runLoop().eventHandlers(), 0);
  EXPECT_EQ(mEditor->runLoop().timers(), 0);
  EXPECT_EQ(mEditor->runLoop().references(), 0);
  EXPECT_EQ(mEditor->frame().references(), 0);
}

TEST_F(BundleEditorX11, ScreenshotsShowTheBackgroundKnobFramesAndSwitchAtBothScales)
{
  const iplug::DecodedImage knob = Resource("KNOB@2x.png");
  const iplug::DecodedImage toggle = Resource("SWITCH@2x.png");
  for (const float scale : {1.0f, 2.0f})
  {
    SCOPED_TRACE(scale);
    std::string error;
    // The size and scale are set on the plug-in before each open, so every editor opened in this
    // loop comes up at that scale, and its screenshot measures 800 × 303 times the scale.
    ASSERT_TRUE(SetEditorState(*mPlugin, 800, 303, scale, &error)) << error;
    // The knob frame is value × 60 + 1 of the 61 frames: 0 gives 1, 0.5 gives 31 and 1 gives 61.
    // The switch is set off only in the first case.
    for (const auto& [value, frame] : {std::pair{0.0, 1}, {0.5, 31}, {1.0, 61}})
    {
      for (int k = 0; k < 6; ++k)
        SetValue(static_cast<Vst::ParamID>(k), value);
      SetValue(kBypassId, frame == 1 ? 0.0 : 1.0);
      OpenEditor();
      const auto shot = mEditor->screenshot();
      ASSERT_TRUE(shot);
      ASSERT_EQ(shot->width, static_cast<int>(800 * scale));
      ASSERT_EQ(shot->height, static_cast<int>(303 * scale));
      // The logical square from 0 to 100 lies left of and above the first knob at 101, so only the
      // background shows there.
      ExpectShows(*shot, scale, 0, 0, 100, 100, nullptr, 0, "the background");
      for (int k = 0; k < 6; ++k)
        ExpectShows(*shot, scale, kKnobLeft[k], kKnobTop, kKnobSize, kKnobSize, &knob, (frame - 1) * 94, "a knob");
      // The switch's off image is at row 0, and its on image starts 120 rows down, which is its
      // 60-pixel logical height doubled.
      ExpectShows(*shot, scale, kSwitchLeft, kSwitchTop, kSwitchWidth, kSwitchHeight, &toggle, frame == 1 ? 0 : 120,
                  "the switch");
    }
  }
}

TEST_F(BundleEditorX11, TheResizersTriangleDarkensUnderThePointer)
{
  OpenEditor();
  const auto idle = mEditor->screenshot();
  // The pointer rests inside the resizer near the 800 × 303 window's lower-right corner.
  mEditor->hover(795, 298);
  mEditor->pump(100);
  const auto over = mEditor->screenshot();
  ASSERT_TRUE(idle && over);
  // Inside the triangle (lower right of the diagonal) and outside it (upper left).
  EXPECT_LT(over->pixel(797, 300)[0], 20);
  EXPECT_NEAR(over->pixel(783, 286)[0], idle->pixel(783, 286)[0], 2);
}

TEST_F(BundleEditorX11, KnobsFollowDragsAndTheWheelAndEveryEditReachesTheHost)
{
  OpenEditor();
  // These are knob centres with fractions dropped. Knob 0 is at 101 + 23.5, giving 124. The sixth
  // knob is at 510 + 23.5, giving 533.
  const int gainX = 124, volumeX = 533, knobY = 124;
  SetValue(0, 0.5);
  mPlugin->handler().clear();
  // Dragging up 47 pixels, one knob height, adds 0.25 to the value: 0.5 becomes 0.75.
  mEditor->drag(gainX, knobY, 0, -47);
  EXPECT_NEAR(Value(0), 0.75, 1e-6);
  using E = ComponentHandler::Edit;
  const auto edits = mPlugin->handler().edits();
  // A gesture is Begin, one or more Perform, then End. The last Perform carries the final value.
  ASSERT_GE(edits.size(), 3u);
  EXPECT_EQ(edits.front().kind, E::Begin);
  EXPECT_EQ(edits.back().kind, E::End);
  EXPECT_NEAR(edits[edits.size() - 2].value, 0.75, 1e-6);

  // With Shift held, the same 47 pixels move the value ten times less: 0.75 − 0.025 = 0.725.
  mEditor->drag(gainX, knobY, 0, 47, Keys::kShift);
  EXPECT_NEAR(Value(0), 0.725, 1e-6);
  mEditor->drag(gainX, knobY, 0, -400);
  EXPECT_EQ(Value(0), 1.0) << "clamped at the top";

  SetValue(kVolumeId, 0.5);
  const double volume = Plain(kVolumeId);
  // One notch is a wheel delta of 120 and adds 0.48 to the plain volume. With Control held, a
  // notch down subtracts a tenth of that, leaving 0.48 − 0.048 = 0.432.
  mEditor->wheel(volumeX, knobY, 120);
  EXPECT_NEAR(Plain(kVolumeId) - volume, 0.48, 1e-6);
  mEditor->wheel(volumeX, knobY, -120, Keys::kControl);
  EXPECT_NEAR(Plain(kVolumeId) - volume, 0.432, 1e-6);
  mEditor->wheel(volumeX, knobY, 60);
  EXPECT_NEAR(Plain(kVolumeId) - volume, 0.432, 1e-6) << "half a notch is none";
}

TEST_F(BundleEditorX11, ClicksToggleTheSwitchDoubleClicksTwiceAndRightClicksAskForTheMenu)
{
  OpenEditor();
  SetValue(kBypassId, 1.0);
  // The switch centre is 628 + 21 and 131 + 30, which gives (649, 161).
  mEditor->mouseDown(649, 161);
  mEditor->mouseUp();
  EXPECT_EQ(Value(kBypassId), 0.0);
  mEditor->doubleClick(649, 161);
  EXPECT_EQ(Value(kBypassId), 0.0) << "toggled twice";

  SetValue(0, 0.3);
  mEditor->doubleClick(124, 124);
  EXPECT_NEAR(Value(0), 0.3, 1e-9) << "a double-click on a knob changes nothing";

  // A right-click does not change the value. It asks the host for a menu for the knob's parameter,
  // placed at the click point.
  mEditor->rightClick(533, 124);
  ASSERT_EQ(mPlugin->handler().contextMenus().size(), 1u);
  EXPECT_EQ(mPlugin->handler().contextMenus()[0]->parameter(), kVolumeId);
  EXPECT_EQ(mPlugin->handler().contextMenus()[0]->popups(), (std::vector<ContextMenu::Point>{{533, 124}}));
}

TEST_F(BundleEditorX11, TheCornerResizerScalesTheEditorAndTheHostsWindowFollows)
{
  OpenEditor();
  // Dragging the corner from (790, 293) by (+790, +293) doubles the editor, so both windows become
  // 1600 × 606, which is scale 2.
  mEditor->drag(790, 293, 790, 293, Keys::kNoKeys, 10);
  int width = 0, height = 0;
  mEditor->windowSize(mEditor->parentWindow(), width, height);
  EXPECT_EQ(width, 1600);
  EXPECT_EQ(height, 606);
  mEditor->windowSize(mEditor->editorWindow(), width, height);
  EXPECT_EQ(width, 1600);
  EXPECT_EQ(height, 606);
  ASSERT_FALSE(mEditor->frame().requests().empty());
  // The frame records the resize the view asked for, and the host's parent window is resized to
  // match.
  EXPECT_EQ(mEditor->frame().requests().back().right, 1600);

  // The double-click lands on the resizer in the doubled window's corner.
  mEditor->doubleClick(1595, 600);
  mEditor->windowSize(mEditor->editorWindow(), width, height);
  EXPECT_EQ(width, 800) << "a double-click restores the initial size";
  EXPECT_EQ(height, 303);
}
} // namespace
} // namespace bundle_tests
