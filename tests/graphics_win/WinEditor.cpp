/*
 * Implements the test editor harness. WinEditor owns a recording delegate whose view factory
 * builds the effect's graphics inside the shared host window, and can swap in a layout of
 * recording controls whose pointers it keeps. RecordingControl turns each pointer event into one
 * line of text. Close forgets the recorder pointers before closing the editor, and the destructor
 * calls Close.
 */
#include "tests/graphics_win/WinEditor.h"

#include "effect/Editor.h"
#include "iplug/ModuleHandle.h"
#include "tests/graphics_win/HostWindow.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace std::chrono_literals;

std::string RecordingControl::Position(float x, float y)
{
  char text[64];
  // %g drops trailing zeros, so 200.0 gives "200" and -40.0 gives "-40".
  std::snprintf(text, sizeof(text), "%g,%g", x, y);
  return text;
}

void RecordingControl::Record(const std::string& what, float x, float y, const iplug::IMouseMod& mod)
{
  std::string event = what + " " + Position(x, y);
  // Flags are appended in the fixed order L, R, S, C, A; for example, a left press with Shift
  // gives " L S".
  for (const auto& [set, name] : {std::pair{mod.L, " L"}, std::pair{mod.R, " R"}, std::pair{mod.S, " S"},
                                  std::pair{mod.C, " C"}, std::pair{mod.A, " A"}})
    if (set)
      event += name;
  mEvents.push_back(event);
}

WinEditor::WinEditor(std::function<void(iplug::EditorWindow&)> configure)
  : mDelegate(std::make_unique<RecordingEditorDelegate>())
{
  // The test program stands in for the module, so its embedded resources are the ones the editor
  // finds.
  gModuleHandle = GetModuleHandleW(nullptr);
  // Runs when the delegate opens the editor. It captures `this`, so the WinEditor must stay alive
  // while its editor is open.
  mDelegate->mEditorViewFactory = [this, configure]
  {
    auto* graphics = static_cast<iplug::IGraphicsWin*>(CreateEditorGraphics(*mDelegate));
    // The layout is set first, and `configure` then adjusts the window.
    graphics->SetLayout(mDelegate->mEditorLayout);
    if (configure)
      configure(graphics->GetEditorWindow());
    return graphics;
  };
}

WinEditor::~WinEditor() { Close(); }

HWND WinEditor::Open() { return static_cast<HWND>(mDelegate->OpenEditor(TestHostWindow())); }

void WinEditor::Close()
{
  mRecorders.clear();
  mDelegate->CloseEditor();
}

void WinEditor::UseRecordingLayout(std::vector<iplug::IRECT> bounds)
{
  mDelegate->mEditorLayout = [this, bounds](iplug::IGraphics* graphics)
  {
    graphics->SetMouseOverTracking(true);
    for (const iplug::IRECT& rect : bounds)
      mRecorders.push_back(static_cast<RecordingControl*>(graphics->AddControl(new RecordingControl(rect))));
  };
}

SIZE WinEditor::PixelSize() const
{
  RECT client{};
  GetClientRect(Window(), &client);
  return {client.right - client.left, client.bottom - client.top};
}

bool WinEditor::WaitForDraw(int draws, int index) const
{
  // Waits for the draw count to pass `draws`, giving up after 5 s.
  return PumpMessagesUntil([this, draws, index] { return Recorder(index).mDraws > draws; }, 5s);
}
