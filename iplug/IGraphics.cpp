/*
 * Sets up the drawing surface and keeps each resize within the delegate's editor limits and a
 * scale band around the initial scale.
 */
#include "IGraphics.h"

#include "IGEditorDelegate.h"

#include <algorithm>
#include <cmath>

namespace iplug
{
// The editor size starts as the logical size times the initial scale, rounded: width 301 at scale
// 1.5 gives 451.5, stored as 452.
IGraphics::IGraphics(IGEditorDelegate& delegate, std::int32_t width, std::int32_t height, std::int32_t fps,
                     float initialScale)
  : mDelegate(delegate)
  , mWidth(width)
  , mHeight(height)
  , mFPS(fps)
  , mInitialScale(initialScale)
  , mDrawScale(initialScale)
  , mEditorWidth(static_cast<std::int32_t>(std::lround(width * initialScale)))
  , mEditorHeight(static_cast<std::int32_t>(std::lround(height * initialScale)))
{
}

void IGraphics::ResizeEditor(std::int32_t width, std::int32_t height, float scale)
{
  const EditorLimits& limits = mDelegate.GetEditorLimits();
  mEditorWidth = std::clamp(width, limits.mMinWidth, limits.mMaxWidth);
  mEditorHeight = std::clamp(height, limits.mMinHeight, limits.mMaxHeight);
  // Each value is clamped on its own: with initial scale 1, a requested scale of 3 becomes 2.
  mDrawScale = std::clamp(scale, 0.5f * mInitialScale, 2.0f * mInitialScale);
}
} // namespace iplug
