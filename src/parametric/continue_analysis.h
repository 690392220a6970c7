#pragma once

#include <atomic>

namespace kelvo {

// The process-wide running flag of the parametric analyses: their loops poll it and stop when
// it is cleared (the stop button, the closing of the analysis window). Whoever starts a run
// sets it first.
inline std::atomic<bool> continueAnalysis{true};

} // namespace kelvo
