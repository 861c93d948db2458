/*
 * Defines the module handle, null until the module entry sets it.
 */
#include "iplug/ModuleHandle.h"

void* gModuleHandle = nullptr;
