#include "output/format/report_format.h"

#include "geometry/section_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kelvo;

struct FixedWidthCase {
    int width;
    double value;
    const char* text;
};

class FormatFixedWidth : public testing::TestWithParam<FixedWidthCase> {};

TEST_P(FormatFixedWidth, FixedWhileADecimalFitsThenMantissaAndExponent)
{
    EXPECT_EQ(formatFixedWidth(GetParam().width, GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Report, FormatFixedWidth,
                         testing::Values(FixedWidthCase{9, 1234.5, "1234.5000"},
                                         FixedWidthCase{9, 0.05, "0.05000000"},
                                         FixedWidthCase{9, 2250000, "2250000.0"},
                                         FixedWidthCase{9, 10416666.67, "1.042E+07"},
                                         FixedWidthCase{9, 12345678, "1.235E+07"},
                                         FixedWidthCase{9, 2.5e11, "2.500E+11"},
                                         FixedWidthCase{9, 0, "0.0000000"}));

struct FitCase {
    double l1, l2, g; // base length, upstream offset, crest (heel and toe at 0)
    double x, y;
    int column, row;
};

class FitSectionPoint : public testing::TestWithParam<FitCase> {};

// A 200 × 300 picture with a margin of 0.1: 160 × 240 pixels for the section.
TEST_P(FitSectionPoint, ScalesToTheTighterExtentAndCentresTheOther)
{
    const FitCase& c = GetParam();
    TParametres model = test::modelWithSection({c.l1, c.l2, 0, 0, 0, 0, 0, 0, 0, 0, c.g});
    const SectionPixel pixel = fitSectionPoint(model, 0.1, 200, 300, c.x, c.y);
    EXPECT_EQ(pixel.column, c.column);
    EXPECT_EQ(pixel.row, c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Report, FitSectionPoint,
    testing::Values(
        // 40 × 60 fills both ways at 4 pixels a metre; the column carries the W div 2 offset.
        FitCase{40, 0, 60, 0, 0, 120, 270}, FitCase{40, 0, 60, 40, 60, 280, 30},
        // 40 × 30 is scaled by its width and centred vertically (slack 120 div 2).
        FitCase{40, 0, 30, 0, 0, 120, 210}, FitCase{40, 0, 30, 0, 30, 120, 90},
        // An upstream offset before the heel moves the heel right: 50 m at 3.2 pixels a metre,
        // 96 of the 240 pixels high.
        FitCase{40, -10, 30, 0, 0, 152, 198}));

TEST(FitSectionPoint, InsideOnlyWithinThePicture)
{
    TParametres model = test::modelWithSection({40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60});
    EXPECT_TRUE(fitSectionPoint(model, 0.1, 200, 300, 0, 0).inside);
    EXPECT_FALSE(fitSectionPoint(model, 0.1, 200, 300, 40, 60).inside); // column 280
}

TEST(ReportFields, CountCharactersNotBytes)
{
    EXPECT_EQ(rightField("k/m³", 6), "  k/m³");
    EXPECT_EQ(leftField("Béton", 7), "Béton  ");
    EXPECT_EQ(rightField("abcdefghijkl", 10), "abcdefghij");
}

} // namespace

namespace {

TEST(FitSectionPoint, SectionWithoutExtentIsAPointNotAnInfiniteScale)
{
    kelvo::TParametres model;
    kelvo::initNewModel(model);
    const kelvo::SectionPixel pixel = kelvo::fitSectionPoint(model, 0.1, 200, 300, 10, 10);
    EXPECT_EQ(pixel.column, 20 + 80 + 100);
    EXPECT_EQ(pixel.row, 270 - 120);
}

} // namespace
