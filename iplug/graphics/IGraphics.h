#pragma once

#include "iplug/IEditorView.h"
#include "iplug/WindowSize.h"
#include "iplug/graphics/IGraphicsStructs.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace iplug
{
class IBubbleControl;
class ICornerResizerControl;
class IControl;
class IGEditorDelegate;
class IHostView;

// The editor's drawing surface: its logical size, draw scale and screen scale,
// the controls and their draw order, the corner resizer and value bubbles kept
// apart from them, dirty regions, pointer dispatch and the image and font lookup.
//
// Everything runs on the user-interface thread, except that the logical size and
// draw scale are whole atomic values so that a state save may read them from its
// own thread.
//
// Derived classes provide two layers: the drawing back end (the primitives, in
// logical coordinates; the back end's frame transform applies draw scale times
// screen scale) and the platform (window, cursor, capture, module resources).
class IGraphics : public IEditorView
{
public:
  // Milliseconds on a monotonic clock; the bubble's timing reads it.
  using Clock = std::function<double()>;
  // Fills the graphics with controls.
  using Layout = std::function<void(IGraphics*)>;

  IGraphics(IGEditorDelegate& delegate, int width, int height, int fps, float scale);
  ~IGraphics() override;
  IGraphics(const IGraphics&) = delete;
  IGraphics& operator=(const IGraphics&) = delete;

  // ---- Drawing back end ----
  // Frame set-up (viewport = WindowWidth() x WindowHeight() pixels, transform =
  // GetDrawScale() * GetScreenScale()) and presentation.
  virtual void BeginFrame() = 0;
  virtual void EndFrame() = 0;
  // Limits the following drawing to `region` (logical); called after BeginFrame.
  virtual void PrepareRegion(const IRECT& region) = 0;
  // Draws the section of `bitmap` starting at logical offset (srcX, srcY) into dest.
  virtual void DrawBitmap(const IImageStrip& bitmap, const IRECT& dest, int srcX, int srcY, float opacity) = 0;
  virtual void FillTriangle(const IColor& color, float x1, float y1, float x2, float y2, float x3, float y3) = 0;
  virtual void FillRoundRect(const IColor& color, const IRECT& bounds, float cornerRadius, float opacity) = 0;
  virtual void DrawRoundRect(const IColor& color, const IRECT& bounds, float cornerRadius, float thickness,
                             float opacity) = 0;
  virtual void DrawText(const IText& text, const char* str, const IRECT& bounds, float opacity) = 0;
  // Sets `bounds` to the text's logical size: (0, 0, width, height).
  virtual void MeasureText(const IText& text, const char* str, IRECT& bounds) const = 0;
  // Decodes an image found at `scale`; nullptr when it cannot be decoded. The
  // graphics owns the result and caches it by name and target scale.
  virtual APIBitmap* LoadAPIBitmap(const std::string& name, const unsigned char* data, std::size_t size, int scale) = 0;
  // Registers a font under `fontID`; the back end keeps its own copy of the data.
  virtual bool LoadAPIFont(const std::string& fontID, const unsigned char* data, std::size_t size) = 0;
  // Frees the back end's images and fonts while its context still exists. Overrides
  // must call IGraphics::ReleaseBackEnd(), which forgets the cached images.
  virtual void ReleaseBackEnd();

  // ---- Platform ----
  // Opens the window in `parent` and answers its handle. After creating the drawing
  // context it calls RunLayout().
  void* OpenWindow(void* parent) override = 0;
  void CloseWindow() override = 0;
  virtual bool WindowIsOpen() const = 0;
  // Sizes the window to WindowWidth() x WindowHeight() (nothing while it is closed).
  virtual void PlatformResize() = 0;
  virtual void PlatformHideMouseCursor(bool hide, bool lock) = 0;
  virtual void PlatformSetMouseCursor(ECursor cursor) = 0;
  virtual void PlatformReleaseMouseCapture() = 0;
  virtual bool HasMultiTouchInput() const = 0;
  // The module's embedded resource of that type ("PNG", "TTF") whose name, without
  // its first and last character, equals fileName ignoring case.
  virtual bool FindModuleResource(const std::string& fileName, const std::string& type,
                                  std::vector<unsigned char>& bytes) = 0;
  // The bundle's Resources folder for files not embedded; "" for none. Never the
  // current directory.
  virtual std::string ResourceFolder() const = 0;
  // Asks the host for this window size in pixels and answers the size it gives the
  // window; the delegate's answer by default.
  virtual WindowSize RequestHostResize(int windowWidth, int windowHeight);

  // ---- Events from the platform, in logical coordinates ----
  void OnMouseDown(float x, float y, const IMouseMod& mod);
  void OnMouseUp(float x, float y, const IMouseMod& mod);
  void OnMouseDrag(float x, float y, float dX, float dY, const IMouseMod& mod);
  void OnMouseDblClick(float x, float y, const IMouseMod& mod);
  // notches = WheelNotches(raw delta).
  void OnMouseWheel(float x, float y, const IMouseMod& mod, int notches);
  void OnMouseOver(float x, float y, const IMouseMod& mod);
  void OnMouseOut();
  // A redraw tick: advances animations and collects the dirty region.
  void OnTick();
  // The region collected by OnTick that needs repainting, if any.
  bool IsDirty(IRECT& region) const;
  // Paints the collected region (the platform calls it within its paint) and
  // forgets it.
  void Draw();
  // Paints `region` whatever is dirty (an exposed window area).
  void Draw(const IRECT& region);

  // ---- Layout and controls ----
  // The layout RunLayout runs; none by default.
  void SetLayout(Layout layout) { mLayout = std::move(layout); }
  // Runs the layout and marks everything for redraw; the platform calls it once
  // the drawing context exists.
  void RunLayout();
  IControl* AddControl(IControl* control, int tag = -1, const char* group = "");
  // Loads `fileName` as one frame and inserts a bitmap control at the front.
  IControl* AddBackground(const char* fileName);
  // Refused (answers false, deletes nothing of the first) when a resizer exists.
  bool AddCornerResizer(EResizeMode mode, bool layoutOnResize, const IColor& color, const IColor& mouseOverColor,
                        const IColor& dragColor, float size);
  void AddValueBubble(const IFontStyle& style = IFontStyle());
  int NControls() const { return static_cast<int>(mControls.size()); }
  IControl* GetControl(int index) const;
  ICornerResizerControl* GetCornerResizer() const { return mCornerResizer.get(); }
  IBubbleControl* GetBubbleControl(int index = 0) const;
  int NBubbleControls() const { return static_cast<int>(mBubbleControls.size()); }
  void SetMouseOverTracking(bool enable) { mMouseOverTracking = enable; }
  bool MouseOverTracking() const { return mMouseOverTracking; }
  void SetMultiTouch(bool enable) { mMultiTouch = enable; }
  bool MultiTouchEnabled() const { return mMultiTouch; }

  // A parameter changed elsewhere (host, state): every control bound to it follows,
  // except one the pointer holds.
  void UpdateParamControls(int paramIdx, double normalizedValue) final;
  void SetAllControlsDirty();
  // Adds an area to the next dirty region (a control moved away from it).
  void InvalidateRegion(const IRECT& region) { mPendingRegion = mPendingRegion.Union(region); }

  // Shows `str` in a value bubble anchored at (x, y) for `caller`; placement as
  // the bubble gives it.
  void ShowValueBubble(IControl* caller, float x, float y, const char* str, EDirection direction,
                       const IRECT& minimumContentBounds);

  // ---- Size and scale ----
  int Width() const final { return mWidth.load(std::memory_order_relaxed); }
  int Height() const final { return mHeight.load(std::memory_order_relaxed); }
  IRECT GetBounds() const { return {0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height())}; }
  // The logical bounds the editor was made with, whatever size it was given since.
  IRECT GetInitialBounds() const
  {
    return {0.0f, 0.0f, static_cast<float>(mInitialWidth), static_cast<float>(mInitialHeight)};
  }
  int FPS() const { return mFPS; }
  float GetDrawScale() const final { return mDrawScale.load(std::memory_order_relaxed); }
  float GetScreenScale() const { return mScreenScale; }
  float GetTotalScale() const { return GetDrawScale() * GetScreenScale(); }
  // The window's pixel size: int(width x draw scale) x screen scale, truncated.
  int WindowWidth() const final;
  int WindowHeight() const final;
  // Follows the monitor's scale (DPI / 96): the host is asked for the window's new
  // size, images are reloaded.
  void SetScreenScale(float scale);
  // Width and height are clamped into the delegate's editor limits, the scale to
  // half and twice the initial scale. With resizeWindow set and the window open,
  // the host is asked for the new window size first and nothing changes until it
  // answers: the size it gives is taken, as ResizeToWindow takes it, so a host that
  // refuses leaves the editor as it was.
  void ResizeEditor(int width, int height, float scale, bool resizeWindow = true) final;
  // The window has this pixel size from the host: the logical size stays and the
  // draw scale becomes the larger of those at which the width or the height fills
  // it and the window fits, within the scale's limits (beyond them the editor
  // stays at the nearest limit, drawn from the top-left corner). The window
  // follows; the host is not asked.
  void ResizeToWindow(int windowWidth, int windowHeight) final;

  // ---- Pointer state ----
  // Releases every captured pointer and shows a hidden cursor again.
  void ReleaseMouseCapture();
  void HideMouseCursor(bool hide, bool lock);
  bool MouseCursorIsHidden() const { return mCursorHidden; }
  // Answers the cursor that was set before.
  ECursor SetMouseCursor(ECursor cursor);
  ECursor GetMouseCursor() const { return mCursor; }
  // Whether any pointer holds `control`, and how many.
  bool ControlIsCaptured(const IControl* control) const { return NPointersHolding(control) > 0; }
  int NPointersHolding(const IControl* control) const;
  // The pointers holding `control`.
  std::vector<ITouchID> PointersHolding(const IControl* control) const;
  // Whether any pointer is held (a control or a resize gesture); the platform
  // follows a monitor scale change only when none is.
  bool PointerIsCaptured() const { return !mCapturedMap.empty() || mResizingInProgress; }
  bool ResizingInProgress() const { return mResizingInProgress; }
  void StartResizeGesture() { mResizingInProgress = true; }

  // ---- Resources ----
  // Target scale 0: the screen scale rounded up.
  IImageStrip LoadBitmapResource(const std::string& name, int nStates = 1, bool framesAreHorizontal = false,
                                 int targetScale = 0);
  bool LoadFontResource(const std::string& fontID, const std::string& fileName);
  // Tries the scales in the lookup order from targetScale; answers the bytes and
  // the scale they were found at.
  bool FindScaledResource(const std::string& name, const std::string& type, int targetScale, int& foundScale,
                          std::vector<unsigned char>& bytes);
  // The scales FindScaledResource tries, in order (1: 1 3 2; 2: 2 3 1; 3: 3 2 1).
  static std::vector<int> ResourceScaleOrder(int targetScale);
  // Whether a module resource's stored name (the file name in double quotes)
  // names `fileName`: the stored name without its first and last character equals
  // it, ignoring case.
  static bool ResourceNameMatches(const std::string& storedName, const std::string& fileName);
  // "KNOB.png" at scale 2 is "KNOB@2x.png"; at scale 1 the name itself.
  static std::string ScaledResourceName(const std::string& name, int scale);

  IGEditorDelegate& GetDelegate() const { return mDelegate; }
  // The host's side of the view, offered every press on a parameter's control
  // first; none (nullptr) by default. The caller keeps it alive while installed.
  void SetHostView(IHostView* hostView) { mHostView = hostView; }
  IHostView* GetHostView() const { return mHostView; }
  void SetClock(Clock clock) { mClock = std::move(clock); }
  double NowMs() const { return mClock(); }

private:
  IControl* ControlAt(float x, float y) const;
  // The resizer takes the pointer before any control beneath it.
  bool ResizerIsHit(float x, float y) const;
  IControl* CapturedControl(ITouchID touchID) const;
  void OnDragResize(float x, float y);
  void EndResizeGesture();
  void DrawControls(const IRECT& region);
  void RescaleControls();
  // The window's pixel size for a logical size and draw scale at the screen scale.
  WindowSize WindowSizeFor(int width, int height, float scale) const;
  // Asks the host for the open window to take `asked`; when the host gives another
  // size, the editor fits that one instead and the answer is false.
  bool HostGrants(WindowSize asked);
  // Takes a size and scale within the limits: the pointer is released, the resizer
  // and the controls follow, the window too when resizeWindow is set.
  void ApplySize(int width, int height, float scale, bool resizeWindow);
  bool FindResource(const std::string& fileName, const std::string& type, std::vector<unsigned char>& bytes);

  IGEditorDelegate& mDelegate;
  IHostView* mHostView = nullptr;
  int mInitialWidth;
  int mInitialHeight;
  std::atomic<int> mWidth;
  std::atomic<int> mHeight;
  int mFPS;
  float mInitialScale;
  std::atomic<float> mDrawScale;
  float mScreenScale = 1.0f;

  std::vector<std::unique_ptr<IControl>> mControls;
  std::unique_ptr<ICornerResizerControl> mCornerResizer;
  std::vector<std::unique_ptr<IBubbleControl>> mBubbleControls;
  std::size_t mNextBubble = 0;

  std::map<ITouchID, IControl*> mCapturedMap;
  IControl* mMouseOver = nullptr;
  bool mMouseOverTracking = false;
  bool mMultiTouch = false;
  bool mCursorHidden = false;
  ECursor mCursor = ECursor::ARROW;
  bool mResizingInProgress = false;

  IRECT mPendingRegion;
  IRECT mDirtyRegion;

  std::map<std::pair<std::string, int>, std::unique_ptr<APIBitmap>> mImageCache;
  Clock mClock;
  Layout mLayout;
};
} // namespace iplug
