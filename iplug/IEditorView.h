#pragma once

namespace iplug
{
// The open editor as its delegate drives it: the window, the values shown, the
// logical size and draw scale. The graphics implements it; the framework's core
// knows the editor only through it. All of it runs on the user-interface thread,
// except the size and scale, which any thread may read.
class IEditorView
{
public:
  // The draw scale ranges from half to twice the initial scale.
  static constexpr float kMinScaleFactor = 0.5f;
  static constexpr float kMaxScaleFactor = 2.0f;

  virtual ~IEditorView() = default;

  // Opens the window in `parent` and answers its handle, nullptr when it cannot.
  virtual void* OpenWindow(void* parent) = 0;
  virtual void CloseWindow() = 0;

  // A parameter changed elsewhere (host, state): the editor shows the new value.
  virtual void UpdateParamControls(int paramIdx, double normalizedValue) = 0;

  // Takes a logical size and draw scale within the editor's limits; with
  // resizeWindow set and the window open, the host is asked first.
  virtual void ResizeEditor(int width, int height, float scale, bool resizeWindow) = 0;
  // The host gave the window this pixel size: the editor fits it.
  virtual void ResizeToWindow(int windowWidth, int windowHeight) = 0;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual float GetDrawScale() const = 0;
  // The window's pixel size.
  virtual int WindowWidth() const = 0;
  virtual int WindowHeight() const = 0;
};
} // namespace iplug
