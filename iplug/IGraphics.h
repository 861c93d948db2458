#pragma once

#include <atomic>
#include <cstdint>

namespace iplug
{
class IGEditorDelegate;

// The editor's drawing surface: its logical size and draw scale, and the editor
// size the host sees (the logical size times the draw scale, within the limits).
// Lives on the user-interface thread; state loads may resize it from theirs, so
// the sizes are whole atomic values.
class IGraphics
{
public:
  IGraphics(IGEditorDelegate& delegate, std::int32_t width, std::int32_t height, std::int32_t fps, float initialScale);
  virtual ~IGraphics() = default;
  IGraphics(const IGraphics&) = delete;
  IGraphics& operator=(const IGraphics&) = delete;

  std::int32_t Width() const { return mWidth; }
  std::int32_t Height() const { return mHeight; }
  std::int32_t FPS() const { return mFPS; }
  float GetDrawScale() const { return mDrawScale.load(std::memory_order_relaxed); }
  std::int32_t EditorWidth() const { return mEditorWidth.load(std::memory_order_relaxed); }
  std::int32_t EditorHeight() const { return mEditorHeight.load(std::memory_order_relaxed); }

  // Width and height are limited to the delegate's editor limits, the scale to
  // half and twice the initial scale.
  virtual void ResizeEditor(std::int32_t width, std::int32_t height, float scale);

  // A parameter changed elsewhere (host, state): the controls bound to it follow.
  virtual void UpdateParamControls(std::int32_t /*paramIdx*/, double /*normalizedValue*/) {}

  IGEditorDelegate& GetDelegate() const { return mDelegate; }

private:
  IGEditorDelegate& mDelegate;
  std::int32_t mWidth;
  std::int32_t mHeight;
  std::int32_t mFPS;
  float mInitialScale;
  std::atomic<float> mDrawScale;
  std::atomic<std::int32_t> mEditorWidth;
  std::atomic<std::int32_t> mEditorHeight;
};
} // namespace iplug
