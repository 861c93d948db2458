#pragma once

#include <windows.h>

namespace iplug
{
// The window class every editor window of the module is made of ("IPlugWndClass",
// double-click messages, a device context of its own for the OpenGL context). It is
// registered when the module's first editor window opens and unregistered when its
// last closes; any thread that owns an editor window may do either.
namespace EditorWindowClass
{
inline constexpr wchar_t kName[] = L"IPlugWndClass";

// Counts one more window; registers the class with `module` and `procedure` for the
// first. Answers whether the class is registered.
bool Acquire(HINSTANCE module, WNDPROC procedure);
// Counts one window less; unregisters the class after the last.
void Release(HINSTANCE module);
} // namespace EditorWindowClass
} // namespace iplug
