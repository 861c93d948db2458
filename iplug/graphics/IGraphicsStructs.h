#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace iplug
{
// A rectangle in logical pixels: left, top, right, bottom.
struct IRECT
{
  float L = 0.0f, T = 0.0f, R = 0.0f, B = 0.0f;

  constexpr IRECT() = default;
  constexpr IRECT(float l, float t, float r, float b)
    : L(l)
    , T(t)
    , R(r)
    , B(b)
  {
  }
  // The rectangle of a w x h image placed at (x, y).
  static constexpr IRECT MakeXYWH(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }

  constexpr float W() const { return R - L; }
  constexpr float H() const { return B - T; }
  constexpr float MW() const { return 0.5f * (L + R); }
  constexpr float MH() const { return 0.5f * (T + B); }
  constexpr bool Empty() const { return !(R > L && B > T); }
  // Half-open, so that adjacent controls never both take a point.
  constexpr bool Contains(float x, float y) const { return x >= L && x < R && y >= T && y < B; }
  constexpr bool Intersects(const IRECT& other) const
  {
    return !Empty() && !other.Empty() && L < other.R && other.L < R && T < other.B && other.T < B;
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  constexpr IRECT Union(const IRECT& other) const
  {
    if (Empty())
      return other;
    if (other.Empty())
      return *this;
    return {std::min(L, other.L), std::min(T, other.T), std::max(R, other.R), std::max(B, other.B)};
  }
  constexpr IRECT GetPadded(float l, float t, float r, float b) const { return {L + l, T + t, R + r, B + b}; }
  // A w x h rectangle centred in this one.
  constexpr IRECT GetCentredInside(float w, float h) const
  {
    return {MW() - 0.5f * w, MH() - 0.5f * h, MW() + 0.5f * w, MH() + 0.5f * h};
  }
  constexpr bool operator==(const IRECT&) const = default;
};

// Whole window pixels: left, top, right, bottom, the right and bottom exclusive.
struct IPixelRect
{
  int L = 0, T = 0, R = 0, B = 0;
};

// The whole pixels a logical region touches at `scale` window pixels per logical
// pixel: what repainting it changes.
inline IPixelRect PixelsAround(const IRECT& region, float scale)
{
  return {static_cast<int>(std::floor(region.L * scale)), static_cast<int>(std::floor(region.T * scale)),
          static_cast<int>(std::ceil(region.R * scale)), static_cast<int>(std::ceil(region.B * scale))};
}

// A colour, each channel 0..255.
struct IColor
{
  int A = 255, R = 0, G = 0, B = 0;
  constexpr bool operator==(const IColor&) const = default;
};

inline constexpr IColor COLOR_BLACK{255, 0, 0, 0};
inline constexpr IColor COLOR_WHITE{255, 255, 255, 255};

enum class EAlign
{
  Near,
  Center,
  Far
};

enum class EVAlign
{
  Top,
  Middle,
  Bottom
};

// A text style; the defaults are the framework's default style.
struct IText
{
  float mSize = 14.0f;
  IColor mFGColor = COLOR_BLACK;
  IColor mTextEntryBGColor = COLOR_WHITE;
  IColor mTextEntryFGColor = COLOR_BLACK;
  float mAngle = 0.0f;
  EAlign mAlign = EAlign::Center;
  EVAlign mVAlign = EVAlign::Middle;
  std::string mFont = "Roboto-Regular";
};
using IFontStyle = IText;

// Identifies one pointer: 0 is the mouse, any other value a touch.
using ITouchID = std::uintptr_t;

// Buttons and modifier keys with a pointer event: left and right button, Shift,
// Ctrl, Alt; the touch it belongs to, and whether it comes from a pen.
struct IMouseMod
{
  bool L = false, R = false, S = false, C = false, A = false;
  ITouchID touchID = 0;
  bool pen = false;

  constexpr bool IsTouch() const { return touchID != 0; }
  // Only a mouse pointer is hidden and held in place while a control drags.
  constexpr bool CanHoldPointer() const { return !pen && !IsTouch(); }
};

// A raw wheel delta of 120 is one notch; partial deltas count as no notch.
inline constexpr int kWheelDeltaPerNotch = 120;
constexpr int WheelNotches(int rawDelta) { return rawDelta / kWheelDeltaPerNotch; }

enum class ECursor
{
  ARROW,
  IBEAM,
  WAIT,
  CROSS,
  UPARROW,
  SIZENWSE,
  SIZENESW,
  SIZEWE,
  SIZENS,
  SIZEALL,
  INO,
  HAND,
  APPSTARTING,
  HELP
};

enum EResizeMode
{
  kResizeByScale = 0,
  kResizeBySize = 1
};

// A knob's drag direction, a bubble's placement.
enum EDirection
{
  kVertical = 0,
  kHorizontal = 1,
  kVerticalDrag = kVertical,
  kHorizontalDrag = kHorizontal
};

// A decoded image as the drawing back end holds it: the back end's handle (a
// texture id or a pointer it owns), its pixel size and the scale it was found at.
// The graphics' image cache owns these records; the back end owns what the handle
// names and frees it in ReleaseBackEnd.
class APIBitmap
{
public:
  APIBitmap(std::uintptr_t handle, int pixelWidth, int pixelHeight, int scale)
    : mHandle(handle)
    , mWidth(pixelWidth)
    , mHeight(pixelHeight)
    , mScale(scale)
  {
  }
  virtual ~APIBitmap() = default;
  APIBitmap(const APIBitmap&) = delete;
  APIBitmap& operator=(const APIBitmap&) = delete;

  std::uintptr_t GetBitmap() const { return mHandle; }
  int W() const { return mWidth; }
  int H() const { return mHeight; }
  int GetScale() const { return mScale; }

private:
  std::uintptr_t mHandle;
  int mWidth;
  int mHeight;
  int mScale;
};

// An image as the controls use it: the shared back-end image, its logical size,
// its frame count and direction, and the name it was asked for. Without an image
// it has no frames and draws nothing.
class IImageStrip
{
public:
  IImageStrip() = default;
  IImageStrip(APIBitmap* bitmap, int logicalWidth, int logicalHeight, int nFrames, bool framesAreHorizontal,
              std::string name)
    : mBitmap(bitmap)
    , mW(logicalWidth)
    , mH(logicalHeight)
    , mN(nFrames)
    , mFramesAreHorizontal(framesAreHorizontal)
    , mName(std::move(name))
  {
  }

  APIBitmap* GetAPIBitmap() const { return mBitmap; }
  bool IsValid() const { return mBitmap != nullptr && mN > 0; }
  int W() const { return mW; }
  int H() const { return mH; }
  int N() const { return mN; }
  bool GetFramesAreHorizontal() const { return mFramesAreHorizontal; }
  const std::string& GetResourceName() const { return mName; }
  // One frame's logical size, in integer arithmetic (2867 / 61 = 47).
  int FW() const { return mFramesAreHorizontal && mN > 0 ? mW / mN : mW; }
  int FH() const { return !mFramesAreHorizontal && mN > 0 ? mH / mN : mH; }
  int GetScale() const { return mBitmap ? mBitmap->GetScale() : 0; }

private:
  APIBitmap* mBitmap = nullptr;
  int mW = 0;
  int mH = 0;
  int mN = 0;
  bool mFramesAreHorizontal = false;
  std::string mName;
};
} // namespace iplug
