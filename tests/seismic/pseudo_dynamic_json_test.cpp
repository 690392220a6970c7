/*
 * Checks that pseudoDynamicToJson writes the model's pseudo-dynamic results as named numbers in a
 * fixed order. Each of the nineteen fields gets a distinct value from 1 to 19 in list order. A
 * swapped or misplaced key then shows up as a wrong value. Because ordered_json keeps insertion
 * order, the key order can be compared by position.
 */
#include "seismic/pseudo_dynamic_json.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(PseudoDynamicJson, NamesEveryStoredValueInRecordOrder)
{
    TParametres model;
    initNewModel(model);
    // Counting up from 1 gives the field at position k the value k + 1, which the loop below
    // expects under the k-th name.
    double v = 1;
    for (double* field :
         {&model.fundamentalPeriod, &model.reservoirPeriod, &model.periodWithReservoir,
          &model.periodWithInteraction, &model.reservoirPeriodRatio, &model.foundationPeriodRatio,
          &model.reservoirFrequencyRatio, &model.hydrodynamicForceCoefficient,
          &model.foundationAddedDamping, &model.reservoirAddedDamping,
          &model.dampingWithInteraction, &model.generalizedMass,
          &model.generalizedMassWithReservoir, &model.excitationFactor,
          &model.excitationFactorWithReservoir, &model.hydrodynamicHigherModeFactor,
          &model.hydrostaticForce, &model.damHeight, &model.reservoirDepth})
        *field = v++;

    const nlohmann::ordered_json json = pseudoDynamicToJson(model);
    const char* names[] = {"fundamentalPeriod",
                           "reservoirPeriod",
                           "periodWithReservoir",
                           "periodWithInteraction",
                           "reservoirPeriodRatio",
                           "foundationPeriodRatio",
                           "reservoirFrequencyRatio",
                           "hydrodynamicForceCoefficient",
                           "foundationAddedDamping",
                           "reservoirAddedDamping",
                           "dampingWithInteraction",
                           "generalizedMass",
                           "generalizedMassWithReservoir",
                           "excitationFactor",
                           "excitationFactorWithReservoir",
                           "hydrodynamicHigherModeFactor",
                           "hydrostaticForce",
                           "damHeight",
                           "reservoirDepth"};
    // ASSERT stops the test on a size mismatch, since the loop indexes names by position and would
    // read past the array if the JSON held more keys.
    ASSERT_EQ(json.size(), std::size(names));
    int k = 0;
    // For example, the eighth key must be hydrodynamicForceCoefficient holding 8.
    for (const auto& [key, value] : json.items()) {
        EXPECT_EQ(key, names[k]);
        EXPECT_EQ(value.get<double>(), k + 1.0) << key;
        ++k;
    }
}

} // namespace
} // namespace kelvo
