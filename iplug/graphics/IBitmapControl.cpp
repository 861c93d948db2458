/*
 * Builds the plain image control with bounds one strip frame in size at (x, y); a rescale reloads
 * the strip through the graphics.
 */
#include "iplug/graphics/IBitmapControl.h"

#include "iplug/graphics/IGraphics.h"

namespace iplug
{
IBitmapControl::IBitmapControl(float x, float y, const IImageStrip& bitmap, int paramIdx)
  : IControl(IRECT::MakeXYWH(x, y, static_cast<float>(bitmap.FW()), static_cast<float>(bitmap.FH())), paramIdx)
  , IBitmapBase(bitmap)
{
}

void IBitmapControl::OnRescale() { ReloadBitmap(*GetUI()); }
} // namespace iplug
