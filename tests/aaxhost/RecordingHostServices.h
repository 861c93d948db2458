#pragma once

#include "aaxsdk/AAX_IHostServices.h"

#include <string>
#include <vector>

// A host's diagnostics: keeps every assertion report and trace. It can be made to
// throw from Trace, as a misbehaving host would.
class RecordingHostServices final : public AAX_IHostServices
{
public:
  struct Assertion
  {
    std::string mFile;
    std::int32_t mLine;
    std::string mNote;
    std::int32_t mFlags;
  };
  struct TraceLine
  {
    std::int32_t mPriority;
    std::string mMessage;
  };

  AAX_Result HandleAssertFailure(const char* file, std::int32_t line, const char* note, std::int32_t flags) override;
  AAX_Result Trace(std::int32_t priority, const char* message) override;

  void ThrowFromTrace() { mThrowFromTrace = true; }
  const std::vector<Assertion>& Assertions() const { return mAssertions; }
  const std::vector<TraceLine>& Traces() const { return mTraces; }
  std::vector<std::string> AssertionNotes() const;

private:
  std::vector<Assertion> mAssertions;
  std::vector<TraceLine> mTraces;
  bool mThrowFromTrace = false;
};
