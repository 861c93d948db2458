/*
 * Logs each host call as one line and chooses its result. FailCall stores wanted failures by
 * operation. Record counts that operation's calls, applies any failure matching the count, and
 * appends the line, with the result if it is not success. NameMadeObject then extends that same
 * last line.
 */
#include "tests/aaxhost/AaxCallLog.h"

#include "aaxsdk/AAX_Errors.h"

#include <cstdio>

void AaxCallLog::FailCall(const std::string& operation, AAX_Result result, int occurrence)
{
  mFailures.insert({operation, {result, occurrence}});
}

AAX_Result AaxCallLog::Record(const std::string& operation, const std::string& line)
{
  // The count is read before it is incremented, so the first call of an operation is occurrence 0.
  const int occurrence = mCounts[operation]++;
  AAX_Result result = AAX_SUCCESS;
  const auto [first, last] = mFailures.equal_range(operation);
  // When several failures match, the last one in insertion order wins, because equal multimap keys
  // keep the order they were inserted in.
  for (auto failure = first; failure != last; ++failure)
    if (failure->second.mOccurrence == kEveryCall || failure->second.mOccurrence == occurrence)
      result = failure->second.mResult;
  mCalls.push_back(result == AAX_SUCCESS ? line : line + " -> " + std::to_string(result));
  return result;
}

// Must follow the Record of the call that made the object, since it appends to the last line; it
// needs at least one recorded call.
void AaxCallLog::NameMadeObject(const std::string& name) { mCalls.back() += " = " + name; }

std::vector<std::string> AaxCallLog::CallsStartingWith(const std::string& prefix) const
{
  std::vector<std::string> calls;
  for (const std::string& call : mCalls)
    if (call.compare(0, prefix.size(), prefix) == 0)
      calls.push_back(call);
  return calls;
}

std::string QuotedText(const char* text)
{
  if (!text)
    return "null";
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string HexNumber(std::uint32_t value)
{
  char text[16];
  // "0x%X" prints uppercase hex without leading zeros, so 0x00010002 becomes "0x10002".
  std::snprintf(text, sizeof(text), "0x%X", static_cast<unsigned>(value));
  return text;
}
