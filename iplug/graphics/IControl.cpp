/*
 * Gives every control its base behaviour. Values from the host only mark the control for redraw.
 * User changes go through SetDirty(true), which clamps the value, sends it to the delegate and
 * runs the edit handler. SetAttachment binds the delegate and graphics the rest relies on.
 */
#include "iplug/graphics/IControl.h"

#include "iplug/IGEditorDelegate.h"
#include "iplug/graphics/IGraphics.h"

#include <algorithm>
#include <cmath>

namespace iplug
{
IControl::IControl(const IRECT& bounds, int paramIdx)
  : mRECT(bounds)
  , mParamIdx(paramIdx)
{
}

void IControl::OnMouseOver(float /*x*/, float /*y*/, const IMouseMod& /*mod*/) { mMouseIsOver = true; }

void IControl::OnMouseOut() { mMouseIsOver = false; }

void IControl::SetValueFromDelegate(double normalizedValue)
{
  // Non-finite or unchanged values are dropped, so host updates cause no needless redraws.
  if (!std::isfinite(normalizedValue) || normalizedValue == mValue)
    return;
  mValue = normalizedValue;
  SetDirty(false);
}

void IControl::SetValueFromUserInput(double normalizedValue)
{
  if (!std::isfinite(normalizedValue))
    return;
  mValue = normalizedValue;
  SetDirty(true);
}

void IControl::SetDirty(bool triggerAction)
{
  mDirty = true;
  if (!triggerAction)
    return;
  // A control without a parameter or a delegate only runs its handler.
  if (mParamIdx > kNoParameter && mDelegate)
  {
    // Clamped to 0..1 before it reaches the parameter, and the stored value keeps the clamped
    // result.
    mValue = std::clamp(mValue, 0.0, 1.0);
    mDelegate->ApplyEditorParamValue(mParamIdx, mValue);
  }
  if (mEditHandler)
    mEditHandler(this);
}

const IParam* IControl::GetParam() const { return mDelegate ? mDelegate->ParamAt(mParamIdx) : nullptr; }

void IControl::SetRECT(const IRECT& bounds)
{
  // The old drawn area is invalidated before the move, so it gets repainted.
  if (mGraphics)
    mGraphics->InvalidateRegion(GetDrawnRECT());
  mRECT = bounds;
  mDirty = true;
}

void IControl::Hide(bool hide)
{
  mHidden = hide;
  SetDirty(false);
}

void IControl::SetAttachment(IGEditorDelegate& delegate, IGraphics& graphics, int tag, const char* group)
{
  mDelegate = &delegate;
  mGraphics = &graphics;
  mTag = tag;
  mGroup = group ? group : "";
}
} // namespace iplug
