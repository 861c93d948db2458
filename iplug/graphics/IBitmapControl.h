#pragma once

#include "iplug/graphics/IBitmapBase.h"
#include "iplug/graphics/IControl.h"

namespace iplug
{
// An image at a position (a background), optionally showing a parameter's value.
class IBitmapControl : public IControl, public IBitmapBase
{
public:
  IBitmapControl(float x, float y, const IImageStrip& bitmap, int paramIdx = kNoParameter);

  void Draw(IGraphics& g) override { DrawFrame(g, *this); }
  // Images are loaded again for the current screen scale when attached and rescaled.
  void OnInit() override { OnRescale(); }
  void OnRescale() override;
};
} // namespace iplug
