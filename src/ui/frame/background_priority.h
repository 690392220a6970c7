#pragma once

namespace kelvo::ui {

// Lowers the scheduling priority of the calling thread, and so of the threads it starts from
// then on, below that of the window's thread: a long computation then leaves the windows
// responsive on a busy machine. Does nothing where the system refuses.
void lowerCurrentThreadPriority();

} // namespace kelvo::ui
