#pragma once

#include "iplug/graphics/IGraphicsStructs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace iplug
{
class IControl;
class IGEditorDelegate;
class IGraphics;
class IParam;

inline constexpr int kNoParameter = -1;
inline constexpr int kNoTag = -1;

// Runs after a user change of a control (the edit handler).
using IActionFunction = std::function<void(IControl*)>;

// One element of the editor: its bounds, the parameter it is bound to, its value
// (normalised 0..1) and its reactions to the pointer. All calls come on the
// user-interface thread.
class IControl
{
public:
  explicit IControl(const IRECT& bounds, int paramIdx = kNoParameter);
  virtual ~IControl() = default;
  IControl(const IControl&) = delete;
  IControl& operator=(const IControl&) = delete;

  virtual void Draw(IGraphics& g) = 0;

  virtual void OnMouseDown(float /*x*/, float /*y*/, const IMouseMod& /*mod*/) {}
  virtual void OnMouseUp(float /*x*/, float /*y*/, const IMouseMod& /*mod*/) {}
  virtual void OnMouseDrag(float /*x*/, float /*y*/, float /*dX*/, float /*dY*/, const IMouseMod& /*mod*/) {}
  virtual void OnMouseDblClick(float /*x*/, float /*y*/, const IMouseMod& /*mod*/) {}
  virtual void OnMouseWheel(float /*x*/, float /*y*/, const IMouseMod& /*mod*/, int /*notches*/) {}
  virtual void OnMouseOver(float x, float y, const IMouseMod& mod);
  virtual void OnMouseOut();

  // Attaching: OnInit runs once the control knows its delegate and graphics,
  // OnAttached once it is in the graphics.
  virtual void OnInit() {}
  virtual void OnAttached() {}
  // The screen scale changed or a resize gesture ended: images are reloaded.
  virtual void OnRescale() {}
  // The editor was resized.
  virtual void OnResize() {}
  // The graphics let go of the pointer holding this control without a release.
  virtual void OnCaptureLost() {}

  // A value from the host or a state load; not an edit.
  virtual void SetValueFromDelegate(double normalizedValue);
  // A value set by the user: stored, then the change is reported.
  void SetValueFromUserInput(double normalizedValue);

  virtual bool IsHit(float x, float y) const { return mRECT.Contains(x, y); }

  // Marks the control for redraw; with triggerAction a user change is reported:
  // the value reaches the parameter (the editor's edit path) and the edit handler runs.
  virtual void SetDirty(bool triggerAction = true);
  bool IsDirty() const { return mDirty; }
  void ClearDirty() { mDirty = false; }

  void SetEditHandler(IActionFunction handler) { mEditHandler = std::move(handler); }

  double GetValue() const { return mValue; }
  void SetValue(double normalizedValue) { mValue = normalizedValue; }
  int GetParamIdx() const { return mParamIdx; }
  // The bound parameter, nullptr without one.
  const IParam* GetParam() const;

  const IRECT& GetRECT() const { return mRECT; }
  // What the control's drawing reaches: its bounds, and more for a control that
  // draws beyond them. Redrawing the control repaints this area.
  virtual IRECT GetDrawnRECT() const { return mRECT; }
  // Moves the control; the area it left is redrawn too.
  void SetRECT(const IRECT& bounds);

  int GetTag() const { return mTag; }
  const std::string& GetGroup() const { return mGroup; }

  float GetOpacity() const { return mOpacity; }
  void SetOpacity(float opacity) { mOpacity = opacity; }
  bool IsHidden() const { return mHidden; }
  void Hide(bool hide);

  bool GetMouseDblAsSingleClick() const { return mDblAsSingleClick; }
  void SetMouseDblAsSingleClick(bool single) { mDblAsSingleClick = single; }
  bool GetMouseIsOver() const { return mMouseIsOver; }

  IGEditorDelegate* GetDelegate() const { return mDelegate; }
  IGraphics* GetUI() const { return mGraphics; }

  // Called by IGraphics when it attaches the control.
  void SetAttachment(IGEditorDelegate& delegate, IGraphics& graphics, int tag, const char* group);

protected:
  IRECT mRECT;
  int mParamIdx;
  double mValue = 0.0;
  bool mMouseIsOver = false;

private:
  IGEditorDelegate* mDelegate = nullptr;
  IGraphics* mGraphics = nullptr;
  IActionFunction mEditHandler;
  int mTag = kNoTag;
  std::string mGroup;
  float mOpacity = 1.0f;
  bool mDirty = true;
  bool mHidden = false;
  bool mDblAsSingleClick = false;
};
} // namespace iplug
