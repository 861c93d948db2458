/*
 * Tests IParam: display precision taken from the step, widening a range narrower than one step,
 * snapping integer parameters, cutting names, normalising, and text in both directions. A value
 * that is not a number never becomes the current value and always displays as "nan".
 */
#include "iplug/IParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace iplug;

namespace
{
std::string Text(const IParam& param, double value, bool normalized)
{
  // DisplayText writes into a buffer of the size the class sets for display texts.
  char text[IParam::kMaxDisplayTextLength];
  param.DisplayText(value, normalized, text);
  return text;
}
} // namespace

TEST(IParam, DisplayPrecisionFollowsTheStep)
{
  struct Case
  {
    double step;
    int precision;
  };
  // Precision is the step's decimal places up to 6: 0.25 gives 2, while 1e-9 still gives 6.
  for (const Case& c : {Case{1.0, 0}, Case{0.1, 1}, Case{0.25, 2}, Case{0.001, 3}, Case{1e-7, 6}, Case{1e-9, 6}})
  {
    IParam param;
    param.DefineDouble("p", 0.0, 0.0, 10.0, c.step);
    EXPECT_EQ(param.DisplayPrecision(), c.precision) << c.step;
  }
}

TEST(IParam, RangeNarrowerThanAStepIsWidened)
{
  IParam param;
  // A range of 0 to 0.5 is narrower than a step of 1, so the maximum becomes 1.
  param.DefineDouble("p", 0.0, 0.0, 0.5, 1.0);
  EXPECT_EQ(param.Min(), 0.0);
  EXPECT_EQ(param.Max(), 1.0);
}

TEST(IParam, IntegerDefinitionSnapsAndStepsByOne)
{
  IParam param;
  param.DefineInteger("Bypass", 1, 0, 1);
  EXPECT_EQ(param.Kind(), IParam::kParamKindInteger);
  EXPECT_EQ(param.Step(), 1.0);
  EXPECT_EQ(param.GetFlags(), IParam::kParamSnapsToStep);
  EXPECT_EQ(param.Unit(), IParam::kUnitFromLabel);
  EXPECT_EQ(param.CurrentValue(), 1.0);
  // Snapping rounds halves up: 0.5 of the range 0 to 1 gives 1, and 0.49 gives 0.
  EXPECT_EQ(param.FromUnitRange(0.5), 1.0);
  EXPECT_EQ(param.FromUnitRange(0.49), 0.0);
  EXPECT_EQ(param.ClampToRange(0.7), 1.0);
  EXPECT_EQ(param.ClampToRange(-3.0), 0.0);
}

TEST(IParam, NamesAreCutToTheirFields)
{
  IParam param;
  const std::string longName(40, 'n');
  param.DefineDouble(longName.c_str(), 0.0, 0.0, 1.0, 0.1, "label", 0, "group");
  // A 40-character name keeps its first 31.
  EXPECT_EQ(std::string(param.Name()), longName.substr(0, 31));
  EXPECT_STREQ(param.Label(), "label");
  EXPECT_STREQ(param.Group(), "group");
}

TEST(IParam, NormalisingDoesNotSnapRealValues)
{
  IParam gain;
  gain.DefineDouble("Gain Intensity", 0.0, 0.0, 100.0, 1.0, "%");
  // With a step of 1, 0.333 still gives 33.3, since snapping applies only when the parameter's
  // flags ask for it.
  EXPECT_DOUBLE_EQ(gain.FromUnitRange(0.333), 33.3);
  EXPECT_EQ(gain.ToUnitRange(150.0), 1.0);
  EXPECT_EQ(gain.ToUnitRange(-5.0), 0.0);
  EXPECT_EQ(gain.ToUnitRange(25.0), 0.25);
}

TEST(IParam, NotANumberNeverBecomesTheValue)
{
  IParam volume;
  volume.DefineDouble("Volume", 0.0, -24.0, 24.0, 0.1, "dB");
  volume.Set(3.0);
  volume.Set(std::numeric_limits<double>::quiet_NaN());
  volume.SetNormalized(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(volume.CurrentValue(), 3.0);
  // "nan" reads as 0.0, the middle of -24 to 24, and "inf" as the maximum.
  EXPECT_EQ(volume.TextToValue("nan"), 0.0);
  EXPECT_EQ(volume.TextToValue("inf"), 24.0);
}

// A percentage, a level in decibels and a switch, defined as the effect does.
class IParamTexts : public ::testing::Test
{
protected:
  IParamTexts()
  {
    gain.DefineDouble("Gain Intensity", 0.0, 0.0, 100.0, 1.0, "%");
    volume.DefineDouble("Volume", 0.0, -24.0, 24.0, 0.1, "dB");
    bypass.DefineInteger("Bypass", 1, 0, 1);
  }
  IParam gain, volume, bypass;
};

TEST_F(IParamTexts, DisplayTexts)
{
  IParam negated;
  negated.DefineDouble("n", 0.0, -10.0, 10.0, 0.5, "", IParam::kFlagNegateDisplay | IParam::kFlagSignDisplay);

  struct Case
  {
    const IParam& param;
    double value;
    bool normalized;
    const char* text;
  };
  // 99.5 rounds away from zero to "100"; -0.0 shows no sign. With the negate flag, 2.5 shows as
  // "-2.5", and with the sign flag -2.5 shows as "+2.5", while 0 shows no sign.
  const Case cases[] = {
    {gain, 0.333, true, "33"},     {gain, 50.0, false, "50"},     {gain, 99.5, false, "100"}, // halves away from 0
    {volume, 0.0, false, "0.0"},   {volume, -0.0, false, "0.0"},  {volume, 0.5, true, "0.0"},
    {volume, -3.5, false, "-3.5"}, {volume, 1.0, true, "24.0"},   {bypass, 0.5, true, "1"},
    {bypass, 0.49, true, "0"},     {negated, 2.5, false, "-2.5"}, {negated, -2.5, false, "+2.5"},
    {negated, 0.0, false, "0.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(c.param, c.value, c.normalized), c.text) << c.param.Name() << " " << c.value;
}

TEST_F(IParamTexts, TextToValue)
{
  struct Case
  {
    const IParam& param;
    const char* text;
    double value;
  };
  // Texts clamp to the range and may lead with spaces or trail with a unit; "0.7" snaps the switch
  // to 1.
  const Case cases[] = {
    {gain, "150", 100.0},     {gain, "33.3 %", 33.3}, {gain, "-4", 0.0},    {volume, "no number", 0.0},
    {volume, "-3.5dB", -3.5}, {volume, "  12", 12.0}, {bypass, "0.7", 1.0}, {bypass, "0.2", 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(c.param.TextToValue(c.text), c.value) << c.param.Name() << " '" << c.text << "'";
  // 0.0 lies halfway between -24 and 24, so it normalises to 0.5.
  EXPECT_EQ(volume.ToUnitRange(volume.TextToValue("no number")), 0.5);
}

// One text on every platform and at every precision, signed or negated.
TEST(IParam, NotANumberReadsNan)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    double step;
    int flags;
  };
  for (const Case& c : {Case{1.0, 0}, Case{0.1, 0}, Case{0.001, IParam::kFlagSignDisplay},
                        Case{1e-7, IParam::kFlagNegateDisplay | IParam::kFlagSignDisplay}})
  {
    IParam param;
    param.DefineDouble("p", 0.0, -10.0, 10.0, c.step, "", c.flags);
    // Both signs of NaN and both value forms must give the same text.
    for (const double value : {nan, -nan})
      for (const bool normalized : {false, true})
        EXPECT_EQ(Text(param, value, normalized), "nan")
          << "step " << c.step << " flags " << c.flags << " value " << value << " normalised " << normalized;
  }
}
