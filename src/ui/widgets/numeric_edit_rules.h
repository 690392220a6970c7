#pragma once

// The number handling of the numeric edit boxes of the input dialogs: display formats such as
// ",0.###", what may be typed, reading a typed number, the limits, and the arithmetic of the
// calculator pop-up. The separators are those of the running locale, passed in as texts.

#include <optional>
#include <string>
#include <string_view>

namespace kelvo::ui {

// A display format: "," asks for thousands grouping, the '0's after the point are decimals
// always shown and the '#'s decimals shown only when not zero (",0.###" shows 1234.5 as
// "1,234.5" and ",0.000" as "1,234.500").
struct TDisplayFormat {
    bool grouping = false;
    int fixedDecimals = 0;
    int maxDecimals = 0;
};

// Reads a format such as ",0.###", ",0.#####" or "0.000"; throws std::invalid_argument for a text
// that is not one.
TDisplayFormat parseDisplayFormat(std::string_view format);

// The separators of the running locale.
struct TNumberSeparators {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";
};

// `value` as the format shows it, rounded to its decimals; "-0" shows as "0".
std::string formatForDisplay(double value, const TDisplayFormat& format,
                             const TNumberSeparators& separators);

// `value` as it is shown while being edited: no grouping, up to `decimals` decimals, no
// trailing zeros.
std::string formatForEditing(double value, int decimals, const TNumberSeparators& separators);

// True when `text` may stand in the box while typing: an optional leading minus, digits and
// group separators, then at most `decimals` decimals. An empty text, a lone minus or a lone
// decimal point are accepted as unfinished numbers. The minus is typable whatever the limits:
// a value beyond them is refused with a message, never changed into another one.
bool isTypableNumber(std::string_view text, int decimals, const TNumberSeparators& separators);

// The number `text` holds, group separators ignored; nothing when it is not a finite number.
std::optional<double> parseNumber(std::string_view text, const TNumberSeparators& separators);

// The value a box keeps when it is left: the typed number (0 for an empty or unfinished text),
// rounded to `decimals` decimals.
double committedValue(std::string_view text, int decimals, const TNumberSeparators& separators);

// `value` rounded to `decimals` decimals; 0 for a value that is not finite.
double roundedValue(double value, int decimals);

// The limits of a box, both included; an empty one does not limit it.
struct TNumberLimits {
    std::optional<double> minimum;
    std::optional<double> maximum;
};

// The message that refuses `value` when it lies beyond the limits, the limits written as the
// box is edited ("The value must lie between 0 and 100."); empty when the value is within them.
std::string limitsRefusal(double value, const TNumberLimits& limits,
                          const TNumberSeparators& separators);

// The value of an arithmetic expression of the calculator: numbers, + - * /, unary minus and
// brackets; nothing when the text is not a complete expression or the result is not finite.
std::optional<double> evaluateExpression(std::string_view expression,
                                         const TNumberSeparators& separators);

} // namespace kelvo::ui
