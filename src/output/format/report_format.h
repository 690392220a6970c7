#pragma once

// Number and text helpers of the printed reports, and the placement of section points in
// their pictures.

#include "model/parametres.h"

#include <string>
#include <string_view>

namespace kelvo {

// The integer nearest to v, a half going to the even integer.
int nint(double v);

// A positive number for a field about `width` characters wide: fixed notation with
// width - 2 - e decimals while that leaves a decimal (e the decimal exponent of x truncated
// toward zero), e.g. 1234.5000 or 2250000.0 for a width of 9; otherwise a mantissa of
// width - 6 decimals and the exponent, e.g. 1.042E+07.
std::string formatFixedWidth(int width, double x);

// Where a point of the section (x from the heel, elevation y) falls in a picture of
// width × height pixels that holds the whole section inside a relative margin t. The column
// carries an offset of width div 2 that the caller subtracts again.
struct SectionPixel {
    int column = 0;
    int row = 0;
    bool inside = false;
};
SectionPixel fitSectionPoint(const TParametres& geometry, double t, int width, int height, double x,
                             double y);

// `text` (UTF-8) left-aligned in exactly `width` characters: padded with blanks or cut.
std::string leftField(std::string_view text, std::size_t width);

// `text` right-aligned in exactly `width` characters, as "%10s" does, cut when longer.
std::string rightField(std::string_view text, std::size_t width);

// "Yes" or "No".
const char* yesNo(bool value);

} // namespace kelvo
