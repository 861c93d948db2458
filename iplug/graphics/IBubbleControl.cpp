/*
 * Runs the value bubble as a small state machine. ShowBubble sizes and places the box around the
 * measured text, then starts or resumes the fade-in. Animate, at each redraw tick, moves it
 * through Hidden, FadingIn, Shown, FadingOut and back to Hidden, setting the drawn opacity from
 * the progress through the current period. Enter records that period's start and length.
 * ShowValueBubbleAbove builds the text from a parameter and hands it to the graphics.
 */
#include "iplug/graphics/IBubbleControl.h"

#include "iplug/IParam.h"
#include "iplug/graphics/IGraphics.h"

#include <algorithm>
#include <string>

namespace iplug
{
IBubbleControl::IBubbleControl(const IFontStyle& style, const IColor& fillColor, const IColor& outlineColor)
  : IControl(IRECT())
  , mStyle(style)
  , mFillColor(fillColor)
  , mOutlineColor(outlineColor)
{
  // Starts invisible to match the Hidden state, so the first fade-in rises from zero.
  SetOpacity(0.0f);
}

void IBubbleControl::Draw(IGraphics& g)
{
  if (mState == EState::Hidden)
    return;
  const float opacity = GetOpacity();
  g.FillRoundRect(mFillColor, mRECT, kRoundness, opacity);
  g.DrawRoundRect(mOutlineColor, mRECT, kRoundness, kOutlineThickness, opacity);
  g.DrawText(mStyle, mText.c_str(),
             mRECT.GetPadded(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding), opacity);
}

IRECT IBubbleControl::GetDrawnRECT() const
{
  // The hidden bubble's empty bounds get no outline margin.
  if (mRECT.Empty())
    return mRECT;
  const float half = 0.5f * kOutlineThickness;
  return mRECT.GetPadded(-half, -half, half, half);
}

void IBubbleControl::ShowBubble(IControl* caller, float x, float y, const char* str, EDirection direction,
                                const IRECT& minimumContentBounds, ITouchID touchID)
{
  IGraphics& g = *GetUI();
  mText = str ? str : "";
  IRECT measured;
  g.MeasureText(mStyle, mText.c_str(), measured);
  // The box is at least the minimum content size plus padding: text of 30x12 with a 50x20 minimum
  // gives 80x40.
  const float w = std::max(measured.W(), minimumContentBounds.W()) + 2.0f * kHorizontalPadding;
  const float h = std::max(measured.H(), minimumContentBounds.H()) + 2.0f * kVerticalPadding;
  const IRECT callerBounds = caller->GetRECT();
  const IRECT editor = g.GetBounds();
  IRECT bounds;
  if (direction == kVertical)
  {
    bounds = {x - 0.5f * w, y - h, x + 0.5f * w, y};
    // The bubble sits above the anchor. If that crosses the editor's top, it flips to just below
    // the caller's bottom edge.
    if (bounds.T < editor.T)
      bounds = {bounds.L, callerBounds.B, bounds.R, callerBounds.B + h};
  }
  else
  {
    bounds = {x, y - 0.5f * h, x + w, y + 0.5f * h};
    // Horizontal placement starts at x, centred vertically. If the box passes the editor's right
    // edge, it moves to end at the caller's left edge.
    if (bounds.R > editor.R)
      bounds = {callerBounds.L - w, bounds.T, callerBounds.L, bounds.B};
  }
  mCaller = caller;
  mTouchID = touchID;
  SetRECT(bounds);

  const double now = g.NowMs();
  // While fading in or shown, only the place and text change; the running period goes on.
  if (mState == EState::Hidden)
    Enter(EState::FadingIn, now, kFadePeriodMs);
  else if (mState == EState::FadingOut)
  {
    // Fades in again from where the fade-out has got to.
    Enter(EState::FadingIn, now, kFadePeriodMs);
    // Backdates the start so progress matches the current opacity. At opacity 0.475 the period
    // starts 100 ms earlier, so the fade-in resumes halfway.
    mPeriodStartMs -= GetOpacity() / kMaxOpacity * kFadePeriodMs;
  }
}

void IBubbleControl::Animate(double nowMs)
{
  if (mState == EState::Hidden)
    return;
  const double progress = std::clamp((nowMs - mPeriodStartMs) / mPeriodMs, 0.0, 1.0);
  switch (mState)
  {
  case EState::FadingIn:
    SetDrawnOpacity(static_cast<float>(progress) * kMaxOpacity);
    if (progress >= 1.0)
      Enter(EState::Shown, nowMs, kFirstShowPeriodMs);
    break;
  case EState::Shown:
    if (progress >= 1.0)
    {
      // While the pointer still holds the caller, the bubble stays and checks again every 200 ms;
      // otherwise it fades out.
      if (mCaller && GetUI()->ControlIsCaptured(mCaller))
        Enter(EState::Shown, nowMs, kRecheckPeriodMs);
      else
        Enter(EState::FadingOut, nowMs, kFadePeriodMs);
    }
    break;
  case EState::FadingOut:
    SetDrawnOpacity(static_cast<float>(1.0 - progress) * kMaxOpacity);
    if (progress >= 1.0)
    {
      // Fully faded: the caller and touch are forgotten, and the bounds shrink to empty so the
      // area the bubble left is redrawn.
      mState = EState::Hidden;
      mCaller = nullptr;
      mTouchID = 0;
      SetRECT(IRECT());
    }
    break;
  case EState::Hidden:
    break;
  }
}

void IBubbleControl::Enter(EState state, double nowMs, double periodMs)
{
  mState = state;
  mPeriodStartMs = nowMs;
  mPeriodMs = periodMs;
}

void IBubbleControl::SetDrawnOpacity(float opacity)
{
  // Unchanged opacity causes no redraw. SetDirty(false) marks the bubble for redraw without
  // reporting an edit.
  if (opacity == GetOpacity())
    return;
  SetOpacity(opacity);
  SetDirty(false);
}

void ShowValueBubbleAbove(IControl* caller)
{
  const IParam* param = caller ? caller->GetParam() : nullptr;
  if (!param || !caller->GetUI())
    return;
  char display[IParam::kMaxDisplayTextLength] = {};
  param->DisplayText(caller->GetValue(), true, display);
  std::string text = display;
  // The label is appended after a space only when it is not empty.
  if (param->Label()[0] != '\0')
    text.append(" ").append(param->Label());
  const IRECT& bounds = caller->GetRECT();
  // Anchored at the caller's top centre, with a minimum content area of 50 by 20.
  caller->GetUI()->ShowValueBubble(caller, bounds.MW(), bounds.T, text.c_str(), kVertical, IRECT(0, 0, 50, 20));
}
} // namespace iplug
