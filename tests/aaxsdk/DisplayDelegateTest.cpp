/*
 * Checks the texts that display delegates make from parameter values, both unlimited and cut to a
 * maximum length. It covers numbers with fixed decimals and optional trailing blanks, wrapped by a
 * unit decorator, and two-text binary values. The helper Text chooses between ValueToString and
 * ValueToStringWithLength by a sentinel limit, so one table of cases exercises both calls. Other
 * cases check integer texts, locale independence, NaN, and that a decorator's clone keeps working
 * after the original is destroyed.
 */
#include "aaxsdk/AAX_CBinaryDisplayDelegate.h"
#include "aaxsdk/AAX_CNumberDisplayDelegate.h"
#include "aaxsdk/AAX_CUnitDisplayDelegateDecorator.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// A limit no case uses as a real length, so Text can tell "no limit" apart from the zero and
// negative limits the table also tries.
constexpr std::int32_t kUnlimited = -1000;

struct TextCase
{
  double value;
  const char* unit;
  std::int32_t maxLength; // kUnlimited: the text without a limit
  const char* expected;
};

// The text starts non-empty, so a call that reports success but leaves the text untouched fails
// the comparison. EXPECT_TRUE records a failed conversion without stopping the case loop.
std::string Text(const AAX_IDisplayDelegate<double>& delegate, double value, std::int32_t maxLength)
{
  std::string text = "stale";
  if (maxLength == kUnlimited)
    EXPECT_TRUE(delegate.ValueToString(value, &text));
  else
    EXPECT_TRUE(delegate.ValueToStringWithLength(value, maxLength, &text));
  return text;
}

TEST(NumberDisplayDelegate, PercentAndDecibelTextsShowTwoDecimalsThenTheUnitWithinTheLimit)
{
  // Worked trace for 50 with "%": at limit 4, "50.00" is cut to "50.0" and the unit no longer
  // fits. At limit 3 it is cut to "50.", the point is dropped to give "50", and then "%" fits in
  // the third place. For -24 with "dB" at limit 4, "-24" remains and the two-character unit would
  // need 5.
  const TextCase cases[] = {
    {50.0, "%", kUnlimited, "50.00%"},
    {0.0, "dB", kUnlimited, "0.00dB"},
    {-0.0, "dB", kUnlimited, "0.00dB"},
    {-24.0, "dB", kUnlimited, "-24.00dB"},
    {33.3, "%", kUnlimited, "33.30%"},
    {0.005, "%", kUnlimited, "0.01%"},
    {100.0, "%", kUnlimited, "100.00%"},
    // The number is cut to the limit, a decimal point left at its end goes, and the
    // unit comes only when it fits whole.
    {50.0, "%", 7, "50.00%"},
    {50.0, "%", 6, "50.00%"},
    {50.0, "%", 5, "50.00"},
    {50.0, "%", 4, "50.0"},
    {50.0, "%", 3, "50%"},
    {50.0, "%", 2, "50"},
    {50.0, "%", 1, "5"},
    {50.0, "%", 0, ""},
    {50.0, "%", -3, ""},
    {-24.0, "dB", 8, "-24.00dB"},
    {-24.0, "dB", 7, "-24.00"},
    {-24.0, "dB", 5, "-24.0"},
    {-24.0, "dB", 4, "-24"},
    {-24.0, "dB", 3, "-24"},
    {0.0, "dB", 6, "0.00dB"},
    {0.0, "dB", 5, "0.00"},
    {0.0, "dB", 2, "0"},
    {100.0, "%", 5, "100.0"},
    {100.0, "%", 4, "100%"},
    {100.0, "%", 3, "100"},
  };
  for (const TextCase& c : cases)
  {
    // Built per case because the unit differs; the inner number delegate gives two decimals and no
    // trailing blank, as the texts below show.
    const AAX_CUnitDisplayDelegateDecorator<double> delegate(AAX_CNumberDisplayDelegate<double, 2, 0>(), c.unit);
    EXPECT_EQ(Text(delegate, c.value, c.maxLength), c.expected)
      << "value " << c.value << " unit " << c.unit << " limit " << c.maxLength;
  }
}

TEST(NumberDisplayDelegate, IntegerTextsHaveNoDecimals)
{
  const AAX_CUnitDisplayDelegateDecorator<int> delegate(AAX_CNumberDisplayDelegate<int, 0, 0>(), "");
  std::string text;
  delegate.ValueToString(1, &text);
  EXPECT_EQ(text, "1");
  delegate.ValueToString(0, &text);
  EXPECT_EQ(text, "0");
  delegate.ValueToString(-7, &text);
  EXPECT_EQ(text, "-7");
  // Cutting 1234 to two characters keeps the leading digits "12", not a rounded or scaled value.
  delegate.ValueToStringWithLength(1234, 2, &text);
  EXPECT_EQ(text, "12");
}

TEST(NumberDisplayDelegate, BlanksFollowTheNumberBeforeTheUnit)
{
  const AAX_CUnitDisplayDelegateDecorator<double> delegate(AAX_CNumberDisplayDelegate<double, 1, 1>(), "dB");
  std::string text;
  delegate.ValueToString(2.5, &text);
  EXPECT_EQ(text, "2.5 dB");
  // "2.5 dB" is six characters, so at limit 5 the two-character unit no longer fits after "2.5 "
  // and is dropped while the blank stays.
  delegate.ValueToStringWithLength(2.5, 5, &text);
  EXPECT_EQ(text, "2.5 ");
}

TEST(NumberDisplayDelegate, TextIsTheSameWhateverTheLocale)
{
  // A host may run with a decimal comma; the texts must not follow it.
  const AAX_CNumberDisplayDelegate<double, 2, 0> delegate;
  std::string text;
  // 1234567.128 rounds to two decimals as 1234567.13, with no grouping separators.
  delegate.ValueToString(1234567.128, &text);
  EXPECT_EQ(text, "1234567.13");
  delegate.ValueToString(std::numeric_limits<double>::quiet_NaN(), &text);
  EXPECT_EQ(text, "nan");
}

TEST(BinaryDisplayDelegate, ShowsItsTwoTextsAndCutsThemToTheLimit)
{
  const AAX_CBinaryDisplayDelegate<bool> delegate("bypass", "on");
  std::string text;
  delegate.ValueToString(false, &text);
  EXPECT_EQ(text, "bypass");
  delegate.ValueToString(true, &text);
  EXPECT_EQ(text, "on");
  // The limit cuts the chosen text from its start. A limit longer than the text leaves it whole,
  // and zero gives an empty string.
  delegate.ValueToStringWithLength(false, 3, &text);
  EXPECT_EQ(text, "byp");
  delegate.ValueToStringWithLength(true, 8, &text);
  EXPECT_EQ(text, "on");
  delegate.ValueToStringWithLength(true, 0, &text);
  EXPECT_EQ(text, "");
}

TEST(UnitDisplayDelegateDecorator, CopiesKeepTheirOwnInnerDelegate)
{
  auto original =
    std::make_unique<AAX_CUnitDisplayDelegateDecorator<double>>(AAX_CNumberDisplayDelegate<double, 2, 0>(), "%");
  // The original is destroyed before the clone is used, so the clone only works if it holds its
  // own inner number delegate.
  const std::unique_ptr<AAX_IDisplayDelegate<double>> clone = original->Clone();
  original.reset();
  std::string text;
  clone->ValueToString(12.5, &text);
  EXPECT_EQ(text, "12.50%");
}
} // namespace
