#pragma once

#include "iplug/graphics/IControl.h"
#include "iplug/graphics/win/IGraphicsWin.h"
#include "tests/graphics/RecordingEditorDelegate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>

// A control over the given bounds that records every pointer event it gets, in
// logical coordinates with its modifiers, and counts how often it is drawn.
class RecordingControl : public iplug::IControl
{
public:
  explicit RecordingControl(const iplug::IRECT& bounds)
    : IControl(bounds)
  {
  }

  void Draw(iplug::IGraphics&) override { ++mDraws; }
  void OnMouseDown(float x, float y, const iplug::IMouseMod& mod) override { Record("down", x, y, mod); }
  void OnMouseUp(float x, float y, const iplug::IMouseMod& mod) override { Record("up", x, y, mod); }
  void OnMouseDrag(float x, float y, float dX, float dY, const iplug::IMouseMod& mod) override
  {
    Record("drag " + Position(dX, dY) + " at", x, y, mod);
  }
  void OnMouseDblClick(float x, float y, const iplug::IMouseMod& mod) override { Record("double", x, y, mod); }
  void OnMouseWheel(float x, float y, const iplug::IMouseMod& mod, int notches) override
  {
    Record("wheel " + std::to_string(notches) + " at", x, y, mod);
  }
  void OnMouseOver(float x, float y, const iplug::IMouseMod& mod) override
  {
    IControl::OnMouseOver(x, y, mod);
    Record("over", x, y, mod);
  }
  void OnMouseOut() override
  {
    IControl::OnMouseOut();
    mEvents.push_back("out");
  }

  int mDraws = 0;
  std::vector<std::string> mEvents;

private:
  static std::string Position(float x, float y);
  void Record(const std::string& what, float x, float y, const iplug::IMouseMod& mod);
};

// The effect's editor as the factory makes it, in the test host's window, with the
// effect's parameters on a delegate that records what reaches the host side. The
// program embeds the editor's resources and stands for the module. `configure`
// adjusts the window before it opens.
class WinEditor
{
public:
  explicit WinEditor(std::function<void(iplug::EditorWindow&)> configure = {});
  ~WinEditor();

  // Opens the editor; answers its window.
  HWND Open();
  void Close();
  // Lays out only the recording controls instead of the effect's controls.
  void UseRecordingLayout(std::vector<iplug::IRECT> bounds);

  iplug::IGraphicsWin& UI() const { return static_cast<iplug::IGraphicsWin&>(*mDelegate->GetUI()); }
  HWND Window() const { return static_cast<HWND>(UI().GetEditorWindow().Handle()); }
  RecordingEditorDelegate& Delegate() const { return *mDelegate; }
  RecordingControl& Recorder(int index = 0) const { return *mRecorders.at(static_cast<std::size_t>(index)); }

  // The client area's pixel size.
  SIZE PixelSize() const;
  // Dispatches messages until the recorder has been drawn more than `draws` times
  // (at most 5 s); answers whether it was.
  bool WaitForDraw(int draws, int index = 0) const;

private:
  std::unique_ptr<RecordingEditorDelegate> mDelegate;
  std::vector<RecordingControl*> mRecorders;
};
