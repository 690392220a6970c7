#pragma once

// Cell texts shared by the results summaries.

#include "model/units.h"

#include <string>

namespace kelvo {

// `value` formatted with a printf format holding one floating conversion, e.g. " %10.3f".
// The decimal separator is always '.', whatever the C locale of the process; a value that
// rounds to zero is written without a minus sign, the width kept.
std::string formatValue(const char* format, double value);

// A safety factor: "%10.4f", or "    > 100" from 100 up.
std::string safetyFactorText(double value);

// The sign that marks a safety factor below its required value.
constexpr const char* belowRequiredSign = "*";

// `shown` (a right-aligned safety factor) with the sign and a blank before the number, in the
// same width when its leading blanks leave room.
std::string markedBelowRequired(const std::string& shown);

// The unit row of a summary column: "    (m)", "    (kN)", "   (kN·m)", "    (kPa)" and their
// imperial counterparts.
std::string unitHeader(UnitKind kind, bool imperial);

} // namespace kelvo
