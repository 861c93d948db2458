/*
 * Tests AAX_CheckedResult, AAX::Exception::ResultError and the module's link to host services,
 * using an AaxTestHost whose RecordingHostServices keeps every trace and assertion. The fixture
 * starts the module with the host in SetUp and shuts it down in TearDown. The tests show that a
 * failure is traced and thrown, that result codes get names, and that assertions report file, line
 * and expression text. They also show that reports stop after shutdown, with a null host, without
 * the services interface, and before any startup.
 */
#include "aaxsdk/AAX_CHostServices.h"
#include "aaxsdk/AAX_CheckedResult.h"
#include "aaxsdk/AAX_Exception.h"
#include "aaxsdk/AAX_Exports.h"
#include "tests/aaxhost/AaxTestHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using testing::ElementsAre;
using testing::Field;

// The module holds the host's services from ACFStartup to ACFShutdown.
class WithHostServices : public testing::Test
{
protected:
  // A fatal assertion in SetUp skips the test body, so no test runs without a started host.
  void SetUp() override { ASSERT_EQ(ACFStartup(&mHost), ACF_OK); }
  void TearDown() override { ACFShutdown(&mHost); }
  AaxTestHost mHost;
};

using AaxCheckedResult = WithHostServices;

TEST_F(AaxCheckedResult, SuccessPassesSilently)
{
  AAX_CheckedResult result;
  EXPECT_NO_THROW(result = AAX_SUCCESS);
  // Converts back to the stored code.
  EXPECT_EQ(static_cast<AAX_Result>(result), AAX_SUCCESS);
  EXPECT_TRUE(mHost.HostServices().Traces().empty());
}

TEST_F(AaxCheckedResult, AFailureIsTracedAndThrownWithItsCode)
{
  AAX_CheckedResult result;
  try
  {
    result = AAX_ERROR_NULL_OBJECT;
    FAIL() << "no exception";
  }
  catch (const AAX::Exception::ResultError& error)
  {
    EXPECT_EQ(error.Result(), AAX_ERROR_NULL_OBJECT);
    // The text is the code's name followed by its number in parentheses.
    EXPECT_EQ(error.What(), "AAX_ERROR_NULL_OBJECT (-20004)");
  }
  // A checked result built from a failure already throws in its constructor, not only on
  // assignment.
  EXPECT_THROW(AAX_CheckedResult{AAX_ERROR_INVALID_PARAMETER_ID}, AAX::Exception::ResultError);
  // Each throw leaves one trace, in order; the first is also checked for its priority.
  EXPECT_THAT(mHost.HostServices().Traces(),
              ElementsAre(testing::AllOf(Field(&RecordingHostServices::TraceLine::mPriority, 0x04000000),
                                         Field(&RecordingHostServices::TraceLine::mMessage,
                                               "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)")),
                          Field(&RecordingHostServices::TraceLine::mMessage,
                                "AAX_CheckedResult - throwing AAX_ERROR_INVALID_PARAMETER_ID (-20001)")));
}

TEST(AaxResultError, NamesEveryKnownResult)
{
  const std::pair<AAX_Result, const char*> names[] = {
    {AAX_SUCCESS, "AAX_SUCCESS (0)"},
    {-20001, "AAX_ERROR_INVALID_PARAMETER_ID (-20001)"},
    {-20004, "AAX_ERROR_NULL_OBJECT (-20004)"},
    {-20006, "AAX_ERROR_INVALID_CHUNK_INDEX (-20006)"},
    {-20007, "AAX_ERROR_INVALID_CHUNK_ID (-20007)"},
    {-20009, "AAX_ERROR_UNIMPLEMENTED (-20009)"},
    {-20042, "AAX_ERROR_UNKNOWN_EXCEPTION (-20042)"},
    {-1, "unknown result (-1)"},
  };
  // A code not in the table is named "unknown result" with its number kept.
  for (const auto& [result, text] : names)
    EXPECT_EQ(AAX::Exception::ResultError(result).What(), text);
}

using AaxHostServices = WithHostServices;

TEST_F(AaxHostServices, AnAssertionReportsItsPositionTextAndFlag)
{
  const AAX_Result err = AAX_ERROR_NULL_OBJECT;
  // __LINE__ + 1 is the line of the next assertion, the one that fails and is reported.
  const int line = __LINE__ + 1;
  AAX_ASSERT(err == AAX_SUCCESS);
  // This assertion holds, so exactly one report is expected.
  AAX_ASSERT(err != AAX_SUCCESS);
  ASSERT_EQ(mHost.HostServices().Assertions().size(), 1u);
  const RecordingHostServices::Assertion& assertion = mHost.HostServices().Assertions()[0];
  EXPECT_THAT(assertion.mFile, testing::EndsWith("CheckedResultTest.cpp"));
  EXPECT_EQ(assertion.mLine, line);
  EXPECT_EQ(assertion.mNote, "err == AAX_SUCCESS");
  EXPECT_EQ(assertion.mFlags, 1);
}

TEST_F(AaxHostServices, ASecondStartupKeepsTheFirstHostAndShutdownEndsReports)
{
  AaxTestHost other;
  // A second startup with another host succeeds but keeps the first host's services: the trace
  // reaches mHost and the other host gains no reference.
  ASSERT_EQ(ACFStartup(&other), ACF_OK);
  AAX_CHostServices::Trace(AAX_eTracePriority_Normal, "to %s", "the first");
  EXPECT_EQ(other.References(), 0);
  ASSERT_EQ(mHost.HostServices().Traces().size(), 1u);
  EXPECT_EQ(mHost.HostServices().Traces()[0].mMessage, "to the first");

  // The module holds one reference to the first host until shutdown releases it.
  EXPECT_EQ(mHost.References(), 1);
  ASSERT_EQ(ACFShutdown(&mHost), ACF_OK);
  EXPECT_EQ(mHost.References(), 0);
  // After shutdown both traces and assertions are dropped; TearDown then calls ACFShutdown once
  // more.
  AAX_CHostServices::Trace(AAX_eTracePriority_Normal, "lost");
  AAX_ASSERT(false);
  EXPECT_EQ(mHost.HostServices().Traces().size(), 1u);
  EXPECT_TRUE(mHost.HostServices().Assertions().empty());
}

TEST_F(AaxHostServices, AStartupWithoutAHostLetsGoOfTheServices)
{
  // Startup with a null host succeeds and releases the reference to mHost taken in SetUp.
  ASSERT_EQ(ACFStartup(nullptr), ACF_OK);
  EXPECT_EQ(mHost.References(), 0);
  AAX_ASSERT(false);
  EXPECT_TRUE(mHost.HostServices().Assertions().empty());
}

TEST(AaxHostServicesAbsent, AHostWithoutServicesGetsNoReports)
{
  AaxTestHost host;
  // The host refuses AAX_IID_IHostServices, so the module has nowhere to report even though
  // startup succeeds.
  host.Withhold(AAX_IID_IHostServices);
  ASSERT_EQ(ACFStartup(&host), ACF_OK);
  AAX_ASSERT(false);
  AAX_CHostServices::Trace(AAX_eTracePriority_High, "lost");
  EXPECT_TRUE(host.HostServices().Assertions().empty());
  EXPECT_TRUE(host.HostServices().Traces().empty());
  ACFShutdown(&host);
}

TEST(AaxHostServicesAbsent, TracesBeforeStartupGoNowhere)
{
  // No startup has happened in this test, so the failed assertion reaches no host, and the checked
  // result throws without any trace.
  AAX_ASSERT(false);
  EXPECT_THROW(AAX_CheckedResult{AAX_ERROR_UNIMPLEMENTED}, AAX::Exception::ResultError);
}
} // namespace
