#include "iplug/graphics/PlatformGraphics.h"
#include "iplug/graphics/linux/IGraphicsLinux.h"

namespace iplug
{
// The images and font are the module's own embedded resources.
IGraphics* MakePlatformGraphics(IGEditorDelegate& delegate, int width, int height, int fps, float scale)
{
  return new IGraphicsLinux(delegate, width, height, fps, scale);
}
} // namespace iplug
