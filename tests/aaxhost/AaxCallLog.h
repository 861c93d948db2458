#pragma once

#include "aaxsdk/AAX.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Every description call a host received, in order, one line each, such as
// `component 0 AddPrivateData field 6 size 4 options 0`; a call that was made to fail
// ends with ` -> ` and its result. Calls can be made to fail by operation name.
class AaxCallLog
{
public:
  static constexpr int kEveryCall = -1;

  // Makes call number `occurrence` (counted from 0) of `operation`, or every call with
  // kEveryCall, answer `result`. An object-making operation then answers null.
  void FailCall(const std::string& operation, AAX_Result result, int occurrence = kEveryCall);

  // Logs the call and answers what it was made to answer, else AAX_SUCCESS.
  AAX_Result Record(const std::string& operation, const std::string& line);
  // Adds what the last call made to its line: `NewDescriptor = effect 0`.
  void NameMadeObject(const std::string& name);

  const std::vector<std::string>& Calls() const { return mCalls; }
  // The calls whose line starts with `prefix`, such as "properties 1 ".
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

private:
  struct Failure
  {
    AAX_Result mResult;
    int mOccurrence;
  };
  std::vector<std::string> mCalls;
  std::multimap<std::string, Failure> mFailures;
  std::map<std::string, int> mCounts;
};

// Pieces of the log lines.
std::string QuotedText(const char* text);
std::string HexNumber(std::uint32_t value);
