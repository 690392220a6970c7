#include "output/format/summary_format.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string_view>

namespace kelvo {

std::string formatValue(const char* format, double value)
{
    const int length = std::snprintf(nullptr, 0, format, value);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.pop_back();
    // A value that rounds to zero shows no sign: "-0.000" would read as a load in the
    // opposite direction.
    if (text.find_first_of("123456789") == std::string::npos) {
        if (const auto minus = text.find('-'); minus != std::string::npos)
            text[minus] = ' ';
    }
    // A desktop program may have switched the C locale to the user's; the tables keep '.'.
    const std::string_view point = std::localeconv()->decimal_point;
    if (!point.empty() && point != ".") {
        if (const auto at = text.find(point); at != std::string::npos)
            text = text.substr(0, at) + '.' + text.substr(at + point.size());
    }
    return text;
}

std::string safetyFactorText(double value)
{
    return value >= 100 ? std::string("    > 100") : formatValue("%10.4f", value);
}

std::string markedBelowRequired(const std::string& shown)
{
    const std::size_t number = std::min(shown.find_first_not_of(' '), shown.size());
    const std::string marked = std::string(belowRequiredSign) + ' ' + shown.substr(number);
    return std::string(shown.size() > marked.size() ? shown.size() - marked.size() : 0, ' ') +
           marked;
}

std::string unitHeader(UnitKind kind, bool imperial)
{
    const std::string_view indent = kind == UnitKind::moment ? "   " : "    ";
    return std::string(indent) + unitCaption(kind, imperial);
}

} // namespace kelvo
