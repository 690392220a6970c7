// Reruns the generator of tools/seismic-tables and compares its tables with the ones the program
// keeps in src/seismic, so that the two cannot drift apart; and runs the generator's own checks.
#include "given_values.h"
#include "table_checks.h"
#include "table_generator.h"

#include "seismic/coefficient_table_data.h"
#include "seismic/polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace kelvo::seismic_tables {
namespace {

// The largest difference between the kept and the regenerated tables, and where.
struct Difference {
    double largest = 0.0;
    std::string where;

    void add(double kept, double fresh, const std::string& place)
    {
        if (std::abs(kept - fresh) > largest) {
            largest = std::abs(kept - fresh);
            where = place;
        }
    }
};

void expectPassed(const std::vector<Check>& checks)
{
    for (const Check& check : checks)
        EXPECT_TRUE(check.passed) << check.name << ": " << check.worst << " at " << check.where;
}

// Compared by their values at the chart points, not coefficient by coefficient: a quartic
// through six points is badly conditioned. The kept coefficients have ten significant digits.
TEST(SeismicTables, ReservoirInteractionTableIsTheGeneratorOutput)
{
    const ResonanceGrid resonances = computeResonances();
    const ReservoirTable regenerated = reservoirTable(resonances);
    Difference difference;
    for (std::size_t m = 0; m < reservoirModuli.size(); ++m) {
        for (std::size_t r = 0; r < reservoirRatioCount; ++r) {
            const ReservoirCell& kept = reservoirInteractionTable[m][r];
            const ReservoirCell& fresh = regenerated[m][r];
            for (double alpha : reservoirChartAlphas) {
                std::ostringstream where;
                where << "modulus " << reservoirModuli[m] << ", ratio " << reservoirRatio(r)
                      << ", alpha " << alpha;
                difference.add(polynomialDescending(kept.periodRatio, alpha),
                               polynomialDescending(fresh.periodRatio, alpha),
                               "Rr, " + where.str());
                difference.add(polynomialDescending(kept.addedDamping, alpha),
                               polynomialDescending(fresh.addedDamping, alpha),
                               "xi_r, " + where.str());
            }
        }
    }
    EXPECT_LT(difference.largest, 1e-7) << difference.where;
    expectPassed(checkReservoirCells(fittedReservoirTable(resonances)));
}

// Compared by the pressure function gp they describe, at eleven heights.
TEST(SeismicTables, PressureCoefficientTableIsTheGeneratorOutput)
{
    const PressureSampleGrid samples = computePressureSamples();
    const PressureTable regenerated = pressureTable(samples);
    Difference difference;
    for (const PressureEntry& entry : pressureEntries()) {
        for (int step = 0; step <= 10; ++step) {
            const double y = step / 10.0;
            double kept = 0.0, fresh = 0.0;
            for (std::size_t k = 8; k-- > 0;) {
                kept = kept * y + pressureCoefficientTable[k][entry.index];
                fresh = fresh * y + regenerated[k][entry.index];
            }
            std::ostringstream where;
            where << "alpha " << entry.alpha << ", Rw " << entry.frequencyRatio << ", y " << y;
            difference.add(kept, fresh, where.str());
        }
    }
    EXPECT_LT(difference.largest, 1e-7) << difference.where;
    expectPassed(checkBottomPressures(samples));
}

TEST(SeismicTables, PublishedValuesAreKeptExactly)
{
    for (const GivenReservoirCell& given : givenReservoirCells) {
        const ReservoirCell& kept = reservoirInteractionTable[given.modulus][given.ratio];
        if (given.periodRatio) {
            EXPECT_EQ(kept.periodRatio, *given.periodRatio) << given.modulus << " " << given.ratio;
        }
        if (given.addedDamping) {
            EXPECT_EQ(kept.addedDamping, *given.addedDamping)
                << given.modulus << " " << given.ratio;
        }
    }
    for (const PressureEntry& entry : pressureEntries()) {
        // The alpha = 0 row repeats the alpha = 0.5 row, published c0 included.
        const double alpha = entry.alpha == 0.0 ? 0.5 : entry.alpha;
        if (const auto c0 = givenBottomPressure(alpha, entry.frequencyRatio)) {
            EXPECT_EQ(pressureCoefficientTable[0][entry.index], *c0)
                << "alpha " << entry.alpha << ", Rw " << entry.frequencyRatio;
        }
    }
}

TEST(SeismicTables, ForceCoefficientsAgreeWithTheTable)
{
    expectPassed(checkForceCoefficients());
}

TEST(SeismicTables, TheoryChecksPass)
{
    expectPassed(checkTheory());
}

} // namespace
} // namespace kelvo::seismic_tables
