/*
 * Provides the locale-independent rules behind the numeric box and the calculator: parsing display
 * formats, formatting numbers with the given separators, deciding what may be typed, parsing and
 * rounding entered text, wording limit refusals, and evaluating arithmetic expressions by
 * recursive descent. Separators are strings and may be longer than one byte. Formatting works on a
 * fixed-notation text with '.' that is then localised.
 */
#include "ui/widgets/numeric_edit_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace kelvo::ui {

namespace {

// Only ASCII digits count.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool startsWith(std::string_view text, std::size_t pos, std::string_view prefix)
{
    // An empty prefix never matches, so a loop that advances by a separator's length can never
    // stand still.
    return !prefix.empty() && text.substr(pos, prefix.size()) == prefix;
}

// `value` in fixed notation with `decimals` decimals and '.' as its point.
std::string fixedText(double value, int decimals)
{
    // `snprintf` never writes past the buffer. 400 bytes hold the 309 integer digits of the
    // largest double.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Drops the trailing zero decimals of a fixed text beyond `keep` decimals, and the point when no
// decimal is left.
std::string trimDecimals(std::string text, int keep)
{
    const auto point = text.find('.');
    if (point == std::string::npos)
        return text;
    std::size_t end = text.size();
    // With `keep` 0, "1.500000" becomes "1.5" and "2.000" becomes "2"; with `keep` 2, "2.000"
    // stays "2.00".
    while (end > point + 1 + keep && text[end - 1] == '0')
        --end;
    if (end == point + 1)
        end = point;
    text.resize(end);
    return text;
}

// Replaces the '.' of a fixed text by the locale's point and groups the integer digits by three.
std::string localised(const std::string& text, bool grouping, const TNumberSeparators& separators)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t digitsBegin = negative ? 1 : 0;
    const auto point = text.find('.');
    const std::size_t digitsEnd = point == std::string::npos ? text.size() : point;

    std::string result = negative ? "-" : "";
    for (std::size_t i = digitsBegin; i < digitsEnd; ++i) {
        const std::size_t left = digitsEnd - i;
        // A separator goes before a digit when the count of integer digits from it to the point is
        // a multiple of three, but never before the first digit. With ",", "-1234567.8" becomes
        // "-1,234,567.8".
        if (grouping && i > digitsBegin && left % 3 == 0)
            result += separators.groupSeparator;
        result += text[i];
    }
    if (point != std::string::npos)
        result += separators.decimalPoint + text.substr(point + 1);
    return result;
}

bool allZeroDigits(const std::string& text)
{
    // This is true for "-0" and "-0.000", whose minus is then dropped.
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// Recursive descent over the calculator's expressions.
class TExpressionReader {
  public:
    // The separators are held by reference, so the reader must not outlive them;
    // `evaluateExpression` uses it as a temporary.
    TExpressionReader(std::string_view text, const TNumberSeparators& separators)
        : text_(text), separators_(separators)
    {
    }

    std::optional<double> read()
    {
        auto value = sum();
        skipBlanks();
        // The whole text must be consumed, so "2 3" fails at the "3".
        if (!value || pos_ != text_.size())
            return std::nullopt;
        return value;
    }

  private:
    // Sums are left-associative: "8-3-2" gives 3. A failed operand makes the value empty and ends
    // the loop.
    std::optional<double> sum()
    {
        auto value = product();
        while (value) {
            skipBlanks();
            if (accept('+')) {
                auto right = product();
                value = right ? std::optional(*value + *right) : std::nullopt;
            } else if (accept('-')) {
                auto right = product();
                value = right ? std::optional(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> product()
    {
        auto value = factor();
        while (value) {
            skipBlanks();
            if (accept('*')) {
                auto right = factor();
                value = right ? std::optional(*value * *right) : std::nullopt;
            } else if (accept('/')) {
                auto right = factor();
                // Division by zero yields an infinity or NaN, which `evaluateExpression` refuses.
                value = right ? std::optional(*value / *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> factor()
    {
        skipBlanks();
        // Unary signs bind tighter than `*` and `/`, so "-2*3" is (-2)*3 and "--2" is 2.
        if (accept('-')) {
            auto value = factor();
            return value ? std::optional(-*value) : std::nullopt;
        }
        if (accept('+'))
            return factor();
        if (accept('(')) {
            auto value = sum();
            skipBlanks();
            // A missing ")" fails the whole expression.
            if (!accept(')'))
                return std::nullopt;
            return value;
        }
        return number();
    }

    std::optional<double> number()
    {
        std::string digits;
        bool point = false;
        while (pos_ < text_.size()) {
            if (isDigit(text_[pos_])) {
                digits += text_[pos_++];
            } else if (!point &&
                       (startsWith(text_, pos_, separators_.decimalPoint) || text_[pos_] == '.')) {
                point = true;
                digits += '.';
                pos_ += text_[pos_] == '.' ? 1 : separators_.decimalPoint.size();
            } else if (!point && !digits.empty() &&
                       startsWith(text_, pos_, separators_.groupSeparator)) {
                pos_ += separators_.groupSeparator.size();
            } else {
                break;
            }
        }
        // A lone point has no digit and is not a number.
        if (std::none_of(digits.begin(), digits.end(), isDigit))
            return std::nullopt;
        return std::strtod(digits.c_str(), nullptr);
    }

    void skipBlanks()
    {
        // Only spaces are skipped, not tabs.
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }

    bool accept(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::string_view text_;
    const TNumberSeparators& separators_;
    std::size_t pos_ = 0;
};

} // namespace

// Accepts an optional ',' for grouping, then '0', then optionally '.' followed by zeros (always
// shown) and then '#' marks (shown when nonzero). ",0.######" gives grouping, 0 fixed and 6
// maximum decimals; "0.00" gives 2 and 2; "0" gives none.
TDisplayFormat parseDisplayFormat(std::string_view format)
{
    TDisplayFormat result;
    std::size_t pos = 0;
    if (pos < format.size() && format[pos] == ',') {
        result.grouping = true;
        ++pos;
    }
    if (pos >= format.size() || format[pos] != '0')
        throw std::invalid_argument("not a display format: " + std::string(format));
    ++pos;
    if (pos < format.size()) {
        if (format[pos] != '.')
            throw std::invalid_argument("not a display format: " + std::string(format));
        ++pos;
        while (pos < format.size() && format[pos] == '0') {
            ++result.fixedDecimals;
            ++pos;
        }
        result.maxDecimals = result.fixedDecimals;
        while (pos < format.size() && format[pos] == '#') {
            ++result.maxDecimals;
            ++pos;
        }
        // Trailing characters, or a bare "0." with no decimal place, are refused.
        if (pos != format.size() || result.maxDecimals == 0)
            throw std::invalid_argument("not a display format: " + std::string(format));
    }
    return result;
}

std::string formatForDisplay(double value, const TDisplayFormat& format,
                             const TNumberSeparators& separators)
{
    // The value is rounded to the maximum decimals and then zeros beyond the fixed ones are
    // dropped. With ",0.###", 1234.5678 becomes "1234.568" and then "1,234.568".
    std::string text = trimDecimals(fixedText(value, format.maxDecimals), format.fixedDecimals);
    // Rounding can turn -0.0001 into "-0", which becomes "0".
    if (text.front() == '-' && allZeroDigits(text))
        text.erase(0, 1);
    return localised(text, format.grouping, separators);
}

std::string formatForEditing(double value, int decimals, const TNumberSeparators& separators)
{
    // The editing form has no grouping and no forced decimals.
    return formatForDisplay(value, {.grouping = false, .fixedDecimals = 0, .maxDecimals = decimals},
                            separators);
}

// Allows an optional leading minus, digits, and group separators anywhere before the point. At
// most one point is allowed, only when `decimals` > 0, followed by at most `decimals` digits. With
// 2 decimals, "1,2.34" passes and "1.234" fails. Empty text passes, so the box can be cleared.
bool isTypableNumber(std::string_view text, int decimals, const TNumberSeparators& separators)
{
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-')
        ++pos;
    bool inDecimals = false;
    int decimalCount = 0;
    while (pos < text.size()) {
        if (isDigit(text[pos])) {
            if (inDecimals && ++decimalCount > decimals)
                return false;
            ++pos;
        } else if (!inDecimals && decimals > 0 && startsWith(text, pos, separators.decimalPoint)) {
            inDecimals = true;
            pos += separators.decimalPoint.size();
        } else if (!inDecimals && startsWith(text, pos, separators.groupSeparator)) {
            pos += separators.groupSeparator.size();
        } else {
            return false;
        }
    }
    return true;
}

std::optional<double> parseNumber(std::string_view text, const TNumberSeparators& separators)
{
    std::string plain;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The point is checked before the group separator. Group separators are dropped wherever
        // they stand, and other characters are copied for `from_chars` to judge.
        if (startsWith(text, pos, separators.decimalPoint)) {
            plain += '.';
            pos += separators.decimalPoint.size();
        } else if (startsWith(text, pos, separators.groupSeparator)) {
            pos += separators.groupSeparator.size();
        } else {
            plain += text[pos++];
        }
    }
    if (std::none_of(plain.begin(), plain.end(), isDigit))
        return std::nullopt;
    double value = 0;
    // Fixed format reads no exponent, and `from_chars` refuses a leading '+'. Trailing leftovers
    // such as "1-" fail the end check.
    const auto [end, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double roundedValue(double value, int decimals)
{
    if (!std::isfinite(value))
        return 0;
    // Rounding prints the value with `decimals` decimals and reads it back: 2.345678 with 2
    // becomes 2.35.
    value = std::strtod(fixedText(value, decimals).c_str(), nullptr);
    // A negative result that rounds to zero is stored as +0.
    return value == 0 ? 0 : value;
}

double committedValue(std::string_view text, int decimals, const TNumberSeparators& separators)
{
    // Text with no number commits as 0.
    return roundedValue(parseNumber(text, separators).value_or(0), decimals);
}

std::string limitsRefusal(double value, const TNumberLimits& limits,
                          const TNumberSeparators& separators)
{
    // An empty limit does not bound its side. Both limits are inclusive.
    const bool belowMinimum = limits.minimum && value < *limits.minimum;
    const bool aboveMaximum = limits.maximum && value > *limits.maximum;
    if (!belowMinimum && !aboveMaximum)
        return {};
    // Limits appear in the message without grouping and with up to 7 decimals: minimum 1 and
    // maximum 2500 give "The value must lie between 1 and 2500."
    constexpr int shownDecimals = 7;
    const auto shown = [&separators](double limit) {
        return formatForEditing(limit, shownDecimals, separators);
    };
    // When both limits are set, both are named, whichever one is crossed.
    if (limits.minimum && limits.maximum)
        return "The value must lie between " + shown(*limits.minimum) + " and " +
               shown(*limits.maximum) + ".";
    if (limits.minimum)
        return "The value must be at least " + shown(*limits.minimum) + ".";
    return "The value must be at most " + shown(*limits.maximum) + ".";
}

std::optional<double> evaluateExpression(std::string_view expression,
                                         const TNumberSeparators& separators)
{
    auto value = TExpressionReader(expression, separators).read();
    // A result such as that of "1/0" is not finite and is refused.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace kelvo::ui
