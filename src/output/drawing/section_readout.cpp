/*
 * Formats a model point as the x and elevation texts of a status bar, each with three decimals in
 * a nine-wide field, followed by a blank and the length unit.
 */
#include "output/drawing/section_readout.h"

#include "model/units.h"
#include "output/format/summary_format.h"

namespace kelvo {

SectionReadout sectionReadout(Point p, bool imperial)
{
    SectionReadout readout{formatValue("x = %9.3f", p.x), formatValue("el. %9.3f", p.y)};
    for (std::string* text : {&readout.x, &readout.elevation}) {
        text->push_back(' ');
        text->append(unitLabel(UnitKind::length, imperial));
    }
    return readout;
}

} // namespace kelvo
