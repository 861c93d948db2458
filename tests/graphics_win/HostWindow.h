#pragma once

#include <chrono>
#include <functional>
#include <windows.h>

// A visible top-level window standing in for the host's parent window, made once
// for the whole program: under wine without a window manager, hiding or destroying
// a visible top-level window waits two seconds for the X server. Null without a
// display (under wine, an X server named by $DISPLAY); the test then fails.
HWND TestHostWindow();

// Dispatches this thread's messages until `done` answers true or `timeout` passes;
// answers whether `done` did. `inspect` sees each message before it is dispatched.
bool PumpMessagesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                       const std::function<void(const MSG&)>& inspect = {});

// Dispatches this thread's messages for `duration`.
void PumpMessagesFor(std::chrono::milliseconds duration, const std::function<void(const MSG&)>& inspect = {});
