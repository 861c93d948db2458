#pragma once

namespace iplug
{
class IGEditorDelegate;
class IGraphics;
} // namespace iplug

// The editor's drawing surface for this platform: 800 x 303 logical pixels at 60
// frames per second and draw scale 1, with `plugin` as its delegate. The caller
// owns the result.
iplug::IGraphics* CreateEditorGraphics(iplug::IGEditorDelegate& plugin);

// Fills the graphics with the editor's controls: corner resizer, background, value
// bubble, six knobs in parameter order and the bypass switch. Runs once per
// opening of the editor window, on the user-interface thread.
void LayoutEditor(iplug::IGraphics* graphics);
