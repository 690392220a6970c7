/*
 * Checks the window-free rules of the information dialog. It covers how OK cuts each text to its
 * field width counted in characters, and that it stores a whole day while leaving the flags
 * untouched. It also covers how a stored day count maps to a calendar date and back, and what a
 * new or out-of-range model shows. The date cases pin both ends of the picker's range and the
 * values just past them.
 */
#include "ui/dialogs/informations/informations_dlg_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kelvo;
using namespace kelvo::ui;
using namespace std::chrono;

namespace {

// Joins piece times over; a two-byte piece such as "é" still counts as one character per repeat.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The same text goes to all six one-line fields, so one expectation covers them all; the date is
// fixed.
TInformations typedInformations(const std::string& text, const std::string& comments)
{
    return {.projectTitle = text,
            .damName = text,
            .ownerName = text,
            .location = text,
            .projectDate = year{2023} / March / 15,
            .engineerName = text,
            .analystName = text,
            .comments = comments};
}

struct WidthCase {
    const char* name;
    std::string text;     // typed into every one-line box
    std::string comments; // typed into the comments
    std::string storedText;
    std::string storedComments;
};

class StoredWidthTest : public testing::TestWithParam<WidthCase> {};

TEST_P(StoredWidthTest, TextsAreCutToTheirFieldInCharacters)
{
    const WidthCase& c = GetParam();
    TParametres m;
    initNewModel(m);
    applyInformationsOk(m, typedInformations(c.text, c.comments));
    // All six one-line fields share the 80-character width.
    for (const std::string* field : {&m.projectTitle, &m.damName, &m.ownerName, &m.location,
                                     &m.engineerName, &m.analystName})
        EXPECT_EQ(*field, c.storedText);
    EXPECT_EQ(m.comments, c.storedComments);
}

// "é" takes two bytes of UTF-8 but one character of the file's field; a stray byte that is not
// UTF-8 takes one character there too.
INSTANTIATE_TEST_SUITE_P(
    Informations, StoredWidthTest,
    testing::Values(WidthCase{"Full", repeated("a", 80), repeated("c", 255), repeated("a", 80),
                              repeated("c", 255)},
                    WidthCase{"OneTooMany", repeated("a", 81), repeated("c", 256),
                              repeated("a", 80), repeated("c", 255)},
                    WidthCase{"Accented", repeated("é", 81), repeated("é", 300),
                              repeated("é", 80), repeated("é", 255)},
                    WidthCase{"StrayByte", repeated("\xff", 90), "", repeated("\xff", 80), ""},
                    WidthCase{"Empty", "", "", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(InformationsOkTest, StoresTheDayAndChangesNoFlag)
{
    TParametres m;
    initNewModel(m);
    m.setFlag(sfGeometry);
    m.setFlag(sfAnalysed);
    const std::uint32_t flags = m.stateFlags;
    applyInformationsOk(m, typedInformations("Dam", "None"));
    // The fixed day is stored as the whole number 45000, with no fraction.
    EXPECT_EQ(m.projectDate, 45000);
    EXPECT_EQ(m.stateFlags, flags);
}

struct DateCase {
    const char* name;
    double days;
    std::optional<year_month_day> date;
};

class ProjectDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(ProjectDateTest, DaysSince1899AreACalendarDateWithoutTimeOfDay)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(projectCalendarDate(c.days), c.date);
    // Only a valid date is converted back, and it gives the count rounded down to the start of its
    // day, so 45000.75 gives 45000.
    if (c.date) {
        EXPECT_EQ(projectDays(*c.date), std::floor(c.days));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Informations, ProjectDateTest,
    testing::Values(DateCase{"DayZero", 0, year{1899} / December / 30},
                    DateCase{"WithTimeOfDay", 45000.75, year{2023} / March / 15},
                    DateCase{"BeforeDayZero", -1, year{1899} / December / 29},
                    DateCase{"FirstPickerDay", -657434, year{100} / January / 1},
                    DateCase{"LastPickerDay", 2958465, year{9999} / December / 31},
                    DateCase{"BeforeThePicker", -657435, std::nullopt},
                    DateCase{"AfterThePicker", 2958466, std::nullopt},
                    DateCase{"Huge", 1e300, std::nullopt},
                    DateCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(),
                             std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(InformationsTest, ANewModelShowsEmptyTextsAndToday)
{
    TParametres m;
    initNewModel(m);
    const TInformations shown = informations(m);
    EXPECT_EQ(shown.projectTitle, "");
    EXPECT_EQ(shown.comments, "");
    // A new model shows today's date in the picker.
    EXPECT_EQ(projectDays(shown.projectDate), todayAsDays());
}

TEST(InformationsTest, ADateBeyondThePickerShowsAsToday)
{
    TParametres m;
    initNewModel(m);
    // Infinity has no calendar date, so the picker falls back to today.
    m.projectDate = std::numeric_limits<double>::infinity();
    EXPECT_EQ(projectDays(informations(m).projectDate), todayAsDays());
}

} // namespace
