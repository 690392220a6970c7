#include "output/format/report_format.h"

#include "output/format/summary_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace kelvo {

int nint(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

namespace {

// x in fixed notation, `width` wide with `decimals` decimals.
std::string fixedNotation(int width, int decimals, double x)
{
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
    return formatValue(format, x);
}

} // namespace

std::string formatFixedWidth(int width, double x)
{
    // Zero or a value that is not a number has no exponent: it keeps the fixed form.
    const int e = x > 0 && std::isfinite(x) ? static_cast<int>(std::trunc(std::log10(x))) : 0;
    if (width - 2 > e)
        return fixedNotation(width, width - 2 - e, x);
    std::string text = fixedNotation(width - 4, width - 6, x / std::pow(10.0, e));
    text.append(e < 10 ? "E+0" : "E+");
    text.append(formatValue(e < 10 ? "%1.0f" : "%2.0f", e));
    return text;
}

SectionPixel fitSectionPoint(const TParametres& geometry, double t, int width, int height, double x,
                             double y)
{
    const double x0 = std::min(0.0, geometry.upstreamOffset);
    const double y0 = std::min(geometry.heelElevation, geometry.toeElevation);
    const double extentX = geometry.baseLength - x0;
    const double extentY = geometry.crestElevation - y0;
    const double usableWidth = (1 - 2 * t) * width;
    const double usableHeight = (1 - 2 * t) * height;
    // A section without extent (no geometry entered yet) is drawn as a point, not at an
    // infinite scale.
    double scale = std::min(usableWidth / extentX, usableHeight / extentY);
    if (!std::isfinite(scale) || scale < 0)
        scale = 0;
    const int slackX = nint(usableWidth - extentX * scale) / 2;
    const int slackY = nint(usableHeight - extentY * scale) / 2;
    SectionPixel pixel;
    pixel.column = nint(t * width) + slackX + nint((x - x0) * scale) + width / 2;
    pixel.row = nint((1 - t) * height) - nint((y - y0) * scale) - slackY;
    pixel.inside =
        pixel.column > 0 && pixel.column <= width && pixel.row > 0 && pixel.row <= height;
    return pixel;
}

namespace {

// The first `count` characters of UTF-8 `text` and how many characters they are.
std::pair<std::string_view, std::size_t> leadingCharacters(std::string_view text, std::size_t count)
{
    std::size_t characters = 0;
    std::size_t end = 0;
    while (end < text.size() && characters < count) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++characters;
    }
    return {text.substr(0, end), characters};
}

} // namespace

std::string leftField(std::string_view text, std::size_t width)
{
    const auto [kept, characters] = leadingCharacters(text, width);
    return std::string(kept) + std::string(width - characters, ' ');
}

std::string rightField(std::string_view text, std::size_t width)
{
    const auto [kept, characters] = leadingCharacters(text, width);
    return std::string(width - characters, ' ') + std::string(kept);
}

const char* yesNo(bool value)
{
    return value ? "Yes" : "No";
}

} // namespace kelvo
