// A module with the AAX deliverable's entry, to see what the entry stores.
#include "iplug/ModuleHandle.h"

extern "C" __declspec(dllexport) void* StoredModuleHandle() { return gModuleHandle; }
