/*
 * Renders the knob filmstrip: kKnobFrames frames of 94 by 94 pixels stacked top to bottom on one
 * canvas. Frame n shows value n / (kKnobFrames - 1). Each frame draws the value arc over a dark
 * groove, then the body, the face and the pointer. All sizes are in image pixels, not logical
 * ones.
 */
#include "resources/generator/Artwork.h"
#include "resources/generator/EditorLayout.h"
#include "resources/generator/Palette.h"

#include <numbers>

namespace morvante::images
{

namespace
{

// The pointer sweeps 270 degrees, from lower left (value 0) through straight up (0.5) to lower right (1).
constexpr float kSweepStart = -0.75f * std::numbers::pi_v<float>;
constexpr float kSweepEnd = 0.75f * std::numbers::pi_v<float>;

// Radii in pixels of the 94-pixel frame; the glow of the value arc ends inside radius 47, clear of the corners.
constexpr float kArcRadius = 42.0f;
constexpr float kArcWidth = 4.4f;
constexpr float kBodyRadius = 35.0f;
constexpr float kFaceRadius = 29.5f;

void drawFrame(Canvas& canvas, float top, float value)
{
  const float half = static_cast<float>(kKnobSize) * kScale * 0.5f;
  const Point centre{half, top + half};
  const Box area = boxAround(centre, half);
  // Value 0 gives -0.75 pi, value 0.5 gives 0 (straight up), and value 1 gives 0.75 pi.
  const float angle = kSweepStart + (kSweepEnd - kSweepStart) * value;

  canvas.fill(area, Arc{centre, kArcRadius, kArcWidth, kSweepStart, kSweepEnd}, kGroove);
  // At value 0 the arc would cover a single angle, and its round ends would still paint a dot, so
  // nothing is drawn.
  if (value > 0.0f)
  {
    // A wider, faint accent band feathered over 2.5 pixels glows around the value arc.
    canvas.fill(area, Arc{centre, kArcRadius, kArcWidth + 2.4f, kSweepStart, angle}, withAlpha(kAccent, 0.2f), 2.5f);
    canvas.fill(area, Arc{centre, kArcRadius, kArcWidth, kSweepStart, angle}, kAccent);
  }

  // A soft drop shadow 2 pixels below the body.
  canvas.fill(area, Circle{{centre.x, centre.y + 2.0f}, kBodyRadius}, kShadow, 5.0f);
  const auto bodyGradient = [&](Point p)
  { return mix(rgb(0x575b63), rgb(0x24262b), (p.y - (centre.y - kBodyRadius)) / (2.0f * kBodyRadius)); };
  canvas.fill(area, Circle{centre, kBodyRadius}, bodyGradient);
  canvas.fill(area, Circle{centre, kFaceRadius + 1.0f}, rgb(0x000000, 0.35f), 2.0f);
  const auto faceGradient = [&](Point p)
  { return mix(rgb(0x34373d), rgb(0x43464d), (p.y - (centre.y - kFaceRadius)) / (2.0f * kFaceRadius)); };
  canvas.fill(area, Circle{centre, kFaceRadius}, faceGradient);

  // The pointer runs from radius 11 out to 26.5, 3 pixels inside the face edge.
  const Point inner = polar(centre, 11.0f, angle), outer = polar(centre, kFaceRadius - 3.0f, angle);
  // A slightly wider dark capsule drawn under the pointer outlines it.
  canvas.fill(area, Capsule{inner, outer, 4.4f}, rgb(0x000000, 0.4f), 2.5f);
  canvas.fill(area, Capsule{inner, outer, 4.0f}, rgb(0xf4f2ee));
}

} // namespace

Canvas drawKnobStrip()
{
  const int frameSize = static_cast<int>(static_cast<float>(kKnobSize) * kScale);
  Canvas canvas(frameSize, frameSize * kKnobFrames);
  // With 61 frames, frame 30 is value 0.5 and shows the pointer straight up.
  for (int frame = 0; frame < kKnobFrames; ++frame)
    drawFrame(canvas, static_cast<float>(frame * frameSize),
              static_cast<float>(frame) / static_cast<float>(kKnobFrames - 1));
  return canvas;
}

} // namespace morvante::images
