#include "ModuleHandle.h"

void* gModuleHandle = nullptr;
