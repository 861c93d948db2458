/*
 * Lower-cases the host's name and answers the first table entry whose text occurs anywhere in it,
 * or kHostUnknown.
 */
#include "iplug/HostIdentification.h"

#include <cctype>
#include <string>

namespace iplug
{
EHost LookUpHost(const char* hostName)
{
  struct Entry
  {
    const char* mText;
    EHost mHost;
  };
  static constexpr Entry kTable[] = {
    {"wavelab elements", kHostWaveLabElements},
    {"wavelab", kHostWaveLab},
    {"ardour", kHostArdour},
    {"mixbus", kHostMixbus},
    {"protools", kHostProTools},
    {"pro tools", kHostProTools},
  };
  // A null name reads as empty, which matches no entry.
  std::string lower = hostName ? hostName : "";
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Entry& entry : kTable)
    if (lower.find(entry.mText) != std::string::npos)
      return entry.mHost;
  return kHostUnknown;
}
} // namespace iplug
