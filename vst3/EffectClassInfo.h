#pragma once

#include "vst3sdk/pluginterfaces/PluginFactory.h"

// The effect's one VST3 class: its 16-byte identifier, whose text reads
// F2AEE70D00DE4F4E (a fixed prefix), then the maker code and the product code in
// hexadecimal, its extended class info, built once per load of the module, and the
// factory info.
extern const Steinberg::TUID& EffectClassId;
const Steinberg::PClassInfo2& EffectClassInfo();
extern const Steinberg::PFactoryInfo EffectFactoryInfo;
