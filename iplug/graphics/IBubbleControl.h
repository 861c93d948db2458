#pragma once

#include "iplug/graphics/IControl.h"

#include <string>

namespace iplug
{
// The value bubble: a rounded box with a control's value that fades in when a
// change shows it, stays while the pointer holds the control (at least 1.2 s in
// all) and then fades out. Kept by the graphics apart from the controls; its
// timing follows the graphics' redraw ticks and clock.
class IBubbleControl : public IControl
{
public:
  enum class EState
  {
    Hidden,
    FadingIn,
    Shown,
    FadingOut
  };

  static constexpr double kFadePeriodMs = 200.0;
  static constexpr double kFirstShowPeriodMs = 1000.0;
  static constexpr double kRecheckPeriodMs = 200.0;
  static constexpr float kMaxOpacity = 0.95f;
  static constexpr float kRoundness = 5.0f;
  static constexpr float kOutlineThickness = 1.0f;
  static constexpr float kHorizontalPadding = 15.0f;
  static constexpr float kVerticalPadding = 10.0f;

  explicit IBubbleControl(const IFontStyle& style = IFontStyle(), const IColor& fillColor = COLOR_WHITE,
                          const IColor& outlineColor = COLOR_BLACK);

  void Draw(IGraphics& g) override;
  // The outline is centred on the bubble's edge: its outer half lies beyond it.
  IRECT GetDrawnRECT() const override;
  // Shows `str` for `caller`, anchored at (x, y): centred on x with its bottom on y
  // for vertical placement, below the caller when it would leave the editor's top.
  void ShowBubble(IControl* caller, float x, float y, const char* str, EDirection direction,
                  const IRECT& minimumContentBounds, ITouchID touchID);
  // Advances the timing at a redraw tick.
  void Animate(double nowMs);

  EState GetState() const { return mState; }
  const std::string& GetText() const { return mText; }
  IControl* GetCaller() const { return mCaller; }
  ITouchID GetTouchID() const { return mTouchID; }

private:
  void Enter(EState state, double nowMs, double periodMs);
  void SetDrawnOpacity(float opacity);

  IFontStyle mStyle;
  IColor mFillColor;
  IColor mOutlineColor;
  EState mState = EState::Hidden;
  double mPeriodStartMs = 0.0;
  double mPeriodMs = 0.0;
  IControl* mCaller = nullptr;
  ITouchID mTouchID = 0;
  std::string mText;
};

// The knobs' edit handler: shows the caller's display text and label in the bubble
// above it.
void ShowValueBubbleAbove(IControl* caller);
} // namespace iplug
