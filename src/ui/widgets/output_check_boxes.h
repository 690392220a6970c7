#pragma once

// The output check boxes of the Monte-Carlo and incremental output options: one per output,
// named Output1CheckBox, Output2CheckBox..., captioned as the outputs of the parametric
// analyses. Shared by two dialog folders (probabilistic/ and incremental/), they sit with the
// widgets.

#include "ui/widgets/parametric_choice_rules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <array>
#include <cstddef>

namespace kelvo::ui {

// The group "Outputs:" holding `boxes`, created and ticked as `selected`.
template <std::size_t N>
QGroupBox* outputCheckBoxes(std::array<QCheckBox*, N>& boxes, const std::array<bool, N>& selected)
{
    static_assert(N <= monteCarloOutputCount);
    auto* group = new QGroupBox("Outputs:");
    auto* layout = new QVBoxLayout(group);
    for (std::size_t i = 0; i < N; ++i) {
        boxes[i] = new QCheckBox(parametricOutputCaptions[i]);
        boxes[i]->setObjectName(QString("Output%1CheckBox").arg(i + 1));
        boxes[i]->setChecked(selected[i]);
        layout->addWidget(boxes[i]);
    }
    return group;
}

// Which of `boxes` are ticked.
template <std::size_t N> std::array<bool, N> tickedOutputs(const std::array<QCheckBox*, N>& boxes)
{
    std::array<bool, N> ticked{};
    for (std::size_t i = 0; i < N; ++i)
        ticked[i] = boxes[i]->isChecked();
    return ticked;
}

} // namespace kelvo::ui
