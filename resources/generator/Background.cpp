/*
 * Paints the editor's 1600 by 607 pixel background from logical layout constants, doubling each
 * coordinate through px. drawBackground first lays a vertical panel gradient over the whole
 * canvas. It then adds the header, footer, inset panel, group captions, the wells behind each knob
 * and the switch, and their labels. Each step blends over the ones before it, so later calls sit
 * on top. Wells and labels take their positions from the EditorLayout constants, so moving a
 * control there moves its well and label with it.
 */
#include "resources/generator/Artwork.h"
#include "resources/generator/EditorLayout.h"
#include "resources/generator/Palette.h"

namespace morvante::images
{

namespace
{

// Converts logical to image pixels: with kScale at 2, logical 70 becomes 140.
float px(float logical) { return logical * kScale; }

// Vertical centre shared by every knob: 101 + 47 / 2 = 124.5 logical.
constexpr float kKnobCentreY = kKnobTop + kKnobSize * 0.5f;
constexpr float kKnobLabelBaseline = 171.0f;
constexpr float kCaptionBaseline = 89.0f;
const Box kInset{70.0f, 70.0f, 730.0f, 234.0f};
constexpr float kFooterTop = 262.0f;

// Everything inside: paints a whole box.
float everywhere(Point) { return -1.0e6f; }

// Builds a text style from logical size and tracking, so callers write sizes as they appear on
// screen.
TextStyle style(float logicalSize, float logicalTracking, Colour colour)
{
  return {px(logicalSize), px(logicalTracking), colour};
}

// Scales all four edges, so the result can go straight to Canvas::fill, which works in image
// pixels.
Box logicalBox(Box box) { return {px(box.left), px(box.top), px(box.right), px(box.bottom)}; }

void drawHeader(Canvas& canvas, const Font& font)
{
  // A 4 by 20 logical accent bar left of the title; its bounding box and its shape are the same
  // box, and a 1-logical rounding softens its corners.
  canvas.fill(logicalBox({70.0f, 22.0f, 74.0f, 42.0f}), RoundedRect{logicalBox({70.0f, 22.0f, 74.0f, 42.0f}), px(1.0f)},
              kAccent);
  font.draw(canvas, "MORVANTE", px(84.0f), px(41.0f), style(26.0f, 7.0f, kTitle));
  // A dark row with a lit row below it, each one logical pixel high, forms a groove across the
  // full width under the header.
  canvas.fill(logicalBox({0.0f, 57.0f, kEditorWidth, 58.0f}), everywhere, rgb(0x000000, 0.35f));
  canvas.fill(logicalBox({0.0f, 58.0f, kEditorWidth, 59.0f}), everywhere, kHighlight);
}

// A darker strip along the bottom edge that mirrors the header; it holds no marks, since the framework draws its
// resize handle in the bottom-right corner.
void drawFooter(Canvas& canvas)
{
  // Uses the canvas height rather than kEditorHeight, so the tint reaches the extra bottom row
  // that drawBackground adds.
  const float height = static_cast<float>(canvas.height());
  canvas.fill(logicalBox({0.0f, kFooterTop, kEditorWidth, kFooterTop + 1.0f}), everywhere, rgb(0x000000, 0.35f));
  canvas.fill(logicalBox({0.0f, kFooterTop + 1.0f, kEditorWidth, kFooterTop + 2.0f}), everywhere, kHighlight);
  // This box is already in image pixels, hence no logicalBox: it runs from row 528 down to the
  // last row.
  canvas.fill({0.0f, px(kFooterTop + 2.0f), px(kEditorWidth), height}, everywhere, rgb(0x000000, 0.12f));
}

void drawInset(Canvas& canvas)
{
  // The inset spans 140..1460 by 140..468 image pixels.
  const Box inset = logicalBox(kInset);
  const float radius = px(8.0f);
  // Soft drop shadow: the shape is shifted 6 pixels down and feathered over 16, and the box is
  // grown by 16 so the blur is not cut off.
  canvas.fill(inset.grownBy(px(8.0f)),
              RoundedRect{{inset.left, inset.top + px(3.0f), inset.right, inset.bottom + px(3.0f)}, radius},
              rgb(0x000000, 0.45f), px(8.0f));
  // A one-pixel dark border just outside the panel.
  canvas.fill(inset.grownBy(px(2.0f)), RoundedRect{inset.grownBy(px(1.0f)), radius + px(1.0f)}, rgb(0x0d0e10));
  // A lighter fill along the top; the gradient drawn next starts 1.5 pixels lower, so only that
  // thin strip stays visible as a lit top edge.
  canvas.fill(inset, RoundedRect{{inset.left, inset.top, inset.right, inset.top + px(4.0f)}, radius}, rgb(0x3a3e45));
  // t runs from 0 at the inset's top to 1 at its bottom.
  const auto gradient = [&](Point p)
  { return mix(kInsetTop, kInsetBottom, (p.y - inset.top) / (inset.bottom - inset.top)); };
  // The 1.5 here is in image pixels, not logical ones.
  canvas.fill(inset, RoundedRect{{inset.left, inset.top + 1.5f, inset.right, inset.bottom}, radius}, gradient);
}

// A small capital caption centred over a group of controls, with hairlines running out to the group's ends.
void drawCaption(Canvas& canvas, const Font& font, std::string_view text, float left, float right)
{
  const TextStyle captionStyle = style(9.0f, 2.2f, kCaption);
  const float centre = (left + right) * 0.5f;
  // Half the text width in logical pixels, plus an 8-logical gap on each side. Example: a word 60
  // pixels wide is 30 logical, so halfText = 15 + 8 = 23.
  const float halfText = font.width(text, captionStyle) / kScale * 0.5f + 8.0f;
  // The hairlines sit 3.5 logical above the caption baseline and are 0.5 logical, one image pixel,
  // thick.
  const float lineY = kCaptionBaseline - 3.5f;
  // Two lines: one from left to the gap, one from the gap to right.
  for (const Box line :
       {Box{left, lineY, centre - halfText, lineY + 0.5f}, Box{centre + halfText, lineY, right, lineY + 0.5f}})
    canvas.fill(logicalBox(line), everywhere, rgb(0x50555d));
  font.drawCentred(canvas, text, px(centre), px(kCaptionBaseline), captionStyle);
}

// A recess a control sits in: darker at the top, with a faint lit lip along its lower edge.
void drawWell(Canvas& canvas, Box well, float radius)
{
  // The well box arrives in image pixels, unlike most boxes in this file.
  const float lip = px(0.75f);
  // The lit lip is the well shape moved 0.75 logical down. The gradient fill drawn over it hides
  // all of it except the strip showing below the lower edge.
  canvas.fill(well.grownBy(px(2.0f)), RoundedRect{{well.left, well.top + lip, well.right, well.bottom + lip}, radius},
              kHighlight);
  const auto gradient = [&](Point p)
  { return mix(kWellTop, kWellBottom, (p.y - well.top) / (well.bottom - well.top)); };
  // Grown by one image pixel so the anti-aliased edge is not cut at the box border.
  canvas.fill(well.grownBy(1.0f), RoundedRect{well, radius}, gradient);
}

void drawKnobPlaces(Canvas& canvas, const Font& font)
{
  for (const KnobPlace& knob : kKnobs)
  {
    // Knob centre in image pixels; for GAIN, x = (101 + 23.5) * 2 = 249 and y = 124.5 * 2 = 249.
    const Point centre{px(knob.left + kKnobSize * 0.5f), px(kKnobCentreY)};
    // A radius of 26.5 logical is 53 pixels, 6 more than half the 94-pixel knob frame, so a ring
    // of the well shows around the knob.
    drawWell(canvas, boxAround(centre, px(26.5f)), px(26.5f));
    font.drawCentred(canvas, knob.label, centre.x, px(kKnobLabelBaseline), style(10.0f, 1.6f, kLabel));
  }
}

void drawSwitchPlace(Canvas& canvas, const Font& font)
{
  // With the layout constants, 628 + 21 = 649 logical.
  const float centreX = kSwitchLeft + kSwitchWidth * 0.5f;
  // A pill 27 logical wide, inset 2 logical from the switch frame's top and bottom; its radius
  // equals half its width, so both ends are fully round.
  const Box well = logicalBox({centreX - 13.5f, kSwitchTop + 2.0f, centreX + 13.5f, kSwitchTop + kSwitchHeight - 2.0f});
  drawWell(canvas, well, px(13.5f));

  // The thumb's centre sits 15.5 logical pixels inside either end of the switch's frame.
  const TextStyle stateStyle = style(9.0f, 1.4f, kCaption);
  // The state labels sit 4 logical to the right of the switch frame.
  const float stateX = px(kSwitchLeft + kSwitchWidth + 4.0f);
  // ON uses the accent colour and OFF keeps the caption colour; the extra 3.3 drops each baseline
  // below the thumb's centre line.
  font.draw(canvas, "ON", stateX, px(kSwitchTop + 15.5f + 3.3f), {stateStyle.size, stateStyle.tracking, kAccent});
  font.draw(canvas, "OFF", stateX, px(kSwitchTop + kSwitchHeight - 15.5f + 3.3f), stateStyle);
  // EFFECT sits 19 logical below the switch frame.
  font.drawCentred(canvas, "EFFECT", px(centreX), px(kSwitchTop + kSwitchHeight + 19.0f), style(10.0f, 1.6f, kLabel));
}

} // namespace

Canvas drawBackground(const Font& font)
{
  // One row more than twice the logical height: the framework truncates 607 / 2 to the editor's 303.
  Canvas canvas(static_cast<int>(px(kEditorWidth)), static_cast<int>(px(kEditorHeight)) + 1);
  // The gradient's t is the row divided by the full height: 0 at the top, just under 1 on the last
  // row.
  const float height = static_cast<float>(canvas.height());
  canvas.fill({0.0f, 0.0f, static_cast<float>(canvas.width()), height}, everywhere,
              [&](Point p) { return mix(kPanelTop, kPanelBottom, p.y / height); });
  drawHeader(canvas, font);
  drawFooter(canvas);
  drawInset(canvas);
  // INTENSITY spans the first kIntensityKnobs knobs, from 101 to 428 + 47 = 475 logical, widened
  // by 2 at each end.
  const float firstKnob = kKnobs.front().left, lastIntensity = kKnobs[kIntensityKnobs - 1].left + kKnobSize;
  drawCaption(canvas, font, "INTENSITY", firstKnob - 2.0f, lastIntensity + 2.0f);
  // OUTPUT runs from the last knob to 28 logical past the switch frame, leaving room for its state
  // labels.
  drawCaption(canvas, font, "OUTPUT", kKnobs.back().left - 2.0f, kSwitchLeft + kSwitchWidth + 28.0f);
  drawKnobPlaces(canvas, font);
  drawSwitchPlace(canvas, font);
  return canvas;
}

} // namespace morvante::images
