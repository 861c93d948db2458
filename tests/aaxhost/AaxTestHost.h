#pragma once

#include "aaxsdk/ACF.h"
#include "tests/aaxhost/RecordingAutomation.h"
#include "tests/aaxhost/RecordingCollection.h"
#include "tests/aaxhost/RecordingController.h"
#include "tests/aaxhost/RecordingHostServices.h"

#include <stdexcept>
#include <vector>

// The host's unknown that a test hands to the module: it offers the collection, the
// diagnostics, the controller and the automation, each unless withheld, and counts
// the references the module holds on it. It can be made to throw from its queries.
class AaxTestHost final : public IACFUnknown
{
public:
  ACFRESULT QueryInterface(const acfIID& iid, void** interface) override;
  acfUInt32 AddRef() override { return static_cast<acfUInt32>(++mReferences); }
  acfUInt32 Release() override { return static_cast<acfUInt32>(--mReferences); }

  void Withhold(const acfIID& iid) { mWithheld.push_back(iid); }
  void ThrowFromQueries() { mThrowFromQueries = true; }
  // References taken through QueryInterface or AddRef and not given back.
  int References() const { return mReferences; }

  RecordingCollection& Collection() { return mCollection; }
  RecordingHostServices& HostServices() { return mHostServices; }
  RecordingController& Controller() { return mController; }
  RecordingAutomation& Automation() { return mAutomation; }

private:
  RecordingCollection mCollection;
  RecordingHostServices mHostServices;
  RecordingController mController;
  RecordingAutomation mAutomation;
  std::vector<acfIID> mWithheld;
  bool mThrowFromQueries = false;
  int mReferences = 0;
};
