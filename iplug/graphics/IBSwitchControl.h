#pragma once

#include "iplug/graphics/IBitmapBase.h"
#include "iplug/graphics/ISwitchControlBase.h"

namespace iplug
{
// A switch drawn as one frame per state of a filmstrip; bounds are one frame at (x, y).
class IBSwitchControl : public ISwitchControlBase, public IBitmapBase
{
public:
  IBSwitchControl(float x, float y, const IImageStrip& bitmap, int paramIdx);

  void Draw(IGraphics& g) override { DrawFrame(g, *this); }
  // Images are loaded again for the current screen scale when attached and rescaled.
  void OnInit() override { OnRescale(); }
  void OnRescale() override;
};
} // namespace iplug
