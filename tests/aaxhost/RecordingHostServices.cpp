/*
 * Implements the recording host services: assertion reports and traces are appended with null text
 * stored as empty strings, and AssertionNotes copies out the note of each report in order.
 */
#include "tests/aaxhost/RecordingHostServices.h"

#include "aaxsdk/AAX_Errors.h"

#include <stdexcept>

AAX_Result RecordingHostServices::HandleAssertFailure(const char* file, std::int32_t line, const char* note,
                                                      std::int32_t flags)
{
  mAssertions.push_back({file ? file : "", line, note ? note : "", flags});
  return AAX_SUCCESS;
}

AAX_Result RecordingHostServices::Trace(std::int32_t priority, const char* message)
{
  mTraces.push_back({priority, message ? message : ""});
  // The trace is stored before the throw, so a test still sees the message of the failing call.
  if (mThrowFromTrace)
    throw std::runtime_error("host trace failed");
  return AAX_SUCCESS;
}

std::vector<std::string> RecordingHostServices::AssertionNotes() const
{
  std::vector<std::string> notes;
  for (const Assertion& assertion : mAssertions)
    notes.push_back(assertion.mNote);
  return notes;
}
