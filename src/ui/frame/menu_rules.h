#pragma once

// Which commands of a document window are available, from the state flags of its model.

#include "model/parametres.h"

namespace kelvo::ui {

struct TDocumentCommands {
    bool generalInformation = false; // "&General information"
    bool sectionGeometry = false;    // "&Section geometry"
    // "&Masses", "&Lift joints materials", "&Pre-Cracked lift joints", the reservoir,
    // post-tensioning, applied forces, pseudo-static, pseudo-dynamic, cracking options and load
    // combinations commands
    bool geometryInputs = false;
    bool liftJoints = false;    // "Lift &Joints"
    bool drainage = false;      // "&Drainage system / Uplift pressures"
    bool startAnalyses = false; // "&Start analyses", "Monte-Carlo simulations", "Incremental..."
    // The "&Results" menu, the Reports, MS Excel and "Graphical views of joints" buttons and the
    // "Graphical views of joints" item
    bool results = false;
    bool probabilisticResults = false; // "Probabilistic Analyses (PDF/CDF)" and its plot item
    bool incrementalResults = false;   // "Incremental load Analyses" and its plot item
};

TDocumentCommands documentCommandsEnabled(const TParametres& model);

} // namespace kelvo::ui
