#pragma once

#include "model/parametres.h"

#include <stdexcept>
#include <string>

namespace kelvo {

// Raised when the result file of the incremental load analysis cannot be written.
class EIncrementalFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The result file's text: a header of 13-character labels, the incremented quantity's then
// the selected outputs', and one line per step done giving the value of the quantity and the
// selected outputs, each number in a 13-character field (formatScientificField, 6 decimals)
// without separator.
std::string incrementalResultText(const TParametres& model);

// Writes that text to incrementalFileName. Throws EIncrementalFileError when it cannot.
void writeIncrementalResultFile(const TParametres& model);

} // namespace kelvo
