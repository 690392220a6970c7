#pragma once

namespace kelvo::ui {

// Starts the first desktop calculator found on the system, without waiting for it; false when
// there is none or it cannot be started.
bool startSystemCalculator();

} // namespace kelvo::ui
