#pragma once

// Which load combinations the last analysis of a model ran: the results of the others are not
// shown, written or plotted.

#include "model/parametres.h"

namespace kelvo {

// Whether combination c (1..7) was run by the last analysis of the model.
bool combinationAnalysed(const TParametres& model, int combination);

} // namespace kelvo
