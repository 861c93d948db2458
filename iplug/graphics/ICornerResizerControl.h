#pragma once

#include "iplug/graphics/IControl.h"

namespace iplug
{
// The handle in the editor's bottom-right corner: dragging it scales the editor
// by the pointer's distance from the top-left corner, a double-click restores the
// initial size. Kept by the graphics apart from the controls and hit-tested first.
class ICornerResizerControl : public IControl
{
public:
  // Placed in the corner of graphicsBounds, the editor's logical bounds now; a
  // double-click and the drag restore and scale initialGraphicsBounds, those the
  // editor was made with, whatever size it was given since.
  ICornerResizerControl(const IRECT& graphicsBounds, const IRECT& initialGraphicsBounds, float size,
                        const IColor& color, const IColor& mouseOverColor, const IColor& dragColor, EResizeMode mode);

  void Draw(IGraphics& g) override;
  void OnMouseDown(float x, float y, const IMouseMod& mod) override;
  void OnMouseUp(float x, float y, const IMouseMod& mod) override;
  void OnMouseDblClick(float x, float y, const IMouseMod& mod) override;
  void OnMouseOver(float x, float y, const IMouseMod& mod) override;
  void OnMouseOut() override;
  // The editor was resized: the handle stays `size` pixels square on screen.
  void OnResize() override;

  // One pointer drags the resize gesture to (x, y).
  void OnDragResize(float x, float y);
  const IRECT& GetInitialBounds() const { return mInitialGraphicsBounds; }

private:
  const IColor& CurrentColor() const;

  IRECT mInitialGraphicsBounds;
  float mSize;
  IColor mColor;
  IColor mMouseOverColor;
  IColor mDragColor;
  EResizeMode mMode;
  float mPressX = 0.0f;
  float mPressY = 0.0f;
  ECursor mPreviousCursor = ECursor::ARROW;
  bool mDragging = false;
};
} // namespace iplug
