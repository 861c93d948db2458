#pragma once

#include <windows.h>

namespace iplug
{
// gdi32's display-driver thunks that pace redraws by the vertical blank. mingw-w64
// ships no d3dkmthk.h, so the three records are declared here with the driver
// interface's layout.
using D3DKMT_HANDLE = UINT;
using NtStatus = LONG;

struct D3DKMT_OPENADAPTERFROMHDC
{
  HDC hDc;
  D3DKMT_HANDLE hAdapter;
  LUID AdapterLuid;
  UINT VidPnSourceId;
};

struct D3DKMT_WAITFORVERTICALBLANKEVENT
{
  D3DKMT_HANDLE hAdapter;
  D3DKMT_HANDLE hDevice;
  UINT VidPnSourceId;
};

struct D3DKMT_CLOSEADAPTER
{
  D3DKMT_HANDLE hAdapter;
};

// The three functions the redraw thread calls. Systems before Windows 8 (and wine)
// lack some of them; tests put their own in to make them missing or failing.
struct VBlankFunctions
{
  NtStatus(APIENTRY* openAdapterFromHdc)(D3DKMT_OPENADAPTERFROMHDC*) = nullptr;
  NtStatus(APIENTRY* waitForVerticalBlankEvent)(const D3DKMT_WAITFORVERTICALBLANKEVENT*) = nullptr;
  NtStatus(APIENTRY* closeAdapter)(const D3DKMT_CLOSEADAPTER*) = nullptr;

  // Looked up in gdi32 at run time: "D3DKMTOpenAdapterFromHdc",
  // "D3DKMTWaitForVerticalBlankEvent" and "D3DKMTCloseAdapter".
  static VBlankFunctions FromGdi32();

  bool Complete() const { return openAdapterFromHdc && waitForVerticalBlankEvent && closeAdapter; }
};
} // namespace iplug
