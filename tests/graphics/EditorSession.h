#pragma once

#include "iplug/graphics/IControl.h"
#include "tests/graphics/RecordingEditorDelegate.h"

#include <initializer_list>
#include <memory>

// An open editor of the recording delegate, with the pointer moves a person makes.
// Positions are logical pixels.
struct EditorSession
{
  explicit EditorSession(bool multiTouchInput = false)
  {
    delegate->mMultiTouchInput = multiTouchInput;
    delegate->OpenEditor(nullptr);
  }

  FakeGraphics& g() const { return delegate->UI(); }
  iplug::IControl& Knob(int paramIdx) const { return *g().GetControl(1 + paramIdx); }
  iplug::IControl& Switch() const { return *g().GetControl(7); }
  double Value(int paramIdx) const { return delegate->ParamAt(paramIdx)->CurrentValue(); }

  static iplug::IMouseMod Left(bool shift = false, bool ctrl = false)
  {
    iplug::IMouseMod mod;
    mod.L = true;
    mod.S = shift;
    mod.C = ctrl;
    return mod;
  }

  // Presses at (x, y), moves vertically by each of `moves` in turn.
  void PressAndDrag(float x, float y, std::initializer_list<float> moves, const iplug::IMouseMod& mod = Left())
  {
    g().OnMouseDown(x, y, mod);
    for (const float dY : moves)
    {
      y += dY;
      g().OnMouseDrag(x, y, 0.0f, dY, mod);
    }
  }
  void Release(float x, float y, const iplug::IMouseMod& mod = Left()) { g().OnMouseUp(x, y, mod); }
  void Click(float x, float y, const iplug::IMouseMod& mod = Left())
  {
    g().OnMouseDown(x, y, mod);
    g().OnMouseUp(x, y, mod);
  }
  // As Windows delivers a double-click: press, release, double-click, release.
  void DoubleClick(float x, float y, const iplug::IMouseMod& mod = Left())
  {
    Click(x, y, mod);
    g().OnMouseDblClick(x, y, mod);
    g().OnMouseUp(x, y, mod);
  }
  void Wheel(float x, float y, int rawDelta, const iplug::IMouseMod& mod = iplug::IMouseMod())
  {
    g().OnMouseWheel(x, y, mod, iplug::WheelNotches(rawDelta));
  }
  void TickAt(double ms)
  {
    g().mNowMs = ms;
    g().OnTick();
  }

  std::unique_ptr<RecordingEditorDelegate> delegate = std::make_unique<RecordingEditorDelegate>();
};
