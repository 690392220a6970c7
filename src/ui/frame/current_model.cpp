/*
 * Keeps the single current model in a static created on first use.
 */
#include "ui/frame/current_model.h"

namespace kelvo::ui {

TParametres& currentModel()
{
    static TParametres model;
    return model;
}

} // namespace kelvo::ui
