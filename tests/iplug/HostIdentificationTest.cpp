/*
 * Tests LookUpHost, which maps a host's name to an EHost. The WaveLab editions are told apart, and
 * an unknown name, an empty name or a null pointer all give kHostUnknown.
 */
#include "iplug/HostIdentification.h"

#include <gtest/gtest.h>

using namespace iplug;

TEST(HostIdentification, NamesInTableOrder)
{
  struct Case
  {
    const char* name;
    EHost host;
  };
  const Case cases[] = {
    {"Ardour", kHostArdour},
    {"ardour-vst3-scanner", kHostArdour},
    {"Harrison Mixbus32C", kHostMixbus},
    {"WaveLab Pro 11", kHostWaveLab},
    {"WaveLab Elements 11", kHostWaveLabElements},
    {"Pro Tools", kHostProTools},
    {"REAPER", kHostUnknown},
    {"", kHostUnknown},
    {nullptr, kHostUnknown},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LookUpHost(c.name), c.host) << (c.name ? c.name : "null");
}
