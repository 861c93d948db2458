/*
 * A triangular grip in the editor's bottom-right corner that resizes the editor. A press starts a
 * resize gesture, and dragging resizes either by pixel size or by scale, depending on the mode. A
 * double-click returns to the initial size at scale 1. Hovering swaps the cursor, and leaving
 * restores it.
 */
#include "iplug/graphics/ICornerResizerControl.h"

#include "iplug/graphics/IGraphics.h"

#include <algorithm>

namespace iplug
{
// The grip's bounds are inset by one pixel from the graphics' right and bottom edges.
ICornerResizerControl::ICornerResizerControl(const IRECT& graphicsBounds, const IRECT& initialGraphicsBounds,
                                             float size, const IColor& color, const IColor& mouseOverColor,
                                             const IColor& dragColor, EResizeMode mode)
  : IControl({graphicsBounds.R - size + 1.0f, graphicsBounds.B - size + 1.0f, graphicsBounds.R - 1.0f,
              graphicsBounds.B - 1.0f})
  , mInitialGraphicsBounds(initialGraphicsBounds)
  , mSize(size)
  , mColor(color)
  , mMouseOverColor(mouseOverColor)
  , mDragColor(dragColor)
  , mMode(mode)
{
}

const IColor& ICornerResizerControl::CurrentColor() const
{
  // The drag colour takes precedence over the hover colour.
  if (mDragging)
    return mDragColor;
  return mMouseIsOver ? mMouseOverColor : mColor;
}

void ICornerResizerControl::Draw(IGraphics& g)
{
  g.FillTriangle(CurrentColor(), mRECT.L, mRECT.B, mRECT.R, mRECT.T, mRECT.R, mRECT.B);
}

void ICornerResizerControl::OnMouseDown(float x, float y, const IMouseMod& mod)
{
  // Right-button presses are ignored, so no gesture starts.
  if (mod.R)
    return;
  mDragging = true;
  mPressX = x;
  mPressY = y;
  GetUI()->StartResizeGesture();
  SetDirty(false);
}

void ICornerResizerControl::OnDragResize(float x, float y)
{
  IGraphics& g = *GetUI();
  const int width = static_cast<int>(mInitialGraphicsBounds.W());
  const int height = static_cast<int>(mInitialGraphicsBounds.H());
  if (mMode == kResizeBySize)
  {
    // Size mode: the pointer position becomes the new width and height at the current scale.
    g.ResizeEditor(static_cast<int>(x), static_cast<int>(y), g.GetDrawScale());
    return;
  }
  // A press at or left of or above the origin gives no scale, which avoids dividing by zero.
  if (mPressX <= 0.0f || mPressY <= 0.0f)
    return;
  // x and y are logical at the current scale s, so s * x / x0 is the press-time
  // scale times the ratio of the pointer's window distances now and at the press.
  const float s = g.GetDrawScale();
  // The tighter axis decides. At scale 1 with a press at (400,300), a drag to (500,330) gives
  // min(1.25, 1.1) = 1.1.
  g.ResizeEditor(width, height, std::min(s * x / mPressX, s * y / mPressY));
}

void ICornerResizerControl::OnMouseUp(float /*x*/, float /*y*/, const IMouseMod& /*mod*/)
{
  mDragging = false;
  SetDirty(false);
}

void ICornerResizerControl::OnMouseDblClick(float /*x*/, float /*y*/, const IMouseMod& /*mod*/)
{
  // Restores the initial logical size at scale 1.
  GetUI()->ResizeEditor(static_cast<int>(mInitialGraphicsBounds.W()), static_cast<int>(mInitialGraphicsBounds.H()),
                        1.0f);
}

void ICornerResizerControl::OnMouseOver(float /*x*/, float /*y*/, const IMouseMod& /*mod*/)
{
  // Only the first hover event swaps the cursor, keeping the previous cursor to restore on
  // leaving.
  if (mMouseIsOver)
    return;
  mMouseIsOver = true;
  mPreviousCursor = GetUI()->SetMouseCursor(ECursor::SIZENWSE);
  SetDirty(false);
}

void ICornerResizerControl::OnMouseOut()
{
  if (!mMouseIsOver)
    return;
  mMouseIsOver = false;
  GetUI()->SetMouseCursor(mPreviousCursor);
  SetDirty(false);
}

void ICornerResizerControl::OnResize()
{
  const IGraphics& g = *GetUI();
  // The grip keeps a constant size in window pixels: a size of 20 at scale 2 becomes 10 logical
  // units, placed flush with the corner.
  const float side = mSize / g.GetDrawScale();
  const float right = static_cast<float>(g.Width());
  const float bottom = static_cast<float>(g.Height());
  SetRECT({right - side, bottom - side, right, bottom});
}
} // namespace iplug
