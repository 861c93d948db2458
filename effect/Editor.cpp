/*
 * Creates the editor surface and lays out its controls. Each knob is bound to the parameter equal
 * to its loop index, so kKnobX lists positions in parameter order rather than left to right; the
 * bypass switch is bound to kBypass.
 */
#include "effect/Editor.h"

#include "effect/Parameters.h"
#include "iplug/graphics/IBKnobControl.h"
#include "iplug/graphics/IBSwitchControl.h"
#include "iplug/graphics/IBubbleControl.h"
#include "iplug/graphics/IGraphics.h"
#include "iplug/graphics/PlatformGraphics.h"

#include <iterator>

namespace
{
// The editor's logical size (the configuration's start size) and frame rate.
constexpr int kEditorWidth = 800;
constexpr int kEditorHeight = 303;
constexpr int kEditorFPS = 60;

// Left edges of the knobs of parameters 0..5; on screen Gain, Transient, HPF, LPF,
// Pitch, Volume.
constexpr float kKnobX[] = {101.0f, 183.0f, 428.0f, 265.0f, 347.0f, 510.0f};
constexpr float kKnobY = 101.0f;
constexpr int kKnobFrames = 61;
constexpr double kKnobGearing = 4.0;
constexpr float kSwitchX = 628.0f;
constexpr float kSwitchY = 131.0f;
// One frame for each Bypass value, 0 and 1.
constexpr int kSwitchFrames = 2;
constexpr float kResizerSize = 20.0f;
} // namespace

iplug::IGraphics* CreateEditorGraphics(iplug::IGEditorDelegate& plugin)
{
  return iplug::MakePlatformGraphics(plugin, kEditorWidth, kEditorHeight, kEditorFPS, 1.0f);
}

void LayoutEditor(iplug::IGraphics* graphics)
{
  using namespace iplug;
  IGraphics& g = *graphics;
  // Resizing scales the whole layout, so the fixed pixel positions below hold at every size.
  g.AddCornerResizer(kResizeByScale, false, IColor{10, 0, 0, 0}, COLOR_BLACK, COLOR_BLACK, kResizerSize);
  g.AddBackground("BG.png");
  g.SetMouseOverTracking(true);
  // Multi-touch is turned on only when the device reports touch input.
  g.SetMultiTouch(g.HasMultiTouchInput());
  g.AddValueBubble(IFontStyle());
  g.LoadFontResource("Roboto-Regular", "Roboto-Regular.ttf");

  // Example: k = 2 is Pitch Intensity, placed at x 428, right of HPF (265) and LPF (347).
  for (int k = 0; k < static_cast<int>(std::size(kKnobX)); ++k)
  {
    const IImageStrip knob = g.LoadBitmapResource("KNOB.png", kKnobFrames, false, 0);
    g.AddControl(new IBKnobControl(kKnobX[k], kKnobY, knob, k, kVerticalDrag, kKnobGearing), kNoTag, "")
      ->SetEditHandler(ShowValueBubbleAbove);
  }

  const IImageStrip bypass = g.LoadBitmapResource("SWITCH.png", kSwitchFrames, false, 0);
  g.AddControl(new IBSwitchControl(kSwitchX, kSwitchY, bypass, kBypass), kNoTag, "");
}
