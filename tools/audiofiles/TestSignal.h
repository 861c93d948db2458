#pragma once

#include "tools/audiofiles/WavFile.h"

// A few seconds of material that shows every stage: drum-like hits for the
// transient shaper, a chord for the pitch shifter and filters, and a noise floor.
StereoSignal MakeTestSignal(double sampleRate, double seconds);
