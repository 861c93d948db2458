#pragma once

#include "iplug/graphics/IGraphicsStructs.h"

namespace iplug
{
class IControl;
class IGraphics;

// The image part of the bitmap controls: a strip of frames, one of which shows the
// control's value.
class IBitmapBase
{
public:
  explicit IBitmapBase(IImageStrip bitmap)
    : mBitmap(std::move(bitmap))
  {
  }

  // The frame, counted from 1, that shows `value` among `nFrames`.
  static int FrameForValue(int nFrames, double value);
  // Draws the frame for the control's value centred in its bounds, with its opacity.
  void DrawFrame(IGraphics& g, const IControl& control) const;
  // Loads the same image again for the current screen scale.
  void ReloadBitmap(IGraphics& g);
  const IImageStrip& GetBitmap() const { return mBitmap; }

protected:
  IImageStrip mBitmap;
};
} // namespace iplug
