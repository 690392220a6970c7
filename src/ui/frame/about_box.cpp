/*
 * Builds the about dialog: a large icon beside a column holding the program name, the version
 * line, the purpose and a framed, word-wrapped disclaimer, with the buttons below. The mode
 * changes only the buttons. programVersionLine fills its three numbers from the version constants
 * in the model header.
 */
#include "ui/frame/about_box.h"

#include "ui/frame/program_icon.h"

#include "model/parametres.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

QString programVersionLine()
{
    return QStringLiteral("Version %1.%2.%3 - July 23, 2004")
        .arg(programVersionMajor)
        .arg(programVersionMinor)
        .arg(programVersionRelease);
}

TAboutBox::TAboutBox(Mode mode, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("About KELVO");

    auto* icon = new QLabel;
    // The 96 by 96 pixmap is taken from the icon once, when the dialog is built.
    icon->setPixmap(programIcon().pixmap(96, 96));
    // Keeps the icon at the top when the wrapped disclaimer makes the text column taller.
    icon->setAlignment(Qt::AlignTop);

    auto* name = new QLabel("<b>KELVO</b>");
    QFont nameFont = name->font();
    // The name is shown at twice the label's default point size.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2);
    name->setFont(nameFont);
    auto* version = new QLabel(programVersionLine());
    auto* purpose = new QLabel("Stability analysis of concrete gravity dams");
    auto* disclaimer = new QLabel(
        "KELVO is educational software. It is provided as is, without warranty of any kind, "
        "expressed or implied, including the warranties of fitness for a particular purpose. "
        "The authors accept no liability for damages of any kind arising from its use or from "
        "the use of its results. The engineer who uses it remains responsible for checking "
        "every result and for every decision taken on them.");
    disclaimer->setWordWrap(true);
    disclaimer->setFrameShape(QFrame::StyledPanel);
    disclaimer->setMargin(8);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addWidget(purpose);
    text->addSpacing(8);
    text->addWidget(disclaimer);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    // Stretch 1 gives the text column all the extra width, while the icon keeps its own.
    top->addLayout(text, 1);

    auto* buttons = new QDialogButtonBox;
    // Accepting and refusing map to the accept and reject roles, so exec() returns Accepted only
    // for the first button. Escape rejects, as in any QDialog.
    if (mode == Mode::disclaimer) {
        buttons->addButton("I have read and I accept the above disclaimer",
                           QDialogButtonBox::AcceptRole);
        buttons->addButton("I disagree with the disclaimer", QDialogButtonBox::RejectRole);
    } else {
        buttons->addButton(QDialogButtonBox::Ok);
    }
    // Both roles must be connected, because the button box does not close the dialog by itself.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The widgets and inner layouts were created without parents; installing this layout on the
    // dialog reparents them, so they live as long as the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The minimum width gives the word-wrapped disclaimer room to spread.
    setMinimumWidth(520);
}

} // namespace kelvo::ui
