/*
 * Keeps a per-object reference count and a module-wide count of live objects, which every
 * constructor raises and every destructor lowers.
 */
#include "aaxsdk/CACFUnknown.h"

namespace
{
std::atomic<acfUInt32> gLiveObjects{0};
}

CACFUnknown::CACFUnknown() { gLiveObjects.fetch_add(1); }

CACFUnknown::~CACFUnknown() { gLiveObjects.fetch_sub(1); }

acfUInt32 CACFUnknown::LiveObjectCount() { return gLiveObjects.load(); }

acfUInt32 CACFUnknown::InternalAddRef() { return mReferenceCount.fetch_add(1) + 1; }

acfUInt32 CACFUnknown::InternalRelease()
{
  // fetch_sub returns the count before the decrement, so releasing the last of one reference gives
  // 0 and deletes the object.
  const acfUInt32 remaining = mReferenceCount.fetch_sub(1) - 1;
  if (remaining == 0)
    delete this;
  return remaining;
}

ACFRESULT CACFUnknown::InternalQueryInterface(const acfIID&, void** interface)
{
  if (!interface)
    return ACF_E_POINTER;
  *interface = nullptr;
  return ACF_E_NOINTERFACE;
}

ACFRESULT CACFUnknown::HandOutInterface(void* found, void** interface)
{
  if (!interface)
    return ACF_E_POINTER;
  *interface = found;
  InternalAddRef();
  return ACF_OK;
}
