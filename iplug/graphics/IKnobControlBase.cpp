#include "iplug/graphics/IKnobControlBase.h"

#include "iplug/IParam.h"
#include "iplug/graphics/IGraphics.h"

#include <algorithm>
#include <cmath>

namespace iplug
{
namespace
{
bool IsStepped(const IParam* param)
{
  return param && (param->Kind() != IParam::kParamKindDouble || (param->GetFlags() & IParam::kParamSnapsToStep));
}

double StepOf(const IParam& param) { return param.Step() > 0.0 ? param.Step() : 1.0; }

// The nearest step of a stepped parameter.
double Snapped(const IParam& param, double normalized)
{
  const double step = StepOf(param);
  return param.ToUnitRange(param.ClampToRange(std::round(param.FromUnitRange(normalized) / step) * step));
}
} // namespace

IKnobControlBase::IKnobControlBase(const IRECT& bounds, int paramIdx, EDirection direction, double gearing)
  : IControl(bounds, paramIdx)
  , mDirection(direction)
  , mGearing(gearing)
{
}

void IKnobControlBase::OnMouseDown(float /*x*/, float /*y*/, const IMouseMod& mod)
{
  mMouseDown = true;
  mDragValue = GetValue();
  // Hidden and held in place, the pointer cannot reach the screen's edge mid-drag;
  // pens and touches are where the user's hand is and stay as they are.
  mHidesPointer = mod.CanHoldPointer();
  if (mHidesPointer)
    GetUI()->HideMouseCursor(true, true);
}

void IKnobControlBase::OnMouseUp(float /*x*/, float /*y*/, const IMouseMod& /*mod*/)
{
  if (mHidesPointer)
    GetUI()->HideMouseCursor(false, false);
  OnCaptureLost();
}

void IKnobControlBase::OnCaptureLost()
{
  mMouseDown = false;
  mHidesPointer = false;
  SetDirty(false);
}

void IKnobControlBase::OnMouseDrag(float /*x*/, float /*y*/, float dX, float dY, const IMouseMod& mod)
{
  const double gearing = mod.S || mod.C ? mGearing * kFineFactor : mGearing;
  // Upwards (negative dY) and rightwards raise the value.
  const double change = mDirection == kVertical ? dY / (mRECT.T - mRECT.B) / gearing : dX / mRECT.W() / gearing;
  mDragValue = std::clamp(mDragValue + change, 0.0, 1.0);
  const IParam* param = GetParam();
  SetValueFromUserInput(IsStepped(param) ? Snapped(*param, mDragValue) : mDragValue);
}

void IKnobControlBase::OnMouseWheel(float /*x*/, float /*y*/, const IMouseMod& mod, int notches)
{
  const IParam* param = GetParam();
  if (IsStepped(param))
  {
    const double step = notches > 0 ? StepOf(*param) : -StepOf(*param);
    SetValueFromUserInput(Snapped(*param, param->ToUnitRange(param->FromUnitRange(GetValue()) + step)));
    return;
  }
  const double perNotch = mod.S || mod.C ? kWheelStep / kFineFactor : kWheelStep;
  SetValueFromUserInput(GetValue() + notches * perNotch);
}

void IKnobControlBase::OnMouseDblClick(float /*x*/, float /*y*/, const IMouseMod& /*mod*/) {}

void IKnobControlBase::SetValueFromDelegate(double normalizedValue)
{
  if (!mMouseDown)
    IControl::SetValueFromDelegate(normalizedValue);
}
} // namespace iplug
