#pragma once

// The rules of the general information dialog: the identification of the study that the
// reports and the workbooks print at their head, and what OK writes into the model.

#include "model/parametres.h"

#include <chrono>
#include <optional>
#include <string>

namespace kelvo::ui {

// The stored width of the one-line texts and of the comments, in characters.
constexpr std::size_t informationTextLength = 80;
constexpr std::size_t commentsLength = 255;

// What the dialog shows and gives back.
struct TInformations {
    std::string projectTitle;
    std::string damName;
    std::string ownerName;
    std::string location;
    std::chrono::year_month_day projectDate;
    std::string engineerName;
    std::string analystName;
    std::string comments;
};

// The calendar date of a projectDate, its time of day dropped; nothing when it lies outside
// the years 100 to 9999 that the date picker offers, or is not a number at all.
std::optional<std::chrono::year_month_day> projectCalendarDate(double days);

// A calendar date as projectDate holds it: whole days since 30 December 1899.
double projectDays(std::chrono::year_month_day date);

// The model's identification; a projectDate that is no calendar date shows as today.
TInformations informations(const TParametres& model);

// What OK writes: every text cut to its stored width, the date without time of day. No state
// flag changes: the identification takes no part in the analysis.
void applyInformationsOk(TParametres& model, const TInformations& typed);

} // namespace kelvo::ui
