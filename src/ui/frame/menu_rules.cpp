/*
 * Works out which commands of a document window are available from the state flags and analysis
 * options of its model: the general information and section geometry commands always, and every
 * other command only once the geometry flag (or, for two result commands, the analysed flag) and
 * its own condition hold.
 */
#include "ui/frame/menu_rules.h"

namespace kelvo::ui {

TDocumentCommands documentCommandsEnabled(const TParametres& model)
{
    const bool geometry = model.hasFlag(sfGeometry);
    const bool analysed = model.hasFlag(sfAnalysed);
    TDocumentCommands enabled;
    enabled.generalInformation = true;
    enabled.sectionGeometry = true;
    enabled.geometryInputs = geometry;
    enabled.liftJoints = geometry && model.hasFlag(sfMaterials);
    enabled.drainage = geometry && (model.hasFlag(sfNormalLevel) || model.hasFlag(sfFloodLevel));
    enabled.startAnalyses = geometry && model.hasFlag(sfCombinations);
    enabled.results = geometry && analysed;
    // Unlike results, these two do not test the geometry flag: being analysed and having their own
    // analysis option switched on is enough.
    enabled.probabilisticResults = analysed && model.probabilisticAnalysisEnabled;
    enabled.incrementalResults = analysed && model.incrementalAnalysisEnabled;
    return enabled;
}

} // namespace kelvo::ui
