#pragma once

#include "aaxsdk/ACF.h"

#include <atomic>

// The reference count behind every object the module hands to a host. A new object
// holds one reference, owned by whoever made it; the last Release deletes it. The
// module-wide count of live objects is what ACFCanUnloadNow answers.
class CACFUnknown
{
public:
  CACFUnknown();
  CACFUnknown(const CACFUnknown&) = delete;
  CACFUnknown& operator=(const CACFUnknown&) = delete;
  virtual ~CACFUnknown();

  static acfUInt32 LiveObjectCount();

protected:
  acfUInt32 InternalAddRef();
  acfUInt32 InternalRelease();
  // Answers the interfaces of the derived object; this base knows none.
  virtual ACFRESULT InternalQueryInterface(const acfIID& iid, void** interface);
  // Answers a query with `found`, taking the reference that goes with it.
  ACFRESULT HandOutInterface(void* found, void** interface);

private:
  std::atomic<acfUInt32> mReferenceCount{1};
};

// Routes the root interface of a class that derives from both an IACFUnknown
// interface and CACFUnknown to the counted implementation.
#define ACF_DECLARE_STANDARD_UNKNOWN()                                                                                 \
  ACFRESULT QueryInterface(const acfIID& iid, void** interface) override                                               \
  {                                                                                                                    \
    return InternalQueryInterface(iid, interface);                                                                     \
  }                                                                                                                    \
  acfUInt32 AddRef() override { return InternalAddRef(); }                                                             \
  acfUInt32 Release() override { return InternalRelease(); }
