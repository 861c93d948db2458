#pragma once

#include "effect/Parameters.h"
#include "iplug/IGEditorDelegate.h"
#include "tests/support/FakeEffectEditor.h"

#include <optional>
#include <string>
#include <vector>

// An editor delegate with the effect's parameters and layout on a fake graphics,
// recording what reaches the host side: edit gestures, performed values, changes
// with their source, context-menu and resize requests.
class RecordingEditorDelegate : public iplug::IGEditorDelegate
{
public:
  RecordingEditorDelegate()
    : IGEditorDelegate(kNumParams, {400, 1600, 151, 606})
  {
    DefineParameters(*this);
    mEditorViewFactory = [this]
    {
      FakeGraphics* graphics = MakeFakeEffectEditor(*this);
      graphics->SetLayout(mEditorLayout);
      graphics->mMultiTouchInput = mMultiTouchInput;
      return graphics;
    };
  }

  FakeGraphics& UI() const { return static_cast<FakeGraphics&>(*GetUI()); }

  void OnParamChange(std::int32_t paramIdx, iplug::ParamChangeSource source, std::int32_t sampleOffset) override
  {
    Record("change " + std::to_string(paramIdx) + " " + iplug::ParamChangeSourceName(source));
    IGEditorDelegate::OnParamChange(paramIdx, source, sampleOffset);
  }
  void BeginParamEdit(std::int32_t paramIdx) override { Record("begin " + std::to_string(paramIdx)); }
  void EndParamEdit(std::int32_t paramIdx) override { Record("end " + std::to_string(paramIdx)); }
  void PopupHostContextMenuForParam(std::int32_t paramIdx, float x, float y) override
  {
    Record("menu " + std::to_string(paramIdx) + " at " + std::to_string(static_cast<int>(x)) + "," +
           std::to_string(static_cast<int>(y)));
  }
  iplug::WindowSize EditorResizeFromUI(std::int32_t windowWidth, std::int32_t windowHeight) override
  {
    Record("host resize " + std::to_string(windowWidth) + "x" + std::to_string(windowHeight));
    return mHostWindow.value_or(iplug::WindowSize{windowWidth, windowHeight});
  }

  // What the editor's graphics is laid out with; the effect's by default.
  iplug::IGraphics::Layout mEditorLayout = LayoutEditor;
  // The window size the host gives every request; unset, the one asked for.
  std::optional<iplug::WindowSize> mHostWindow;
  bool mMultiTouchInput = false;
  std::vector<std::string> mEvents;

protected:
  void SendParameterValueFromUI(std::int32_t paramIdx, double /*normalizedValue*/) override
  {
    Record("perform " + std::to_string(paramIdx));
  }

private:
  void Record(std::string event) { mEvents.push_back(std::move(event)); }
};
