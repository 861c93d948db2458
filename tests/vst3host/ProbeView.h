#pragma once

#include "vst3sdk/CPluginView.h"

// The probe's editor, for testing the host's editor session: a 200 x 100 OpenGL
// child window whose left half is red and right half blue; a click asks the frame
// for twice the size. Windows only.
Steinberg::IPlugView* CreateProbeView();
