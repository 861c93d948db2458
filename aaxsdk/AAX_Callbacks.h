#pragma once

#include "aaxsdk/AAX.h"

class AAX_IEffectParameters;
class AAX_IEffectGUI;

// The render callback of a component: one call renders a pass over several instances,
// each given by its context record (an array of field pointers that the host fills).
using AAX_CProcessProc = void (*)(void* const instancesBegin[], const void* instancesEnd);
// Optional companions of the render callback; this module registers none.
using AAX_CInstanceInitProc = AAX_Result (*)(const void* instanceContext, std::int32_t action);
using AAX_CBackgroundProc = AAX_Result (*)();

// The creation procedures of an effect (AAX_EProcPtrID). Each answers a new object
// holding one reference for the host, or null when none could be made.
using AAX_CCreateEffectParametersProc = AAX_IEffectParameters* (*)();
using AAX_CCreateEffectGUIProc = AAX_IEffectGUI* (*)();

// How AAX_IEffectDescriptor::AddProcPtr carries any of them; the procedure id tells
// the host which type to convert it back to.
using AAX_CProcPtr = void (*)();
