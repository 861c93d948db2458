/*
 * Maps a control's normalised value to one frame of an image strip, cuts that frame out and draws
 * it, and reloads the strip by its resource name.
 */
#include "iplug/graphics/IBitmapBase.h"

#include "iplug/graphics/IControl.h"
#include "iplug/graphics/IGraphics.h"

#include <algorithm>
#include <cmath>

namespace iplug
{
int IBitmapBase::FrameForValue(int nFrames, double value)
{
  // A strip with one frame, or none, always shows frame 1.
  if (nFrames <= 1)
    return 1;
  // Clamped first so that no value outside 0..1 overflows the conversion.
  const double v = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
  // Rounds to the nearest frame. With 5 frames, 0.6 gives 0.6*4+0.5 = 2.9, which truncates to 2,
  // so frame 3 shows.
  return std::clamp(static_cast<int>(v * (nFrames - 1) + 0.5) + 1, 1, nFrames);
}

void IBitmapBase::DrawFrame(IGraphics& g, const IControl& control) const
{
  if (!mBitmap.IsValid())
    return;
  const int frame = FrameForValue(mBitmap.N(), control.GetValue()) - 1;
  // Frames lie side by side or stacked, so the source offset steps by one frame width or one frame
  // height.
  const int srcX = mBitmap.GetFramesAreHorizontal() ? frame * mBitmap.FW() : 0;
  const int srcY = mBitmap.GetFramesAreHorizontal() ? 0 : frame * mBitmap.FH();
  const IRECT dest =
    control.GetRECT().GetCentredInside(static_cast<float>(mBitmap.FW()), static_cast<float>(mBitmap.FH()));
  g.DrawBitmap(mBitmap, dest, srcX, srcY, control.GetOpacity());
}

void IBitmapBase::ReloadBitmap(IGraphics& g)
{
  // A strip without a resource name is left as it is.
  if (!mBitmap.GetResourceName().empty())
    mBitmap = g.LoadBitmapResource(mBitmap.GetResourceName(), mBitmap.N(), mBitmap.GetFramesAreHorizontal(), 0);
}
} // namespace iplug
