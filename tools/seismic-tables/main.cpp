// Computes the reservoir interaction and pressure-coefficient tables, checks them and, given a
// folder (normally src/seismic), writes them there as C++ sources.
#include "table_checks.h"
#include "table_generator.h"
#include "table_source.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool writeFile(const std::string& path, const std::string& text)
{
    // Binary mode keeps the newlines of text untranslated.
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    // The state is tested after close(), so a failure while flushing on close also counts.
    if (!file) {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    std::cout << "wrote " << path << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kelvo::seismic_tables;
    // Exit codes: 2 for bad usage, 1 for a failed check, 3 for a failed write.
    if (argc > 2) {
        std::cerr << "usage: seismic-tables [OUTPUT_FOLDER]\n";
        return 2;
    }
    // Both grids are computed once and feed both the checks and the written tables.
    const ResonanceGrid resonances = computeResonances();
    const PressureSampleGrid samples = computePressureSamples();

    bool passed = true;
    for (const auto& list :
         {checkTheory(), checkForceCoefficients(),
          checkReservoirCells(fittedReservoirTable(resonances)), checkBottomPressures(samples)}) {
        // Every list is run and printed even after a failure, so one run reports all failing
        // checks.
        for (const Check& check : list) {
            std::printf("%-4s %-70s worst %+.3e (tolerance %.1e) at %s\n",
                        check.passed ? "ok" : "FAIL", check.name.c_str(), check.worst,
                        check.tolerance, check.where.c_str());
            passed = passed && check.passed;
        }
    }
    if (!passed) {
        std::cerr << "a check failed: no table written\n";
        return 1;
    }
    // Without a folder argument the program only checks.
    if (argc == 2) {
        const std::string folder = argv[1];
        // The || stops at the first failed write, so the second file is then not attempted.
        if (!writeFile(folder + "/reservoir_interaction_table_data.cpp",
                       reservoirTableSource(reservoirTable(resonances))) ||
            !writeFile(folder + "/pressure_coefficient_table_data.cpp",
                       pressureTableSource(pressureTable(samples))))
            return 3;
    }
    return 0;
}
