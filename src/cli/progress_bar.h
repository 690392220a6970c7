#pragma once

#include "parametric/parametric_progress.h"

#include <string>

namespace kelvo::cli {

// A one-line progress bar with the estimated time left, drawn on standard error when it is a
// terminal; nothing is drawn otherwise, so that logs and pipes stay clean.
class ProgressBar {
  public:
    explicit ProgressBar(std::string label);
    void show(const ParametricProgress& progress);
    // Ends the line of a bar that was drawn.
    void finish();

  private:
    std::string label_;
    bool terminal_;
    bool drawn_ = false;
};

} // namespace kelvo::cli
