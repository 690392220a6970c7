/*
 * Converts between the model's projectDate and a calendar date, and copies the identification
 * texts between the model and TInformations. A projectDate counts days since 30 December 1899 and
 * may carry a fraction for the time of day. Going to a calendar date, the fraction is dropped and
 * years outside the picker's range are refused. Going back, only whole days are stored.
 */
#include "ui/dialogs/informations/informations_dlg_rules.h"

#include "model/ansi_text.h"

#include <cmath>

namespace kelvo::ui {

namespace {

using namespace std::chrono;

// Day 0 of projectDate; 1 January 1900 is therefore day 2.
constexpr sys_days dayZero = sys_days{year{1899} / December / 30};
constexpr year firstPickerYear{100};
constexpr year lastPickerYear{9999};

} // namespace

std::optional<year_month_day> projectCalendarDate(double days)
{
    // Beyond this the day count leaves the years of the picker anyway.
    if (!std::isfinite(days) || std::abs(days) > 4e6)
        return std::nullopt;
    // floor drops the time of day, also for negative counts: 2.75 gives 1 January 1900, and -0.5
    // gives 29 December 1899. The 4e6 bound keeps the cast to long well within range.
    const year_month_day date{dayZero + std::chrono::days{static_cast<long>(std::floor(days))}};
    // The same year limits the dialog sets on its date picker.
    if (date.year() < firstPickerYear || date.year() > lastPickerYear)
        return std::nullopt;
    return date;
}

double projectDays(year_month_day date)
{
    // Subtracting sys_days gives whole days, for example 2 for 1 January 1900.
    return static_cast<double>((sys_days{date} - dayZero).count());
}

TInformations informations(const TParametres& m)
{
    return {.projectTitle = m.projectTitle,
            .damName = m.damName,
            .ownerName = m.ownerName,
            .location = m.location,
            .projectDate = projectCalendarDate(m.projectDate)
                               .value_or(*projectCalendarDate(todayAsDays())),
            .engineerName = m.engineerName,
            .analystName = m.analystName,
            .comments = m.comments};
}

void applyInformationsOk(TParametres& m, const TInformations& typed)
{
    // Each text is cut to its stored width with firstCharacters; the comments get the wider
    // commentsLength.
    m.projectTitle = firstCharacters(typed.projectTitle, informationTextLength);
    m.damName = firstCharacters(typed.damName, informationTextLength);
    m.ownerName = firstCharacters(typed.ownerName, informationTextLength);
    m.location = firstCharacters(typed.location, informationTextLength);
    // Stored as a whole day count, so any earlier time of day is lost.
    m.projectDate = projectDays(typed.projectDate);
    m.engineerName = firstCharacters(typed.engineerName, informationTextLength);
    m.analystName = firstCharacters(typed.analystName, informationTextLength);
    m.comments = firstCharacters(typed.comments, commentsLength);
}

} // namespace kelvo::ui
