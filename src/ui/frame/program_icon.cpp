#include "ui/frame/program_icon.h"

// The resources of a static library are linked in only when something asks for them; the
// declaration Q_INIT_RESOURCE makes must be at global scope.
static void loadProgramResources()
{
    Q_INIT_RESOURCE(kelvo);
}

namespace kelvo::ui {

QIcon programIcon()
{
    static const bool loaded = (loadProgramResources(), true);
    (void)loaded;
    return QIcon(":/kelvo/kelvo.svg");
}

} // namespace kelvo::ui
