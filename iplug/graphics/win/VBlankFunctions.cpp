/*
 * Fills the three vertical-blank function pointers from gdi32 by name. A name gdi32 lacks, or
 * gdi32 not being loaded, leaves that pointer null, and Complete() then answers false.
 */
#include "iplug/graphics/win/VBlankFunctions.h"

#include "iplug/graphics/win/SystemFunction.h"

namespace iplug
{
VBlankFunctions VBlankFunctions::FromGdi32()
{
  VBlankFunctions functions;
  functions.openAdapterFromHdc =
    LookUpSystemFunction<decltype(functions.openAdapterFromHdc)>(L"gdi32.dll", "D3DKMTOpenAdapterFromHdc");
  functions.waitForVerticalBlankEvent = LookUpSystemFunction<decltype(functions.waitForVerticalBlankEvent)>(
    L"gdi32.dll", "D3DKMTWaitForVerticalBlankEvent");
  functions.closeAdapter = LookUpSystemFunction<decltype(functions.closeAdapter)>(L"gdi32.dll", "D3DKMTCloseAdapter");
  return functions;
}
} // namespace iplug
