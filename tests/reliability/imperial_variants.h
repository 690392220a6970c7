#pragma once

// The bundled imperial example, analysed, with its Monte-Carlo rows (normal level, peak
// friction, drain effectiveness) moved so that sliding of the base joint in the usual
// combination fails now and then: a peak friction coefficient of mean `frictionMean`
// (standard deviation 0.1) on bounds wide enough to reach failure.

#include "analysis/analysis_driver.h"
#include "model/model_json.h"

#include <fstream>

namespace kelvo::test {

// Mean friction coefficients giving a peak sliding failure probability near 1.4e-3, and near
// 1e-6.
constexpr double weakenedFriction = 0.93;
constexpr double rareFailureFriction = 1.10;

inline TParametres imperialVariant(double frictionMean)
{
    std::ifstream file(KELVO_SOURCE_DIR "/examples/imperial-dam.json");
    TParametres m = modelFromJson(nlohmann::ordered_json::parse(file));
    m.probabilisticMean[1] = frictionMean;
    m.probabilisticLowerBound[1] = 0.3;
    m.probabilisticUpperBound[1] = 2.0;
    m.probabilisticSaveFlags = {false, false, false, false};
    runDeterministicAnalysis(m, [](AnalysisSection, const std::string&) {});
    return m;
}

} // namespace kelvo::test
