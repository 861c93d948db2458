#pragma once

#include <gtest/gtest.h>
// After GoogleTest and the framework: Xlib's macros (None, Bool) would rename
// their names.
#include "effect/Editor.h"
#include "iplug/graphics/linux/HostRunLoopProvider.h"
#include "iplug/graphics/linux/IGraphicsLinux.h"
#include "iplug/vst3/Vst3RunLoop.h"
#include "tests/graphics/RecordingEditorDelegate.h"
#include "tools/hostwindow/Keys.h"
#include "tools/hostwindow/X11Display.h"
#include "tools/hostwindow/XEmbed.h"
#include "tools/hostwindow/XTestInput.h"
#include "tools/vst3host/RunLoop.h"

#include <X11/Xlib.h>
#include <memory>

// The effect's editor on the Linux platform, opened in a real X window of the
// test's own connection (the host's side), with the test host's run loop (as the
// VST3 binding adapts it) and real X input through XTest. Window positions are pixels of the editor's window.
class LinuxEditorDelegate : public RecordingEditorDelegate, public iplug::IHostRunLoopProvider
{
public:
  explicit LinuxEditorDelegate(iplug::IHostRunLoop* runLoop)
    : mRunLoop(runLoop)
  {
    mEditorViewFactory = [this]
    {
      iplug::IGraphics* graphics = CreateEditorGraphics(*this);
      graphics->SetLayout(mEditorLayout);
      return graphics;
    };
  }
  iplug::IHostRunLoop* GetHostRunLoop() const override { return mRunLoop; }

  iplug::IHostRunLoop* mRunLoop;
};

class LinuxEditorTest : public ::testing::Test
{
protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the editor in the parent window, embeds it as an XEmbed embedder does and
  // lets it paint.
  void Open();
  iplug::IGraphicsLinux& UI() const { return static_cast<iplug::IGraphicsLinux&>(*mDelegate->GetUI()); }
  Window EditorWindow() const { return UI().GetWindow(); }
  double Value(int paramIdx) const { return mDelegate->ParamAt(paramIdx)->GetNormalized(); }
  void Pump(int milliseconds = 30) { mLoop.run(milliseconds); }

  // Input as a person gives it, each step handled by the editor before the next.
  void MoveTo(int x, int y);
  void Press(unsigned int button = Button1);
  void Release(unsigned int button = Button1);
  void Click(int x, int y, unsigned int button = Button1);
  // Pressed at (x, y), moved by (dx, dy) in steps of at most `step` pixels along
  // each axis, released.
  void Drag(int x, int y, int dx, int dy, unsigned keys = hostwindow::kNoKeys, int step = 1);
  // Waits out the double-click time, so that the next press is a single one.
  void WaitOutDoubleClick();

  // The editor window's size as the server has it.
  void WindowSize(unsigned& width, unsigned& height) const;

  Display* mDisplay = nullptr;
  Window mParent = 0;
  vst3host::RunLoop mLoop;
  iplug::Vst3RunLoop mHostLoop{&mLoop};
  std::unique_ptr<hostwindow::XTestInput> mInput;
  std::unique_ptr<LinuxEditorDelegate> mDelegate;
};
