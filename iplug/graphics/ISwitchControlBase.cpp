#include "iplug/graphics/ISwitchControlBase.h"

namespace iplug
{
ISwitchControlBase::ISwitchControlBase(const IRECT& bounds, int paramIdx, int nStates)
  : IControl(bounds, paramIdx)
  , mNStates(nStates)
{
  SetMouseDblAsSingleClick(true);
}

void ISwitchControlBase::OnMouseDown(float /*x*/, float /*y*/, const IMouseMod& mod)
{
  if (mod.R)
    return;
  mMouseDown = true;
  const double step = mNStates > 1 ? 1.0 / (mNStates - 1) : 1.0;
  double value = GetValue() + step;
  // The tolerance keeps the last state reachable despite rounding of the steps.
  if (value > 1.001)
    value = 0.0;
  SetValueFromUserInput(value);
}

void ISwitchControlBase::OnMouseUp(float /*x*/, float /*y*/, const IMouseMod& /*mod*/) { OnCaptureLost(); }

void ISwitchControlBase::OnCaptureLost()
{
  mMouseDown = false;
  SetDirty(false);
}
} // namespace iplug
