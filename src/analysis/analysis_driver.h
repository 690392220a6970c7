#pragma once

#include "model/parametres.h"

#include <functional>
#include <string>

namespace kelvo {

// The three sections of the list of performed calculations.
enum class AnalysisSection { loads, loadCombinations, parametricAnalyses };

std::string analysisSectionCaption(AnalysisSection section);

// Receives each entry of the list of performed calculations as soon as its step is done.
using AnalysisEntryCallback = std::function<void(AnalysisSection, const std::string&)>;

// Runs the deterministic analysis on `model`: the loads of every joint, then every enabled load
// combination, and marks the model as analysed (state bit 18). A section that cannot be a dam
// (ESectionError) stops it before anything is computed. Ice, silt, floating debris,
// post-tensioning or applied forces asked for but zero on every joint are listed as, for
// instance, "Post-tension loads no joint" instead of their load entry. An error of a called
// computation (a degenerate section, a seismic input out of range) propagates and leaves bit 18
// clear, and so does ENonFiniteResultError for a combination whose results are not all finite
// numbers.
void runDeterministicAnalysis(TParametres& model, const AnalysisEntryCallback& entryAdded);

} // namespace kelvo
