/*
 * Formats a value in E notation in a field of decimals + 7 characters ending in a space; a
 * negative value gives one decimal to its sign. With 3 decimals, 1234 gives "1.234E+03 " and −1234
 * gives "-1.23E+03 ".
 */
#include "parametric/scientific_field.h"

#include <cstdio>

namespace kelvo {

std::string formatScientificField(double value, int decimals)
{
    const auto width = static_cast<std::size_t>(decimals + 7);
    if (value == 0) {
        std::string zero = "0.0";
        zero.resize(width, ' ');
        return zero;
    }
    char text[64];
    if (value > 0)
        std::snprintf(text, sizeof text, "%.*E ", decimals, value);
    else
        std::snprintf(text, sizeof text, "-%.*E ", decimals - 1, -value);
    return text;
}

} // namespace kelvo
