/*
 * Creates the Windows graphics for an editor with the given size, frame rate and scale, and stores
 * the global module handle in it.
 */
#include "iplug/ModuleHandle.h"
#include "iplug/graphics/PlatformGraphics.h"
#include "iplug/graphics/win/IGraphicsWin.h"

namespace iplug
{
IGraphics* MakePlatformGraphics(IGEditorDelegate& delegate, int width, int height, int fps, float scale)
{
  auto* graphics = new IGraphicsWin(delegate, width, height, fps, scale);
  graphics->mModuleHandle = gModuleHandle;
  return graphics;
}
} // namespace iplug
