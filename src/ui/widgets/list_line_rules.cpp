/*
 * Builds one list line giving the location of an item and its horizontal and vertical components.
 * Each number is followed by its unit label for the chosen system.
 */
#include "ui/widgets/list_line_rules.h"

#include "output/format/summary_format.h"

namespace kelvo::ui {

std::string placedComponentsLine(double x, double elevation, double horizontal, double vertical,
                                 UnitKind component, bool imperial, const char* componentFormat)
{
    const std::string_view length = unitLabel(UnitKind::length, imperial);
    const std::string_view unit = unitLabel(component, imperial);
    std::string line = "(x:";
    // The location always uses "%8.3f", padded to eight characters, so x = 12.5 gives "  12.500
    // m". The components use `componentFormat` with the unit of `component`.
    line.append(formatValue("%8.3f", x)).append(" ").append(length);
    line.append(", el:").append(formatValue("%8.3f", elevation)).append(" ").append(length);
    line.append(") (H:").append(formatValue(componentFormat, horizontal)).append(" ").append(unit);
    line.append(", V:").append(formatValue(componentFormat, vertical)).append(" ").append(unit);
    return line.append(")");
}

} // namespace kelvo::ui
