/*
 * Checks, without any widget, the locale-aware text rules behind the numeric box and its
 * calculator. A display pattern is parsed once and then applied to values, while separate rules
 * cover the text shown for editing, which keystrokes may pass, how typed text becomes a number,
 * the rounded value a box keeps, the message for a value beyond its limits, and arithmetic
 * expressions. Every rule takes a TNumberSeparators pair, so the same behaviour is checked with
 * English and with French separators.
 */
#include "ui/widgets/numeric_edit_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace kelvo::ui;

namespace {

// The decimal point comes first and the group separator second, as "1,234.5" from the English pair
// shows; the French group separator is the narrow no-break space U+202F.
const TNumberSeparators english{".", ","};
const TNumberSeparators french{",", "\u202f"};

struct DisplayCase {
    const char* format;
    double value;
    const char* shown;
};

class DisplayFormatTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayFormatTest, ShowsTheValueAsTheFormatAsks)
{
    const auto& c = GetParam();
    EXPECT_EQ(formatForDisplay(c.value, parseDisplayFormat(c.format), english), c.shown);
}

// In a pattern, a leading ',' turns grouping on, a '0' after the point is a decimal always shown,
// and a '#' is one shown only when it is not zero: ",0.0##" gives "5.25" and "0.000" gives
// "1.000". Rounding can open a new group, so 999.9999 gives "1,000". A value that rounds to zero
// loses its sign, so -0.0001 gives "0".
INSTANTIATE_TEST_SUITE_P(
    Formats, DisplayFormatTest,
    testing::Values(DisplayCase{",0.###", 1234.5, "1,234.5"},
                    DisplayCase{",0.###", 1234567.0, "1,234,567"},
                    DisplayCase{",0.###", 0.12345, "0.123"}, DisplayCase{",0.###", 2.9996, "3"},
                    DisplayCase{",0.###", -1234.5678, "-1,234.568"},
                    DisplayCase{",0.###", -0.0001, "0"}, DisplayCase{",0.###", 100.0, "100"},
                    DisplayCase{",0.###", 999.9999, "1,000"},
                    DisplayCase{",0.#####", 0.0000123, "0.00001"},
                    DisplayCase{",0.######", 0.1234567, "0.123457"},
                    DisplayCase{"0.000", 1.0, "1.000"}, DisplayCase{"0.000", 12345.6, "12345.600"},
                    DisplayCase{",0.0##", 5.25, "5.25"}, DisplayCase{"0", 2.5, "2"}));

TEST(DisplayFormat, UsesTheSeparatorsOfTheLocale)
{
    EXPECT_EQ(formatForDisplay(-1234567.25, parseDisplayFormat(",0.###"), french),
              "-1\u202f234\u202f567,25");
    EXPECT_EQ(formatForEditing(1234567.25, 7, french), "1234567,25");
}

// Each of these must throw std::invalid_argument: empty text, a lone ',', no '0' before the point,
// a point with nothing after it, a '0' after a '#', a group mark that is not at the start, and any
// other character.
TEST(DisplayFormat, RefusesTextsThatAreNotFormats)
{
    for (const char* format : {"", ",", "#.##", "0.", "0.#0", "0,###", "x"})
        EXPECT_THROW(parseDisplayFormat(format), std::invalid_argument) << format;
}

TEST(EditingText, KeepsUpToTheBoxDecimalsWithoutGrouping)
{
    EXPECT_EQ(formatForEditing(1234.1234567, 7, english), "1234.1234567");
    EXPECT_EQ(formatForEditing(1234.12345678, 7, english), "1234.1234568");
    EXPECT_EQ(formatForEditing(20.0, 7, english), "20");
}

struct TypingCase {
    const char* text;
    int decimals;
    bool typable;
};

class TypingTest : public testing::TestWithParam<TypingCase> {};

TEST_P(TypingTest, LetsThroughNumbersBeingTypedOnly)
{
    const auto& c = GetParam();
    EXPECT_EQ(isTypableNumber(c.text, c.decimals, english), c.typable) << c.text;
}

// Texts a user passes through while typing are let through, including "", "-" and "." on their own
// and grouped digits. Refused are an eighth decimal, any decimal when the box has none, a second
// point, letters, exponents, a doubled or trailing minus, and leading spaces.
INSTANTIATE_TEST_SUITE_P(Texts, TypingTest,
                         testing::Values(TypingCase{"", 7, true}, TypingCase{"-", 7, true},
                                         TypingCase{".", 7, true}, TypingCase{"1,234.5", 7, true},
                                         TypingCase{"-12.1234567", 7, true},
                                         TypingCase{"12.12345678", 7, false},
                                         TypingCase{"12.3", 0, false},
                                         TypingCase{"1.2.3", 7, false}, TypingCase{"12a", 7, false},
                                         TypingCase{"1e5", 7, false}, TypingCase{"--1", 7, false},
                                         TypingCase{"1-", 7, false}, TypingCase{"nan", 7, false},
                                         TypingCase{" 1", 7, false}));

// parseNumber is stricter than the typing filter: "-" and "." give no value, while "12." reads as
// 12. "inf", "nan" and "1e999", which overflows a double, give none either.
TEST(ParseNumber, ReadsLocaleTextsAndRefusesTheRest)
{
    EXPECT_EQ(parseNumber("1,234.5", english), 1234.5);
    EXPECT_EQ(parseNumber("-0.25", english), -0.25);
    EXPECT_EQ(parseNumber("1\u202f234,5", french), 1234.5);
    EXPECT_EQ(parseNumber("12.", english), 12.0);
    for (const char* text : {"", "-", ".", "abc", "1.2.3", "inf", "nan", "1e999"})
        EXPECT_FALSE(parseNumber(text, english).has_value()) << text;
}

TEST(CommittedValue, KeepsTheTypedNumberRoundedAndNothingElse)
{
    const std::pair<const char*, double> cases[] = {{"", 0.0},      {"-", 0.0},
                                                    {"12.5", 12.5}, {"0.123456789", 0.1234568},
                                                    {"-20", -20.0}, {"20000000000", 2e10},
                                                    {"-0", 0.0}};
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(committedValue(text, 7, english), kept) << text;
    EXPECT_EQ(roundedValue(std::numeric_limits<double>::quiet_NaN(), 7), 0.0);
    EXPECT_EQ(roundedValue(std::numeric_limits<double>::infinity(), 7), 0.0);
    EXPECT_FALSE(std::signbit(roundedValue(-0.0, 7)));
}

// A lower limit alone gives "at least", an upper limit alone "at most", and both give "lie
// between". The limits themselves pass: 0 passes a minimum of 0, and 89.999 passes a maximum of
// 89.999. With no limits nothing is refused. Numbers in the message use the locale's decimal
// point, so 0.5 prints as "0,5" with French separators.
TEST(LimitsRefusal, NamesTheLimitsAValueLiesBeyond)
{
    struct Case {
        double value;
        TNumberLimits limits;
        const char* refusal;
    };
    const Case cases[] = {
        {-20, {0.0, std::nullopt}, "The value must be at least 0."},
        {0, {0.0, std::nullopt}, ""},
        {2.5, {std::nullopt, 2.0}, "The value must be at most 2."},
        {95, {0.001, 89.999}, "The value must lie between 0.001 and 89.999."},
        {0, {0.001, 89.999}, "The value must lie between 0.001 and 89.999."},
        {89.999, {0.001, 89.999}, ""},
        {-1e9, {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(limitsRefusal(c.value, c.limits, english), c.refusal) << c.value;
    EXPECT_EQ(limitsRefusal(-1, {0.5, std::nullopt}, french), "The value must be at least 0,5.");
}

struct ExpressionCase {
    const char* text;
    std::optional<double> value;
};

class ExpressionTest : public testing::TestWithParam<ExpressionCase> {};

TEST_P(ExpressionTest, EvaluatesArithmetic)
{
    const auto& c = GetParam();
    EXPECT_EQ(evaluateExpression(c.text, english), c.value) << c.text;
}

// Multiplication binds tighter than addition (1+2*3 = 7), and equal operators group to the left
// (10-4-3 = 3, 8/4/2 = 1). Unary minus applies to parentheses and numbers, and spaces and group
// separators are skipped. No value comes from division by zero, 0/0, a missing operand or
// parenthesis, empty text, two numbers with no operator, or letters.
INSTANTIATE_TEST_SUITE_P(
    Expressions, ExpressionTest,
    testing::Values(ExpressionCase{"2*(3+4)", 14.0}, ExpressionCase{"1+2*3", 7.0},
                    ExpressionCase{"10-4-3", 3.0}, ExpressionCase{"8/4/2", 1.0},
                    ExpressionCase{"-(2.5) * -2", 5.0}, ExpressionCase{" 1,000 / 8 ", 125.0},
                    ExpressionCase{"9.81*2400", 23544.0}, ExpressionCase{"1/0", std::nullopt},
                    ExpressionCase{"0/0", std::nullopt}, ExpressionCase{"2*", std::nullopt},
                    ExpressionCase{"(1+2", std::nullopt}, ExpressionCase{"", std::nullopt},
                    ExpressionCase{"3 4", std::nullopt}, ExpressionCase{"abc", std::nullopt}));

// With French separators the comma is the decimal point, so "1,5" is 1.5 and the product is 3. The
// English case " 1,000 / 8 " read the comma as grouping instead.
TEST(Expression, ReadsTheLocaleDecimalPoint)
{
    EXPECT_EQ(evaluateExpression("1,5*2", french), 3.0);
}

} // namespace
