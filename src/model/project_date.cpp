/*
 * Formats a serial day count as a YYYY-MM-DD date with std::chrono calendar types, falling back to
 * the plain number when no date can be formed.
 */
#include "model/project_date.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace kelvo {

std::string projectDateText(double days)
{
    using namespace std::chrono;
    char text[64];
    // NaN, infinity and magnitudes beyond 3e6 days skip the calendar conversion and print with two
    // decimals.
    if (!std::isfinite(days) || std::abs(days) > 3e6) {
        std::snprintf(text, sizeof text, "%.2f", days);
        return text;
    }
    // floor drops the time of day: 1.75 gives 1899-12-31 and -0.5 gives 1899-12-29.
    const sys_days date = sys_days{year{1899} / December / 30} +
                          std::chrono::days{static_cast<long>(std::floor(days))};
    const year_month_day ymd{date};
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

} // namespace kelvo
