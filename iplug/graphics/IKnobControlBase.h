#pragma once

#include "iplug/graphics/IControl.h"

namespace iplug
{
// A knob's input: dragging along `direction` changes the value by the distance
// over the knob's size divided by the gearing (ten times finer with Shift or
// Ctrl), the wheel by a hundredth per notch. The pointer is hidden and held while
// the knob is dragged, and values from the host wait until it lets go.
class IKnobControlBase : public IControl
{
public:
  IKnobControlBase(const IRECT& bounds, int paramIdx, EDirection direction = kVertical, double gearing = 4.0);

  void OnMouseDown(float x, float y, const IMouseMod& mod) override;
  void OnMouseUp(float x, float y, const IMouseMod& mod) override;
  void OnMouseDrag(float x, float y, float dX, float dY, const IMouseMod& mod) override;
  void OnMouseWheel(float x, float y, const IMouseMod& mod, int notches) override;
  // The value prompt is off, so a double-click changes nothing.
  void OnMouseDblClick(float x, float y, const IMouseMod& mod) override;
  void SetValueFromDelegate(double normalizedValue) override;
  void OnCaptureLost() override;

  double GetGearing() const { return mGearing; }
  EDirection GetDirection() const { return mDirection; }

private:
  static constexpr double kFineFactor = 10.0;
  static constexpr double kWheelStep = 0.01;

  EDirection mDirection;
  double mGearing;
  double mDragValue = 0.0;
  bool mMouseDown = false;
  bool mHidesPointer = false;
};
} // namespace iplug
