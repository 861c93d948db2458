#pragma once

#include "aaxsdk/AAX_IAutomationDelegate.h"

#include <string>
#include <vector>

// A host's automation of one instance: keeps the requests the instance makes.
class RecordingAutomation final : public AAX_IAutomationDelegate
{
public:
  enum class Kind
  {
    SetValue,
    Touch,
    Release,
  };
  struct Request
  {
    Kind mKind;
    std::string mIdentifier;
    double mNormalizedValue = 0.0; // set-value requests only

    bool operator==(const Request&) const = default;
  };

  AAX_Result PostSetValueRequest(AAX_CParamID identifier, double normalizedValue) override;
  AAX_Result PostTouchRequest(AAX_CParamID identifier) override;
  AAX_Result PostReleaseRequest(AAX_CParamID identifier) override;

  const std::vector<Request>& Requests() const { return mRequests; }

private:
  std::vector<Request> mRequests;
};
