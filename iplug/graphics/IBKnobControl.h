#pragma once

#include "iplug/graphics/IBitmapBase.h"
#include "iplug/graphics/IKnobControlBase.h"

namespace iplug
{
// A knob drawn as one frame of a filmstrip; its bounds are one frame at (x, y).
class IBKnobControl : public IKnobControlBase, public IBitmapBase
{
public:
  IBKnobControl(float x, float y, const IImageStrip& bitmap, int paramIdx, EDirection direction = kVertical,
                double gearing = 4.0);

  void Draw(IGraphics& g) override { DrawFrame(g, *this); }
  // Images are loaded again for the current screen scale when attached and rescaled.
  void OnInit() override { OnRescale(); }
  void OnRescale() override;
};
} // namespace iplug
