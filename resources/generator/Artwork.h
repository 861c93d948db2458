#pragma once

#include "resources/generator/Canvas.h"
#include "resources/generator/Font.h"

// The editor's three images: the panel behind the controls, the knob's filmstrip and the switch's two states.
namespace morvante::images
{

Canvas drawBackground(const Font& font);
Canvas drawKnobStrip();
Canvas drawSwitchStrip();

} // namespace morvante::images
