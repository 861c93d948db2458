#pragma once

#include "effect/Editor.h"
#include "tests/support/FakeGraphics.h"

// The effect's editor on a fake graphics: the editor's resources and layout, with
// `delegate` as its delegate. The caller owns it.
inline FakeGraphics* MakeFakeEffectEditor(iplug::IGEditorDelegate& delegate)
{
  auto* graphics = new FakeGraphics(delegate);
  graphics->AddEditorResources();
  graphics->SetLayout(LayoutEditor);
  return graphics;
}
