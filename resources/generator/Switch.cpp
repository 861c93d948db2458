/*
 * Renders the switch filmstrip: two 84 by 120 pixel frames, off above on. Each frame is a
 * pill-shaped track with a round thumb, at the top when on and at the bottom when off. The thumb
 * centre lands 31 pixels, 15.5 logical, from either frame end, which is where the background
 * places its ON and OFF labels.
 */
#include "resources/generator/Artwork.h"
#include "resources/generator/EditorLayout.h"
#include "resources/generator/Palette.h"

namespace morvante::images
{

namespace
{

// A vertical slide toggle: the thumb up and the track lit means on.
void drawFrame(Canvas& canvas, float top, bool on)
{
  const float width = static_cast<float>(kSwitchWidth) * kScale;
  const float height = static_cast<float>(kSwitchHeight) * kScale;
  const Box area{0.0f, top, width, top + height};
  const float centreX = width * 0.5f;
  // In image pixels, the track is 42 wide and its radius equals its half-width, so its ends are
  // semicircles.
  const float trackHalfWidth = 21.0f;
  // The track leaves 10 pixels above and below for the glow and the groove.
  const Box track{centreX - trackHalfWidth, top + 10.0f, centreX + trackHalfWidth, top + height - 10.0f};
  const RoundedRect trackShape{track, trackHalfWidth};

  if (on)
    canvas.fill(area, RoundedRect{track.grownBy(2.0f), trackHalfWidth + 2.0f}, withAlpha(kAccent, 0.35f), 10.0f);
  canvas.fill(area, RoundedRect{track.grownBy(1.5f), trackHalfWidth + 1.5f}, kGroove);
  const auto trackPaint = [&](Point p)
  {
    // t runs from 0 to 1 between track top and bottom, for both the on and the off colour pair.
    const float t = (p.y - track.top) / (track.bottom - track.top);
    return on ? mix(rgb(0xffbf4d), rgb(0xc7761a), t) : mix(rgb(0x121316), rgb(0x1d1f23), t);
  };
  canvas.fill(area, trackShape, trackPaint);
  // A feathered dark band over the top 10 pixels shades the inside of the track.
  canvas.fill(area, RoundedRect{{track.left, track.top, track.right, track.top + 10.0f}, trackHalfWidth},
              rgb(0x000000, 0.25f), 6.0f);

  const float thumbRadius = trackHalfWidth - 4.0f;
  // On: track.top + 21 = top + 31. Off: track.bottom - 21 = top + 89.
  const float thumbY = on ? track.top + trackHalfWidth : track.bottom - trackHalfWidth;
  const Point thumb{centreX, thumbY};
  canvas.fill(area, Circle{{thumb.x, thumb.y + 2.5f}, thumbRadius}, kShadow, 5.0f);
  const auto thumbPaint = [&](Point p)
  { return mix(rgb(0xeceef1), rgb(0x9fa3ab), (p.y - (thumb.y - thumbRadius)) / (2.0f * thumbRadius)); };
  canvas.fill(area, Circle{thumb, thumbRadius}, thumbPaint);
  canvas.fill(area, Circle{thumb, thumbRadius - 5.0f}, rgb(0x000000, 0.08f), 3.0f);
}

} // namespace

Canvas drawSwitchStrip()
{
  const int frameHeight = static_cast<int>(static_cast<float>(kSwitchHeight) * kScale);
  Canvas canvas(static_cast<int>(static_cast<float>(kSwitchWidth) * kScale), frameHeight * kSwitchFrames);
  // Frame order matters: frame 0 is off and frame 1 is on.
  drawFrame(canvas, 0.0f, false);
  drawFrame(canvas, static_cast<float>(frameHeight), true);
  return canvas;
}

} // namespace morvante::images
