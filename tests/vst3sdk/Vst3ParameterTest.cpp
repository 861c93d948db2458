/*
 * Unit tests for the parameter classes, the parameter container and the bounded string copies,
 * each built directly without a host. Two helpers serve them: TextOf renders a normalised value
 * through a parameter's toString, and MakeList builds a list parameter with id 7 from the given
 * entries. The tests pin down clamping, change reporting, text parsing, list stepping, lookup by
 * index and identifier, and truncation and zero-filling of copies.
 */
#include "vst3sdk/ParameterContainer.h"
#include "vst3sdk/String16.h"
#include "vst3sdk/StringListParameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// The returned string ends at the buffer's first zero unit, so comparisons see only the text
// toString wrote.
std::u16string TextOf(const Parameter& parameter, ParamValue normalized)
{
  String128 text;
  parameter.toString(normalized, text);
  return text;
}

std::unique_ptr<StringListParameter> MakeList(std::initializer_list<const char16*> entries)
{
  auto parameter = std::make_unique<StringListParameter>(u"Mode", 7);
  for (const char16* entry : entries)
    parameter->appendString(entry);
  return parameter;
}

TEST(Parameter, KeepsItsNormalisedValueWithinZeroToOne)
{
  Parameter parameter(u"Level", 3, u"dB", 0.25);
  EXPECT_EQ(parameter.getNormalized(), 0.25);
  EXPECT_TRUE(parameter.setNormalized(0.75));
  // setNormalized answers whether the value changed, so setting the value it already holds answers
  // false.
  EXPECT_FALSE(parameter.setNormalized(0.75));
  // Out-of-range values are clamped and count as a change: 1.5 becomes 1.0 and -2.0 becomes 0.0.
  EXPECT_TRUE(parameter.setNormalized(1.5));
  EXPECT_EQ(parameter.getNormalized(), 1.0);
  EXPECT_TRUE(parameter.setNormalized(-2.0));
  EXPECT_EQ(parameter.getNormalized(), 0.0);
  // NaN is refused rather than clamped, so the previous 0.0 stays.
  EXPECT_FALSE(parameter.setNormalized(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(parameter.getNormalized(), 0.0);
}

TEST(Parameter, InfoHoldsWhatItWasDefinedWith)
{
  // Constructor arguments in order: title, id, units, default normalised value, step count, flags,
  // unit id, short title, as the checks below read them back.
  const Parameter parameter(u"Level", 3, u"dB", 0.25, 0, ParameterInfo::kCanAutomate, 2, u"Lvl");
  const ParameterInfo& info = parameter.getInfo();
  EXPECT_EQ(info.id, 3u);
  EXPECT_EQ(std::u16string(info.title), u"Level");
  EXPECT_EQ(std::u16string(info.shortTitle), u"Lvl");
  EXPECT_EQ(std::u16string(info.units), u"dB");
  EXPECT_EQ(info.stepCount, 0);
  EXPECT_EQ(info.defaultNormalizedValue, 0.25);
  EXPECT_EQ(info.unitId, 2);
  EXPECT_EQ(info.flags, ParameterInfo::kCanAutomate);
}

TEST(Parameter, DefaultTextsShowTheNormalisedValue)
{
  // Step count 0 prints the normalised value with four decimals; a one-step toggle prints Off up
  // to 0.5 and On above it.
  const Parameter continuous(u"Level", 0);
  EXPECT_EQ(TextOf(continuous, 0.5), u"0.5000");
  const Parameter toggle(u"Switch", 1, nullptr, 0.0, 1);
  EXPECT_EQ(TextOf(toggle, 0.5), u"Off");
  EXPECT_EQ(TextOf(toggle, 0.51), u"On");

  ParamValue value = -1.0;
  // Parsing takes the leading number and ignores trailing text. Text without a number, NaN or null
  // fails and leaves value as it was, still 0.25.
  EXPECT_TRUE(continuous.fromString(u"0.25 units", value));
  EXPECT_EQ(value, 0.25);
  EXPECT_FALSE(continuous.fromString(u"none", value));
  EXPECT_FALSE(continuous.fromString(u"nan", value));
  EXPECT_FALSE(continuous.fromString(nullptr, value));
  EXPECT_EQ(value, 0.25);
}

TEST(StringListParameter, EachEntryAddsAStepAndIsAList)
{
  StringListParameter parameter(u"Bypass", 0x10000);
  // The step count is entries minus one: -1 when empty, 1 for two entries. A list adds kIsList to
  // kCanAutomate and starts at 0.
  EXPECT_EQ(parameter.getInfo().stepCount, -1);
  parameter.appendString(u"off");
  parameter.appendString(u"on");
  const ParameterInfo& info = parameter.getInfo();
  EXPECT_EQ(info.stepCount, 1);
  EXPECT_EQ(info.flags, ParameterInfo::kCanAutomate | ParameterInfo::kIsList);
  EXPECT_EQ(info.defaultNormalizedValue, 0.0);
  EXPECT_EQ(parameter.getNormalized(), 0.0);
}

TEST(StringListParameter, NormalisedPlainAndTextConversions)
{
  const auto list = MakeList({u"low", u"mid", u"high"});
  const StringListParameter& parameter = *list;
  struct Case
  {
    ParamValue normalized;
    ParamValue plain;
    const char16* text;
  };
  // Three entries split 0..1 into thirds; 1 and beyond select the last entry.
  const Case cases[] = {
    {0.0, 0, u"low"},  {0.33, 0, u"low"},  {0.34, 1, u"mid"},
    {0.5, 1, u"mid"},  {0.67, 2, u"high"}, {1.0, 2, u"high"},
    {7.0, 2, u"high"}, {-1.0, 0, u"low"},  {std::numeric_limits<double>::quiet_NaN(), 0, u"low"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(parameter.toPlain(c.normalized), c.plain) << c.normalized;
    EXPECT_EQ(TextOf(parameter, c.normalized), c.text) << c.normalized;
  }
  // The reverse mapping divides the index by the step count: index 1 of 2 steps gives 0.5. Indices
  // outside 0..2 clamp to 0 or 1.
  EXPECT_EQ(parameter.toNormalized(0), 0.0);
  EXPECT_EQ(parameter.toNormalized(1), 0.5);
  EXPECT_EQ(parameter.toNormalized(2), 1.0);
  EXPECT_EQ(parameter.toNormalized(5), 1.0);
  EXPECT_EQ(parameter.toNormalized(-1), 0.0);

  ParamValue value = -1.0;
  // fromString matches an entry's text exactly, case included, and yields that entry's normalised
  // value. A miss or null keeps the last success, 0.5.
  EXPECT_TRUE(parameter.fromString(u"high", value));
  EXPECT_EQ(value, 1.0);
  EXPECT_TRUE(parameter.fromString(u"mid", value));
  EXPECT_EQ(value, 0.5);
  EXPECT_FALSE(parameter.fromString(u"High", value));
  EXPECT_FALSE(parameter.fromString(nullptr, value));
  EXPECT_EQ(value, 0.5);
}

TEST(StringListParameter, TwoEntriesSwitchAtOneHalf)
{
  const auto list = MakeList({u"off", u"on"});
  const StringListParameter& parameter = *list;
  // With two entries the split falls at exactly 0.5, and 0.5 itself already selects the second
  // entry.
  EXPECT_EQ(TextOf(parameter, 0.49), u"off");
  EXPECT_EQ(TextOf(parameter, 0.5), u"on");
  EXPECT_EQ(parameter.toPlain(0.5), 1.0);
}

TEST(StringListParameter, WithoutEntriesEverythingIsZeroAndEmpty)
{
  const StringListParameter parameter(u"Empty", 1);
  // With no entries every conversion answers 0 and the text is empty rather than failing.
  EXPECT_EQ(parameter.toPlain(0.7), 0.0);
  EXPECT_EQ(parameter.toNormalized(3), 0.0);
  EXPECT_EQ(TextOf(parameter, 0.7), u"");
}

TEST(StringListParameter, LongEntriesAreCutTo127Units)
{
  const std::u16string longText(300, u'x');
  const auto list = MakeList({longText.c_str()});
  const StringListParameter& parameter = *list;
  // A 300-unit entry comes back as its first 127 units, leaving room for the terminator in a
  // 128-unit String128.
  EXPECT_EQ(TextOf(parameter, 0.0), longText.substr(0, 127));
}

TEST(ParameterContainer, FindsParametersByIndexAndIdentifier)
{
  ParameterContainer container;
  // addParameter takes ownership and returns the stored pointer, which lookups must hand back
  // unchanged. Index order follows insertion, while id lookup does not depend on it.
  Parameter* first = container.addParameter(std::make_unique<Parameter>(u"A", 0x10000));
  Parameter* second = container.addParameter(std::make_unique<Parameter>(u"B", 0));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(container.getParameterCount(), 2);
  EXPECT_EQ(container.getParameterByIndex(0), first);
  EXPECT_EQ(container.getParameterByIndex(1), second);
  EXPECT_EQ(container.getParameter(0x10000), first);
  EXPECT_EQ(container.getParameter(0), second);
  // Unknown ids and out-of-range indices, negative ones included, answer null.
  EXPECT_EQ(container.getParameter(1), nullptr);
  EXPECT_EQ(container.getParameterByIndex(2), nullptr);
  EXPECT_EQ(container.getParameterByIndex(-1), nullptr);

  // removeAll empties both the index lookup and the id lookup.
  container.removeAll();
  EXPECT_EQ(container.getParameterCount(), 0);
  EXPECT_EQ(container.getParameter(0), nullptr);
}

TEST(ParameterContainer, RefusesATakenIdentifierAndNull)
{
  ParameterContainer container;
  Parameter* original = container.addParameter(std::make_unique<Parameter>(u"A", 5));
  // A taken id or a null parameter is refused with null; the first holder keeps the id and the
  // count stays 1.
  EXPECT_EQ(container.addParameter(std::make_unique<Parameter>(u"B", 5)), nullptr);
  EXPECT_EQ(container.addParameter(nullptr), nullptr);
  EXPECT_EQ(container.getParameterCount(), 1);
  EXPECT_EQ(container.getParameter(5), original);
}

TEST(String16, CopiesAreBoundedTerminatedAndZeroFilled)
{
  char16 destination[6];
  // Pre-filling with '#' exposes any unit the copy leaves unwritten.
  std::fill(std::begin(destination), std::end(destination), u'#');
  // The copy stops at size minus one: 5 of the 8 source units, then the terminator in the sixth.
  copyString16(destination, 6, u"abcdefgh");
  EXPECT_EQ(std::u16string(destination), u"abcde");

  std::fill(std::begin(destination), std::end(destination), u'#');
  copyAsciiToString16(destination, 6, "ab");
  // All six units are compared, because the space after the text is zero-filled, not merely
  // terminated.
  EXPECT_EQ(std::u16string(destination, 6), std::u16string(u"ab\0\0\0\0", 6));

  // An unterminated source is read no further than its field.
  const char8 field[3] = {'x', 'y', 'z'};
  copyAsciiToString16(destination, 6, field, 3);
  EXPECT_EQ(std::u16string(destination), u"xyz");

  // A null source leaves an empty string.
  copyString16(destination, 6, nullptr);
  EXPECT_EQ(destination[0], 0);

  char8 narrow[8];
  // A unit outside ASCII becomes '?' in the narrow copy.
  copyString16ToAscii(narrow, 8, u"a\u00e9b");
  EXPECT_EQ(std::string(narrow), "a?b");
}
} // namespace
