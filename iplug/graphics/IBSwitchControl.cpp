/*
 * Builds a filmstrip switch with bounds one frame in size. The strip's frame count becomes the
 * switch base's number of states.
 */
#include "iplug/graphics/IBSwitchControl.h"

#include "iplug/graphics/IGraphics.h"

namespace iplug
{
IBSwitchControl::IBSwitchControl(float x, float y, const IImageStrip& bitmap, int paramIdx)
  : ISwitchControlBase(IRECT::MakeXYWH(x, y, static_cast<float>(bitmap.FW()), static_cast<float>(bitmap.FH())),
                       paramIdx, bitmap.N())
  , IBitmapBase(bitmap)
{
}

// Needs the graphics, so it may run only once the control is attached.
void IBSwitchControl::OnRescale() { ReloadBitmap(*GetUI()); }
} // namespace iplug
