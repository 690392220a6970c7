#include "parametric/scientific_field.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct FieldCase {
    double value;
    int decimals;
    const char* text;
};

const FieldCase fieldCases[] = {
    {123.456, 6, "1.234560E+02 "}, {-123.456, 6, "-1.23456E+02 "}, // one decimal fewer for the sign
    {0, 6, "0.0          "},                                       // 13 characters like the others
    {-0.0, 6, "0.0          "},    {1e-5, 6, "1.000000E-05 "},      {-2.5e-7, 6, "-2.50000E-07 "},
    {1e100, 6, "1.000000E+100 "},  {9.9999996, 6, "1.000000E+01 "}, // rounds into the next decade
    {1, 8, "1.00000000E+00 "},     {-1, 8, "-1.0000000E+00 "},      {0, 8, "0.0            "},
};

TEST(ScientificField, ThreeSections)
{
    for (const FieldCase& k : fieldCases)
        EXPECT_EQ(formatScientificField(k.value, k.decimals), k.text) << k.value;
}

} // namespace
} // namespace kelvo
