#include "ui/frame/background_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace kelvo::ui {

void lowerCurrentThreadPriority()
{
    // On Linux a thread has a nice value of its own, which the threads it creates inherit.
    constexpr int backgroundNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), backgroundNice);
}

} // namespace kelvo::ui
