/*
 * Turns a window's DPI into a scale factor: 144 DPI gives 1.5. A missing function, a null window
 * or a zero DPI gives 1.
 */
#include "iplug/graphics/win/ScreenScale.h"

#include "iplug/graphics/win/SystemFunction.h"

namespace iplug
{
float ScreenScaleOfWindow(HWND window)
{
  constexpr float kBaseDpi = 96.0f;
  static const auto getDpiForWindow = LookUpSystemFunction<UINT(WINAPI*)(HWND)>(L"user32.dll", "GetDpiForWindow");
  const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
  return dpi > 0 ? static_cast<float>(dpi) / kBaseDpi : 1.0f;
}
} // namespace iplug
