#pragma once

#include "vst3sdk/pluginterfaces/Abi.h"

// The module's exports; nothing else leaves the library.
#ifdef _WIN32
#define VST3_EXPORT extern "C" __declspec(dllexport)
#else
#define VST3_EXPORT extern "C" __attribute__((visibility("default")))
#endif
