/*
 * Implements the editor surface: pointer events from the platform go first to the corner resizer,
 * then to the topmost visible control hit. A per-touch capture map makes each pointer's drags and
 * release reach the control it pressed, and makes every parameter edit begun also end. Redraw runs
 * in two phases: OnTick folds pending invalidations and dirty controls into mDirtyRegion, and Draw
 * paints that region through the back end's frame hooks. Size changes pass through ResizeEditor or
 * ResizeToWindow, are negotiated with the host in HostGrants and are committed only in ApplySize.
 * Images are looked up by scaled name over a scale order and cached by name and target scale.
 */
#include "iplug/graphics/IGraphics.h"

#include "iplug/IGEditorDelegate.h"
#include "iplug/graphics/IBitmapControl.h"
#include "iplug/graphics/IBubbleControl.h"
#include "iplug/graphics/ICornerResizerControl.h"
#include "iplug/graphics/IHostView.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace iplug
{
namespace
{
// Default clock; a steady clock never jumps when the wall time is changed, so bubble timing stays
// monotonic.
double SteadyClockMs()
{
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// "KNOB.png" -> "PNG": the resource type is the extension in capitals.
std::string ResourceType(const std::string& name)
{
  // With no dot the type is empty; only the part after the last dot counts, so "a.tar.gz" gives
  // "GZ".
  const std::size_t dot = name.find_last_of('.');
  std::string type = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  // The lambda takes unsigned char because std::toupper is undefined for negative char values.
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return type;
}

bool ReadFile(const std::filesystem::path& path, std::vector<unsigned char>& bytes)
{
  // Reads the whole file in binary; an unopenable path answers false and leaves bytes untouched.
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // Reading to the end sets eof and fail, which are expected here; only badbit reports a read
  // error.
  return !file.bad();
}
} // namespace

// The current size starts at the initial size; the screen scale starts at 1 from its member
// initializer.
IGraphics::IGraphics(IGEditorDelegate& delegate, int width, int height, int fps, float scale)
  : mDelegate(delegate)
  , mInitialWidth(width)
  , mInitialHeight(height)
  , mWidth(width)
  , mHeight(height)
  , mFPS(fps)
  , mInitialScale(scale)
  , mDrawScale(scale)
  , mClock(SteadyClockMs)
{
}

IGraphics::~IGraphics() = default;

// Destroys the cached APIBitmaps (the cache owns them through unique_ptr) while the derived back
// end still exists.
void IGraphics::ReleaseBackEnd() { mImageCache.clear(); }

WindowSize IGraphics::RequestHostResize(int windowWidth, int windowHeight)
{
  return mDelegate.EditorResizeFromUI(windowWidth, windowHeight);
}

// ---- Controls ----

void IGraphics::RunLayout()
{
  // The layout is optional; the whole surface is marked dirty either way.
  if (mLayout)
    mLayout(this);
  SetAllControlsDirty();
}

// Takes ownership. Appended last, so it draws over earlier controls and ControlAt finds it first.
// OnInit runs before the control is in the list, OnAttached after.
IControl* IGraphics::AddControl(IControl* control, int tag, const char* group)
{
  if (!control)
    return nullptr;
  control->SetAttachment(mDelegate, *this, tag, group);
  control->OnInit();
  mControls.emplace_back(control);
  control->OnAttached();
  return control;
}

IControl* IGraphics::AddBackground(const char* fileName)
{
  // When the image is not found, LoadBitmapResource answers an empty strip and the control is
  // still added.
  auto* background = new IBitmapControl(0.0f, 0.0f, LoadBitmapResource(fileName, 1, false, 0));
  background->SetAttachment(mDelegate, *this, kNoTag, "");
  background->OnInit();
  // Inserted at the front: drawn first, under everything, and hit-tested last.
  mControls.emplace(mControls.begin(), background);
  background->OnAttached();
  return background;
}

bool IGraphics::AddCornerResizer(EResizeMode mode, bool /*layoutOnResize*/, const IColor& color,
                                 const IColor& mouseOverColor, const IColor& dragColor, float size)
{
  // Re-layout on resize is not supported: the layout runs once per opening.
  if (mCornerResizer)
    return false;
  // The resizer is not in mControls; it is dispatched, drawn and rescaled separately. It is placed
  // at the current bounds but restores and scales the initial ones.
  mCornerResizer = std::make_unique<ICornerResizerControl>(GetBounds(), GetInitialBounds(), size, color, mouseOverColor,
                                                           dragColor, mode);
  mCornerResizer->SetAttachment(mDelegate, *this, kNoTag, "");
  mCornerResizer->OnInit();
  mCornerResizer->OnAttached();
  return true;
}

void IGraphics::AddValueBubble(const IFontStyle& style)
{
  // Bubbles are owned apart from the controls and drawn after them. OnAttached runs once the
  // bubble is stored, through back().
  auto bubble = std::make_unique<IBubbleControl>(style);
  bubble->SetAttachment(mDelegate, *this, kNoTag, "");
  bubble->OnInit();
  mBubbleControls.push_back(std::move(bubble));
  mBubbleControls.back()->OnAttached();
}

IControl* IGraphics::GetControl(int index) const
{
  // Any out-of-range index, negative included, answers nullptr.
  return index >= 0 && index < NControls() ? mControls[static_cast<std::size_t>(index)].get() : nullptr;
}

IBubbleControl* IGraphics::GetBubbleControl(int index) const
{
  return index >= 0 && index < NBubbleControls() ? mBubbleControls[static_cast<std::size_t>(index)].get() : nullptr;
}

void IGraphics::UpdateParamControls(int paramIdx, double normalizedValue)
{
  for (const auto& control : mControls)
    if (control->GetParamIdx() == paramIdx)
      control->SetValueFromDelegate(normalizedValue);
}

// The area goes to the pending region and is painted only after the next OnTick collects it.
void IGraphics::SetAllControlsDirty() { InvalidateRegion(GetBounds()); }

void IGraphics::ShowValueBubble(IControl* caller, float x, float y, const char* str, EDirection direction,
                                const IRECT& minimumContentBounds)
{
  if (mBubbleControls.empty() || !caller)
    return;
  if (!mMultiTouch)
  {
    // Without multi-touch, the first bubble serves every caller, with touch ID 0.
    mBubbleControls.front()->ShowBubble(caller, x, y, str, direction, minimumContentBounds, 0);
    return;
  }
  // With several pointers each holding its own control, a bubble belongs to one
  // pointer; a change without exactly one pointer holding the caller shows none.
  const std::vector<ITouchID> holders = PointersHolding(caller);
  if (holders.size() != 1)
    return;
  const ITouchID touchID = holders.front();
  IBubbleControl* bubble = nullptr;
  // A bubble already visible for this pointer is reused; if several match, the last one wins.
  for (const auto& candidate : mBubbleControls)
    if (candidate->GetState() != IBubbleControl::EState::Hidden && candidate->GetTouchID() == touchID)
      bubble = candidate.get();
  if (!bubble)
  {
    // Otherwise the bubbles are taken in turn: with 3 bubbles and mNextBubble 2, bubble 2 is used
    // and the next pick is bubble 0.
    bubble = mBubbleControls[mNextBubble % mBubbleControls.size()].get();
    mNextBubble = (mNextBubble + 1) % mBubbleControls.size();
  }
  bubble->ShowBubble(caller, x, y, str, direction, minimumContentBounds, touchID);
}

// ---- Pointer dispatch ----

IControl* IGraphics::ControlAt(float x, float y) const
{
  // Walks from the last added control to the first, so the control drawn on top takes the hit.
  for (auto it = mControls.rbegin(); it != mControls.rend(); ++it)
    if (!(*it)->IsHidden() && (*it)->IsHit(x, y))
      return it->get();
  return nullptr;
}

bool IGraphics::ResizerIsHit(float x, float y) const { return mCornerResizer && mCornerResizer->IsHit(x, y); }

IControl* IGraphics::CapturedControl(ITouchID touchID) const
{
  const auto found = mCapturedMap.find(touchID);
  return found == mCapturedMap.end() ? nullptr : found->second;
}

void IGraphics::OnMouseDown(float x, float y, const IMouseMod& mod)
{
  // The resizer is tested before any control, so a control beneath it never sees the press.
  if (ResizerIsHit(x, y))
  {
    mCornerResizer->OnMouseDown(x, y, mod);
    return;
  }
  // A press whose release never came (the window lost the pointer) ends first, so
  // that every edit gesture begun is ended.
  if (CapturedControl(mod.touchID))
    OnMouseUp(x, y, mod);
  IControl* control = ControlAt(x, y);
  if (!control)
    return;
  const int paramIdx = control->GetParamIdx();
  // When the host view takes the press, every pointer's capture is released, not only this one.
  if (paramIdx > kNoParameter && mHostView && mHostView->HostTakesParamPress(paramIdx, mod))
  {
    ReleaseMouseCapture();
    return;
  }
  if (mod.R && paramIdx > kNoParameter)
  {
    ReleaseMouseCapture();
    // The host places its menu in view coordinates, which are window pixels.
    mDelegate.PopupHostContextMenuForParam(paramIdx, x * GetTotalScale(), y * GetTotalScale());
    return;
  }
  // Capture is recorded and the edit begun before the control's handler runs, so the control
  // already sees itself held.
  mCapturedMap[mod.touchID] = control;
  if (paramIdx > kNoParameter)
    mDelegate.BeginParamEdit(paramIdx);
  control->OnMouseDown(x, y, mod);
}

void IGraphics::OnMouseUp(float x, float y, const IMouseMod& mod)
{
  // During a resize gesture, any release ends it, whatever its touch ID; captured controls get
  // nothing.
  if (mResizingInProgress)
  {
    EndResizeGesture();
    return;
  }
  IControl* control = CapturedControl(mod.touchID);
  if (!control)
    return;
  // Erased before the control's handler, so ControlIsCaptured is already false inside it; the edit
  // ends after the handler.
  mCapturedMap.erase(mod.touchID);
  control->OnMouseUp(x, y, mod);
  if (control->GetParamIdx() > kNoParameter)
    mDelegate.EndParamEdit(control->GetParamIdx());
}

void IGraphics::OnMouseDrag(float x, float y, float dX, float dY, const IMouseMod& mod)
{
  if (mResizingInProgress)
  {
    // The drag resizes only while at most one control pointer is held; with two or more held,
    // resize drags are dropped.
    if (mCapturedMap.size() <= 1)
      OnDragResize(x, y);
    return;
  }
  // Drags from pointers that hold no control are dropped.
  if (IControl* control = CapturedControl(mod.touchID))
    control->OnMouseDrag(x, y, dX, dY, mod);
}

void IGraphics::OnMouseDblClick(float x, float y, const IMouseMod& mod)
{
  if (ResizerIsHit(x, y))
  {
    mCornerResizer->OnMouseDblClick(x, y, mod);
    return;
  }
  IControl* control = ControlAt(x, y);
  if (!control)
    return;
  // Such controls get a fresh press, with capture and edit begin, as for a single click.
  if (control->GetMouseDblAsSingleClick())
  {
    OnMouseDown(x, y, mod);
    return;
  }
  control->OnMouseDblClick(x, y, mod);
  // A double-click does not start a drag, so any pointer still held is let go.
  ReleaseMouseCapture();
}

void IGraphics::OnMouseWheel(float x, float y, const IMouseMod& mod, int notches)
{
  // Zero notches are ignored, and the resizer absorbs the wheel over itself without handling it.
  if (notches == 0 || (ResizerIsHit(x, y)))
    return;
  if (IControl* control = ControlAt(x, y))
    control->OnMouseWheel(x, y, mod, notches);
}

void IGraphics::OnMouseOver(float x, float y, const IMouseMod& mod)
{
  // The resizer follows the pointer whether tracking is on or not.
  IControl* over = nullptr;
  if (ResizerIsHit(x, y))
    over = mCornerResizer.get();
  else if (mMouseOverTracking)
    over = ControlAt(x, y);
  // The previous control gets OnMouseOut before the new one gets OnMouseOver. With tracking off,
  // leaving the resizer sets `over` to null and sends it OnMouseOut.
  if (over != mMouseOver)
  {
    if (mMouseOver)
      mMouseOver->OnMouseOut();
    mMouseOver = over;
  }
  if (over)
    over->OnMouseOver(x, y, mod);
}

void IGraphics::OnMouseOut()
{
  if (mMouseOver)
    mMouseOver->OnMouseOut();
  mMouseOver = nullptr;
}

void IGraphics::OnDragResize(float x, float y)
{
  if (mCornerResizer)
    mCornerResizer->OnDragResize(x, y);
}

void IGraphics::EndResizeGesture()
{
  // The flag is cleared before the resizer's release, which gets dummy coordinates; the controls
  // are then rescaled to the new size.
  mResizingInProgress = false;
  if (mCornerResizer)
    mCornerResizer->OnMouseUp(0.0f, 0.0f, IMouseMod());
  RescaleControls();
}

void IGraphics::ReleaseMouseCapture()
{
  // Controls let go as on a release, so that no edit gesture stays open.
  const auto captured = std::move(mCapturedMap);
  mCapturedMap.clear();
  for (const auto& [touchID, control] : captured)
  {
    control->OnCaptureLost();
    if (control->GetParamIdx() > kNoParameter)
      mDelegate.EndParamEdit(control->GetParamIdx());
  }
  if (mCursorHidden)
    HideMouseCursor(false, false);
  PlatformReleaseMouseCapture();
}

void IGraphics::HideMouseCursor(bool hide, bool lock)
{
  // Repeated calls with the same state do nothing, so the platform is called only on a change.
  if (hide == mCursorHidden)
    return;
  mCursorHidden = hide;
  PlatformHideMouseCursor(hide, lock);
}

ECursor IGraphics::SetMouseCursor(ECursor cursor)
{
  const ECursor previous = mCursor;
  mCursor = cursor;
  // The platform is called even when the cursor is unchanged.
  PlatformSetMouseCursor(cursor);
  return previous;
}

int IGraphics::NPointersHolding(const IControl* control) const
{
  return static_cast<int>(std::count_if(mCapturedMap.begin(), mCapturedMap.end(),
                                        [control](const auto& entry) { return entry.second == control; }));
}

std::vector<ITouchID> IGraphics::PointersHolding(const IControl* control) const
{
  std::vector<ITouchID> holders;
  for (const auto& [touchID, holder] : mCapturedMap)
    if (holder == control)
      holders.push_back(touchID);
  return holders;
}

// ---- Redraw ----

void IGraphics::OnTick()
{
  // Order: delegate tick, bubble animation at the current clock time, then collection, so bubbles
  // moved by Animate are included this tick.
  mDelegate.OnEditorTick();
  const double now = NowMs();
  for (const auto& bubble : mBubbleControls)
    bubble->Animate(now);

  // Starts from the pending invalidations and resets them, so each is collected once.
  IRECT region = mPendingRegion;
  mPendingRegion = IRECT();
  auto collect = [&region](IControl& control)
  {
    if (control.IsDirty())
    {
      // The drawn rectangle is used, not the hit bounds, and the flag is cleared so the control is
      // collected once per change.
      region = region.Union(control.GetDrawnRECT());
      control.ClearDirty();
    }
  };
  for (const auto& control : mControls)
    collect(*control);
  if (mCornerResizer)
    collect(*mCornerResizer);
  for (const auto& bubble : mBubbleControls)
    collect(*bubble);
  // Accumulates across ticks until Draw consumes it.
  mDirtyRegion = mDirtyRegion.Union(region);
}

bool IGraphics::IsDirty(IRECT& region) const
{
  region = mDirtyRegion;
  return !region.Empty();
}

void IGraphics::Draw()
{
  if (mDirtyRegion.Empty())
    return;
  // The region is cleared before painting, so the next paint covers only what is collected after
  // this one.
  const IRECT region = mDirtyRegion;
  mDirtyRegion = IRECT();
  Draw(region);
}

void IGraphics::Draw(const IRECT& region)
{
  // The back end needs this order: frame set-up, clip, controls, presentation.
  BeginFrame();
  PrepareRegion(region);
  DrawControls(region);
  EndFrame();
}

void IGraphics::DrawControls(const IRECT& region)
{
  // Hidden controls, and those whose drawn rect misses the region, are skipped.
  auto draw = [this, &region](IControl& control)
  {
    if (!control.IsHidden() && control.GetDrawnRECT().Intersects(region))
      control.Draw(*this);
  };
  for (const auto& control : mControls)
    draw(*control);
  // Z-order: controls, then the resizer over them, then bubbles on top of all.
  if (mCornerResizer)
    draw(*mCornerResizer);
  for (const auto& bubble : mBubbleControls)
    draw(*bubble);
}

void IGraphics::RescaleControls()
{
  for (const auto& control : mControls)
    control->OnRescale();
  if (mCornerResizer)
    mCornerResizer->OnRescale();
  for (const auto& bubble : mBubbleControls)
    bubble->OnRescale();
  // A scale change can move every control, so the whole surface is invalidated.
  SetAllControlsDirty();
}

// ---- Size and scale ----

WindowSize IGraphics::WindowSizeFor(int width, int height, float scale) const
{
  // Truncates twice: width 500 at draw scale 1.25 gives 625, and at screen scale 1.5 gives 937.5,
  // truncated to 937.
  const auto pixels = [this, scale](int logical)
  { return static_cast<int>(static_cast<float>(static_cast<int>(logical * scale)) * mScreenScale); };
  return {pixels(width), pixels(height)};
}

int IGraphics::WindowWidth() const { return WindowSizeFor(Width(), Height(), GetDrawScale()).mWidth; }

int IGraphics::WindowHeight() const { return WindowSizeFor(Width(), Height(), GetDrawScale()).mHeight; }

void IGraphics::SetScreenScale(float scale)
{
  // NaN, infinity, zero, negative and unchanged scales are ignored.
  if (!(std::isfinite(scale) && scale > 0.0f) || scale == mScreenScale)
    return;
  mScreenScale = scale;
  // When the host gives another size, HostGrants has already fitted the editor to it through
  // ResizeToWindow; the controls are rescaled either way.
  if (WindowIsOpen() && HostGrants({WindowWidth(), WindowHeight()}))
    PlatformResize();
  RescaleControls();
}

void IGraphics::ResizeEditor(int width, int height, float scale, bool resizeWindow)
{
  const EditorLimits& limits = mDelegate.GetEditorLimits();
  if (width < limits.mMinWidth || width > limits.mMaxWidth || height < limits.mMinHeight || height > limits.mMaxHeight)
  {
    width = std::clamp(width, limits.mMinWidth, limits.mMaxWidth);
    height = std::clamp(height, limits.mMinHeight, limits.mMaxHeight);
  }
  // A scale that is no number would reach the window size; it keeps the current one.
  if (std::isnan(scale))
    scale = GetDrawScale();
  scale = std::clamp(scale, kMinScaleFactor * mInitialScale, kMaxScaleFactor * mInitialScale);
  // An unchanged request returns before asking the host anything.
  if (width == Width() && height == Height() && scale == GetDrawScale())
    return;
  // The host's window holds the editor's: the editor's changes only once the host
  // has made room for it.
  if (resizeWindow && WindowIsOpen() && !HostGrants(WindowSizeFor(width, height, scale)))
    return;
  // Without resizeWindow, the size is applied and the window is left alone.
  ApplySize(width, height, scale, resizeWindow);
}

bool IGraphics::HostGrants(WindowSize asked)
{
  const WindowSize given = RequestHostResize(asked.mWidth, asked.mHeight);
  // Only an exact match counts. Any other answer is adopted as a window size at the current
  // logical size, and the caller drops its own change.
  if (given == asked)
    return true;
  ResizeToWindow(given.mWidth, given.mHeight);
  return false;
}

void IGraphics::ResizeToWindow(int windowWidth, int windowHeight)
{
  // Non-positive sizes, and a window already at the current pixel size, change nothing.
  if (windowWidth <= 0 || windowHeight <= 0 || (windowWidth == WindowWidth() && windowHeight == WindowHeight()))
    return;
  const auto fits = [&](float scale)
  {
    const WindowSize size = WindowSizeFor(Width(), Height(), scale);
    return size.mWidth <= windowWidth && size.mHeight <= windowHeight;
  };
  const float logicalWidth = static_cast<float>(Width()) * mScreenScale;
  const float logicalHeight = static_cast<float>(Height()) * mScreenScale;
  // The draw scale at which the pixel width at scale 1 would equal the window width; likewise for
  // the height below.
  const float widthScale = static_cast<float>(windowWidth) / logicalWidth;
  const float heightScale = static_cast<float>(windowHeight) / logicalHeight;
  // Of the scales at which the width or the height fills the window, the larger
  // that fits (the window is truncated to whole pixels, so both may).
  float scale = 0.0f;
  // Example: editor 500x300 at screen scale 1 in a 1000x700 window. The candidates are 2.0
  // (1000x600, fits) and about 2.33 (1166 wide, does not fit), so the scale is 2.0.
  for (float candidate : {widthScale, heightScale})
  {
    // The quotient may land just below the scale that fills the window, which the
    // truncation would leave a pixel short.
    const float above = std::nextafter(candidate, 2.0f * candidate);
    // The next float up replaces the candidate only when it still fits and truncates to a
    // different window size.
    if (fits(above) && !(WindowSizeFor(Width(), Height(), above) == WindowSizeFor(Width(), Height(), candidate)))
      candidate = above;
    if (fits(candidate))
      scale = std::max(scale, candidate);
  }
  if (scale == 0.0f)
    scale = std::min(widthScale, heightScale);
  ApplySize(Width(), Height(), std::clamp(scale, kMinScaleFactor * mInitialScale, kMaxScaleFactor * mInitialScale),
            true);
}

void IGraphics::ApplySize(int width, int height, float scale, bool resizeWindow)
{
  // The pointer is released first, so each open parameter edit ends before the size changes.
  ReleaseMouseCapture();
  // The atomics are stored before the delegate is notified, so it reads the new Width() and
  // GetDrawScale().
  mWidth = width;
  mHeight = height;
  mDrawScale = scale;
  mDelegate.OnEditorResized(width, height, scale);
  if (mCornerResizer)
    mCornerResizer->OnResize();
  if (resizeWindow)
    PlatformResize();
  for (const auto& control : mControls)
    control->OnResize();
  SetAllControlsDirty();
}

// ---- Resources ----

std::vector<int> IGraphics::ResourceScaleOrder(int targetScale)
{
  // Targets below 1 are treated as 1.
  const int target = std::max(targetScale, 1);
  std::vector<int> order;
  for (int s = target; s > 0;)
  {
    order.push_back(s);
    // After the target comes 3, then downward while skipping the target. Target 2 gives 2 3 1;
    // target 5 gives 5 3 2 1, skipping 4.
    if (s == target && target != 3)
      s = 3;
    else if (s == target + 1)
      s = target - 1;
    else
      s = s - 1;
  }
  return order;
}

bool IGraphics::ResourceNameMatches(const std::string& storedName, const std::string& fileName)
{
  // The stored name must be exactly two characters longer. Its first and last characters are never
  // compared: a quoted "knob.png" matches KNOB.png.
  if (storedName.size() != fileName.size() + 2)
    return false;
  return std::equal(fileName.begin(), fileName.end(), storedName.begin() + 1,
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string IGraphics::ScaledResourceName(const std::string& name, int scale)
{
  // Scale 1 uses the plain name, with no "@1x" form.
  if (scale == 1)
    return name;
  const std::size_t dot = name.find_last_of('.');
  // A name without a dot gets the suffix at its end: "KNOB" becomes "KNOB@2x".
  const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  return base + "@" + std::to_string(scale) + "x" + extension;
}

bool IGraphics::FindResource(const std::string& fileName, const std::string& type, std::vector<unsigned char>& bytes)
{
  // Module resources win over files. An empty folder means no disk lookup at all.
  if (FindModuleResource(fileName, type, bytes))
    return true;
  const std::string folder = ResourceFolder();
  return !folder.empty() && ReadFile(std::filesystem::path(folder) / fileName, bytes);
}

bool IGraphics::FindScaledResource(const std::string& name, const std::string& type, int targetScale, int& foundScale,
                                   std::vector<unsigned char>& bytes)
{
  // The first scale found wins; on failure foundScale is left unchanged.
  for (const int scale : ResourceScaleOrder(targetScale))
  {
    if (FindResource(ScaledResourceName(name, scale), type, bytes))
    {
      foundScale = scale;
      return true;
    }
  }
  return false;
}

IImageStrip IGraphics::LoadBitmapResource(const std::string& name, int nStates, bool framesAreHorizontal,
                                          int targetScale)
{
  // Target 0 means the screen scale rounded up: 1.5 becomes 2.
  const int target = targetScale > 0 ? targetScale : std::max(1, static_cast<int>(std::ceil(mScreenScale)));
  // The cache key holds the target, not the found scale, so one file asked for at two targets is
  // decoded and cached twice.
  const auto key = std::make_pair(name, target);
  auto cached = mImageCache.find(key);
  if (cached == mImageCache.end())
  {
    std::vector<unsigned char> bytes;
    int foundScale = 0;
    if (!FindScaledResource(name, ResourceType(name), target, foundScale, bytes))
      return IImageStrip();
    APIBitmap* decoded = LoadAPIBitmap(name, bytes.data(), bytes.size(), foundScale);
    if (!decoded)
      return IImageStrip();
    cached = mImageCache.emplace(key, std::unique_ptr<APIBitmap>(decoded)).first;
  }
  APIBitmap* bitmap = cached->second.get();
  // The strip's logical size divides the pixel size by the image's scale: 200x400 found at @2x
  // gives 100x200. Scales below 1 count as 1.
  const int scale = std::max(1, bitmap->GetScale());
  return IImageStrip(bitmap, bitmap->W() / scale, bitmap->H() / scale, nStates, framesAreHorizontal, name);
}

bool IGraphics::LoadFontResource(const std::string& fontID, const std::string& fileName)
{
  std::vector<unsigned char> bytes;
  // Fonts get no scale lookup; only the plain file name is searched.
  return FindResource(fileName, ResourceType(fileName), bytes) && LoadAPIFont(fontID, bytes.data(), bytes.size());
}
} // namespace iplug
