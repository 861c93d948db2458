/*
 * Checks how DescribeAaxComponent handles setups beyond the AAX limits. Each test describes one
 * setup into a new descriptor from the test host's collection. It then reads the host's assertion
 * notes and the logged descriptor calls. The host's services are started before each test and shut
 * down after it.
 */
#include "aaxsdk/AAX_Errors.h"
#include "iplug/aax/AaxComponentSetup.h"
#include "tests/aaxhost/AaxModule.h"
#include "tests/aaxhost/AaxTestHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using testing::ElementsAre;

// Setups beyond the limits, described with the host's services started, so that the
// assertion reports reach the host.
class AaxComponentLimits : public testing::Test
{
protected:
  // Stops the test at once if the module's startup does not return ACF_OK.
  void SetUp() override { ASSERT_EQ(mExports.ACFStartup(&mHost), ACF_OK); }
  void TearDown() override { mExports.ACFShutdown(&mHost); }

  AAX_Result Describe(const iplug::AaxComponentSetup& setup)
  {
    // Each call takes a fresh descriptor from the host's collection.
    return iplug::DescribeAaxComponent(mHost.Collection().NewDescriptor(), setup);
  }

  AaxExports mExports = LinkedAaxExports();
  AaxTestHost mHost;
};

TEST_F(AaxComponentLimits, TooManyMidiNodesAreReportedAndFifteenFieldsDescribed)
{
  iplug::AaxComponentSetup setup;
  setup.mNumAdditionalInputMIDINodes = 16;
  EXPECT_EQ(Describe(setup), AAX_SUCCESS);
  EXPECT_THAT(mHost.HostServices().AssertionNotes(),
              ElementsAre("setupInfo.mNumAdditionalInputMIDINodes <= kMaxAdditionalMIDINodes"));
  // 16 nodes are requested, but only 15 AddMIDINode field calls are logged.
  EXPECT_EQ(mHost.Collection().Log().CallsStartingWith("component 0 AddMIDINode field").size(), 15u);
}

TEST_F(AaxComponentLimits, TooManyAuxStemsAreReportedAndHeldToTheLimit)
{
  iplug::AaxComponentSetup setup;
  setup.mNumAuxOutputStems = 33;
  EXPECT_EQ(Describe(setup), AAX_SUCCESS);
  EXPECT_THAT(mHost.HostServices().AssertionNotes(), ElementsAre("setupInfo.mNumAuxOutputStems <= kMaxAuxOutputStems"));
  // 33 stems are requested, but only 32 are added.
  EXPECT_EQ(mHost.Collection().Log().CallsStartingWith("component 0 AddAuxOutputStem").size(), 32u);
}

TEST_F(AaxComponentLimits, OneHybridStemFormatAloneIsReportedAndNotAdded)
{
  iplug::AaxComponentSetup setup;
  setup.mHybridInputStemFormat = AAX_eStemFormat_Stereo;
  EXPECT_EQ(Describe(setup), AAX_SUCCESS);
  EXPECT_THAT(mHost.HostServices().AssertionNotes(),
              ElementsAre("(AAX_eStemFormat_None != setupInfo.mHybridInputStemFormat) == "
                          "(AAX_eStemFormat_None != setupInfo.mHybridOutputStemFormat)"));
  // With only the input format set, the assertion fires and no property with that identifier is
  // logged.
  EXPECT_TRUE(mHost.Collection().Log().CallsStartingWith("properties 0 AddProperty 91").empty());
}

TEST_F(AaxComponentLimits, AMissingComponentDescriptorRaisesTheNullObjectResult)
{
  // The host fails the component descriptor request with an error code, and Describe is expected
  // to throw instead of returning a result.
  mHost.Collection().Log().FailCall("NewComponentDescriptor", -20004);
  EXPECT_THROW(Describe({}), std::exception);
}
} // namespace
