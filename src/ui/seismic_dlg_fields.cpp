#include "ui/seismic_dlg_fields.h"

#include "ui/input_dialog_support.h"
#include "ui/numeric_edit.h"
#include "ui/pseudo_static_dlg_rules.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kelvo::ui {

TNumericEdit* returnPeriodEdit()
{
    TNumericEdit* edit = numericEdit("ReturnPeriodEdit", ",0");
    edit->setDecimals(0);
    edit->setRange(minimumReturnPeriod, maximumReturnPeriod);
    return edit;
}

TNumericEdit* accelerationEdit(const QString& objectName)
{
    TNumericEdit* edit = numericEdit(objectName, ",0.######");
    edit->setDecimals(6);
    return edit;
}

QButtonGroup* faceCorrectionButtons(QGroupBox* box, std::initializer_list<std::uint8_t> codes)
{
    static const char* const names[] = {"CosineSquaredRadio", "CornsRadio",
                                        "GeneralizedWestergaardRadio", "NoCorrectionRadio"};
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (std::uint8_t code : codes) {
        const auto choice =
            std::find_if(faceCorrectionChoices.begin(), faceCorrectionChoices.end(),
                         [code](const TFaceCorrectionChoice& c) { return c.code == code; });
        auto* radio = new QRadioButton(QString::fromUtf8(choice->caption));
        radio->setObjectName(names[code]);
        group->addButton(radio, code);
        layout->addWidget(radio);
    }
    return group;
}

} // namespace kelvo::ui
