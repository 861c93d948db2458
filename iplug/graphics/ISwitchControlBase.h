#pragma once

#include "iplug/graphics/IControl.h"

namespace iplug
{
// A switch: each left press steps to the next of its states, after the last back
// to the first. Double-clicks count as presses.
class ISwitchControlBase : public IControl
{
public:
  ISwitchControlBase(const IRECT& bounds, int paramIdx, int nStates);

  void OnMouseDown(float x, float y, const IMouseMod& mod) override;
  void OnMouseUp(float x, float y, const IMouseMod& mod) override;
  void OnCaptureLost() override;

  bool IsPressed() const { return mMouseDown; }

private:
  int mNStates;
  bool mMouseDown = false;
};
} // namespace iplug
