#pragma once

// The framework's handle of the deliverable's own module, as the module entry gave
// it; null until the entry has run. Read by the editor for its window class,
// window and resources.
extern void* gModuleHandle;
