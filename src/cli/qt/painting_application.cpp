#include "cli/qt/painting_application.h"

namespace kelvo::cli {

std::unique_ptr<QApplication> startPaintingApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to its argument count and vector for its whole life.
    static int argc = 1;
    static char name[] = "kelvo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace kelvo::cli
