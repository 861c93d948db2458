/*
 * Builds a filmstrip knob: its bounds take their size from one strip frame, and the direction and
 * gearing go to the knob base.
 */
#include "iplug/graphics/IBKnobControl.h"

#include "iplug/graphics/IGraphics.h"

namespace iplug
{
IBKnobControl::IBKnobControl(float x, float y, const IImageStrip& bitmap, int paramIdx, EDirection direction,
                             double gearing)
  : IKnobControlBase(IRECT::MakeXYWH(x, y, static_cast<float>(bitmap.FW()), static_cast<float>(bitmap.FH())), paramIdx,
                     direction, gearing)
  , IBitmapBase(bitmap)
{
}

// Dereferences the graphics, so it may run only once the control is attached, as it is from
// OnInit.
void IBKnobControl::OnRescale() { ReloadBitmap(*GetUI()); }
} // namespace iplug
