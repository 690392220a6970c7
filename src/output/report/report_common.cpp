/*
 * Small helpers the report builders share: the identification block, the order and numbering of
 * joints, unit texts, and a bounds-checked read of per-joint arrays. Joint 0 is the base; tables
 * list it last and number it liftJointCount + 1.
 */
#include "output/report/report_common.h"

#include "model/project_date.h"

namespace kelvo {

ReportBlock generalInformation(const TParametres& model)
{
    return {"",
            {{"Project:", model.projectTitle},
             {"Dam:", model.damName},
             {"Owner:", model.ownerName},
             {"Dam location:", model.location},
             {"Project engineer:", model.engineerName},
             {"Analysis performed by:", model.analystName},
             {"Date:", projectDateText(model.projectDate)}}};
}

// With liftJointCount 3 this gives {1, 2, 3, 0}. A count of zero or less gives just {0}.
std::vector<int> liftJointsThenBase(const TParametres& model)
{
    std::vector<int> joints;
    for (int j = 1; j <= model.liftJointCount; ++j)
        joints.push_back(j);
    joints.push_back(0);
    return joints;
}

int reportJointNumber(const TParametres& model, int joint)
{
    return joint == 0 ? model.liftJointCount + 1 : joint;
}

std::string unitText(UnitKind kind, bool imperial)
{
    return std::string(unitLabel(kind, imperial));
}

std::string unitColumn(UnitKind kind, bool imperial)
{
    return unitCaption(kind, imperial);
}

double atJoint(const std::vector<double>& values, int joint)
{
    // A negative joint converts to a very large size_t, so it also falls through to 0.0.
    const auto j = static_cast<std::size_t>(joint);
    return j < values.size() ? values[j] : 0.0;
}

} // namespace kelvo
