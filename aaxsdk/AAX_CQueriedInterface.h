#pragma once

#include "aaxsdk/ACF.h"

// One interface asked for on an unknown, with the reference the query took on that
// unknown; the reference is given back when the holder lets go.
template <typename Interface> class AAX_CQueriedInterface
{
public:
  AAX_CQueriedInterface() = default;
  AAX_CQueriedInterface(IACFUnknown* unknown, const acfIID& iid) { Query(unknown, iid); }
  AAX_CQueriedInterface(const AAX_CQueriedInterface&) = delete;
  AAX_CQueriedInterface& operator=(const AAX_CQueriedInterface&) = delete;
  ~AAX_CQueriedInterface() { Reset(); }

  // Lets go of the held interface, then asks `unknown` (may be null) for `iid`.
  void Query(IACFUnknown* unknown, const acfIID& iid)
  {
    Reset();
    void* interface = nullptr;
    if (unknown && unknown->QueryInterface(iid, &interface) == ACF_OK && interface)
    {
      mUnknown = unknown;
      mInterface = static_cast<Interface*>(interface);
    }
  }

  void Reset()
  {
    if (mUnknown)
      mUnknown->Release();
    mUnknown = nullptr;
    mInterface = nullptr;
  }

  Interface* Get() const { return mInterface; }

private:
  IACFUnknown* mUnknown = nullptr;
  Interface* mInterface = nullptr;
};
