/*
 * Checks the controller's parameters on an opened instance. Each info is compared against a table
 * in index order, with the host bypass kHostBypassId first ahead of ids 0 to 6, and the single
 * root unit is checked. Normalised values are turned into texts and back, and into plain values
 * and back. The last test checks the text given for a value that is not a number.
 */
#include "tests/vst3/BundleFixture.h"
#include "vst3sdk/pluginterfaces/Units.h"

#include <cmath>
#include <limits>

using namespace bundle_tests;

TEST_F(BundleTest, EightParametersWithTheirInfosInOneRootUnit)
{
  struct Expected
  {
    Vst::ParamID id;
    const char* title;
    const char* units;
    int32 stepCount;
    double defaultValue;
    int32 flags;
  };
  // Flags 1 is kCanAutomate. 0x10009 adds kIsList and kIsBypass, which mark the host's bypass. The
  // volume's default of 0.5 reads as 0 dB.
  const Expected table[] = {
    {kHostBypassId, "Bypass", "", 1, 0.0, 0x10009},
    {0, "Gain Intensity", "%", 0, 0.0, 1},
    {1, "Transient Intensity", "%", 0, 0.0, 1},
    {2, "Pitch Intensity", "%", 0, 0.0, 1},
    {3, "HPF Intensity", "%", 0, 0.0, 1},
    {4, "LPF Intensity", "%", 0, 0.0, 1},
    {5, "Volume", "dB", 0, 0.5, 1},
    {6, "Bypass", "", 1, 1.0, 1},
  };
  auto session = Open();
  ASSERT_TRUE(session);
  const auto infos = session->parameterInfos();
  ASSERT_EQ(session->controller()->getParameterCount(), 8);
  ASSERT_EQ(infos.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i)
  {
    const Expected& e = table[i];
    const Vst::ParameterInfo& info = infos[i];
    EXPECT_EQ(info.id, e.id) << "index " << i;
    EXPECT_EQ(ToAscii(info.title), e.title) << "index " << i;
    EXPECT_EQ(ToAscii(info.shortTitle), "") << "index " << i;
    EXPECT_EQ(ToAscii(info.units), e.units) << "index " << i;
    EXPECT_EQ(info.stepCount, e.stepCount) << "index " << i;
    EXPECT_EQ(info.defaultNormalizedValue, e.defaultValue) << "index " << i;
    EXPECT_EQ(info.unitId, 0) << "index " << i;
    EXPECT_EQ(info.flags, e.flags) << "index " << i;
    // A fresh instance holds every parameter at its info's default.
    EXPECT_EQ(session->controller()->getParamNormalized(e.id), e.defaultValue) << "index " << i;
  }
  Vst::ParameterInfo beyond{};
  // Index 8 is one past the last parameter.
  EXPECT_NE(session->controller()->getParameterInfo(8, &beyond), kResultOk);

  auto units = queryInterface<Vst::IUnitInfo>(session->controller());
  ASSERT_TRUE(units);
  ASSERT_EQ(units->getUnitCount(), 1);
  Vst::UnitInfo root{};
  ASSERT_EQ(units->getUnitInfo(0, &root), kResultOk);
  EXPECT_EQ(root.id, 0);
  EXPECT_EQ(root.parentUnitId, -1);
  EXPECT_EQ(ToAscii(root.name), "Root");
  EXPECT_EQ(root.programListId, -1);
}

TEST_F(BundleTest, ValuesToTexts)
{
  struct Case
  {
    Vst::ParamID id;
    double normalized;
    const char* text;
  };
  // Volume maps 0 to 1 onto -24 to +24 dB as 48 × normalised − 24, so 0.75 gives 12.0 with one
  // decimal. Percent parameters round to whole numbers (0.333 gives 33), and parameter 6 reads 1
  // from 0.5 upward.
  const Case cases[] = {
    {0, 0.333, "33"},           {0, 1.0, "100"}, {5, 0.5, "0.0"}, {5, 0.0, "-24.0"},
    {5, 0.75, "12.0"},          {6, 0.5, "1"},   {6, 0.49, "0"},  {kHostBypassId, 0.0, "off"},
    {kHostBypassId, 1.0, "on"},
  };
  auto session = Open();
  ASSERT_TRUE(session);
  for (const Case& c : cases)
    EXPECT_EQ(session->parameterText(c.id, c.normalized).value_or("(refused)"), c.text)
      << "parameter " << c.id << " at " << c.normalized;
}

TEST_F(BundleTest, TextsToValues)
{
  struct Case
  {
    Vst::ParamID id;
    const char* text;
    double normalized;
  };
  // 150 % clamps to 1.0, and -12 dB gives (-12 + 24) / 48 = 0.25. A text with no number answers
  // 0.5, the volume's default, instead of being refused.
  const Case cases[] = {
    {0, "150", 1.0}, {0, "50", 0.5}, {5, "no number", 0.5},      {5, "-12", 0.25},
    {6, "0", 0.0},   {6, "1", 1.0},  {kHostBypassId, "on", 1.0},
  };
  auto session = Open();
  ASSERT_TRUE(session);
  for (const Case& c : cases)
  {
    const auto value = session->parameterValue(c.id, c.text);
    ASSERT_TRUE(value) << "parameter " << c.id << " from '" << c.text << "'";
    EXPECT_EQ(*value, c.normalized) << "parameter " << c.id << " from '" << c.text << "'";
  }
}

TEST_F(BundleTest, NormalisedAndPlainValues)
{
  auto session = Open();
  ASSERT_TRUE(session);
  Vst::IEditController* controller = session->controller();
  // Plain values keep the fraction that the text rounds away: 0.333 gives 33.3 here but reads as
  // "33".
  EXPECT_NEAR(controller->normalizedParamToPlain(0, 0.333), 33.3, 1e-12) << "not snapped to the step";
  EXPECT_EQ(controller->normalizedParamToPlain(6, 0.5), 1.0);
  EXPECT_EQ(controller->normalizedParamToPlain(6, 0.49), 0.0);
  EXPECT_EQ(controller->plainParamToNormalized(5, 12.0), 0.75);
  // 30 dB lies beyond the +24 dB end and clamps to 1.0.
  EXPECT_EQ(controller->plainParamToNormalized(5, 30.0), 1.0);
}

// A value that is not a number has one text on every platform: no rounding of it
// to an integer, whatever the C library prints for it.
TEST_F(BundleTest, NotANumberHasOneTextOnEveryParameter)
{
  auto session = Open();
  ASSERT_TRUE(session);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Vst::ParameterInfo& info : session->parameterInfos())
  {
    // The host bypass reads NaN as off, and every other parameter reads nan.
    const std::string expected = info.id == kHostBypassId ? "off" : "nan";
    EXPECT_EQ(session->parameterText(info.id, nan), expected) << info.id;
    // -nan has its sign bit set and must still read the same as nan.
    EXPECT_EQ(session->parameterText(info.id, -nan), expected) << info.id;
  }
}
