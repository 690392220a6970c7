/*
 * Builds the dialog that edits the project's general information. It reads the current values from
 * the model once into its widgets. On OK it gathers them back, passes them to applyInformationsOk
 * and accepts; Cancel rejects and leaves the model untouched. One-line boxes are capped at
 * informationTextLength characters, and the comments box at commentsLength by trimming after each
 * change. Enter walks the text fields to OK, while Tab also visits the date and the other buttons.
 */
#include "ui/informations_dlg.h"

#include "ui/enter_moves_focus.h"
#include "ui/help_browser.h"
#include "ui/help_topics_rules.h"
#include "ui/informations_dlg_rules.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

QLineEdit* textBox(QWidget* parent, const char* name, const std::string& text)
{
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(name);
    // The cap also limits pasted text.
    edit->setMaxLength(static_cast<int>(informationTextLength));
    edit->setMinimumWidth(420);
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QDate shownDate(std::chrono::year_month_day date)
{
    // Converts the fields one by one; no validity check is made here.
    return QDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                 static_cast<unsigned>(date.day()));
}

std::chrono::year_month_day chosenDate(QDate date)
{
    // Composes the chrono date from the QDate's year, month and day with the chrono `/` operators.
    return std::chrono::year{date.year()} / date.month() / date.day();
}

std::string typed(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

} // namespace

TInformationsDlg::TInformationsDlg(TParametres& model, QWidget* parent)
    : QDialog(parent), model_(model)
{
    setObjectName("InformationsDlg");
    setWindowTitle("General Informations");
    // The model is read only here, so changes made to it while the dialog is open are not shown.
    const TInformations shown = informations(model);

    EditTitle = textBox(this, "EditTitle", shown.projectTitle);
    EditDam = textBox(this, "EditDam", shown.damName);
    EditOwner = textBox(this, "EditOwner", shown.ownerName);
    EditLocation = textBox(this, "EditLocation", shown.location);
    DateProject = new QDateEdit(shownDate(shown.projectDate), this);
    DateProject->setObjectName("DateProject");
    // The range keeps the year to 100 through 9999.
    DateProject->setMinimumDate(QDate(100, 1, 1));
    DateProject->setMaximumDate(QDate(9999, 12, 31));
    // The date is shown in the long date format of the user's locale.
    DateProject->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    DateProject->setCalendarPopup(true);
    EditEngineer = textBox(this, "EditEngineer", shown.engineerName);
    EditAnalyst = textBox(this, "EditAnalyst", shown.analystName);
    MemoComments = new QPlainTextEdit(QString::fromStdString(shown.comments), this);
    MemoComments->setObjectName("MemoComments");
    // Tab leaves the comments box instead of inserting a tab character, so the tab order can go on
    // to OK.
    MemoComments->setTabChangesFocus(true);
    // The box is fixed at four text lines plus 12 pixels of margin.
    MemoComments->setFixedHeight(MemoComments->fontMetrics().lineSpacing() * 4 + 12);

    auto* fields = new QFormLayout;
    fields->addRow("Project:", EditTitle);
    fields->addRow("Dam:", EditDam);
    fields->addRow("Owner or company:", EditOwner);
    fields->addRow("Location:", EditLocation);
    fields->addRow("Project date:", DateProject);
    fields->addRow("Engineer:", EditEngineer);
    fields->addRow("Analysis performed by:", EditAnalyst);
    fields->addRow("Comments:", MemoComments);

    OKBtn = button(this, "OKBtn", "OK");
    // As the default button, OK is what Enter presses in a dialog when no other button takes it.
    OKBtn->setDefault(true);
    CancelBtn = button(this, "CancelBtn", "Cancel");
    HelpBtn = button(this, "HelpBtn", "&Help");
    ManualBtn = button(this, "ManualBtn", "&User manual");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn, ManualBtn})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // Enter goes down the texts to OK; the date is reached with Tab only.
    const QList<QWidget*> enterChain = {EditTitle,    EditDam,     EditOwner,    EditLocation,
                                        EditEngineer, EditAnalyst, MemoComments, OKBtn};
    // Pairs each widget with the next one in the chain; OK, as the last, gets no pair.
    for (qsizetype i = 0; i + 1 < enterChain.size(); ++i)
        moveFocusOnEnter(enterChain[i], enterChain[i + 1]);
    const QList<QWidget*> tabOrder = {EditTitle,   EditDam,      EditOwner, EditLocation,
                                      DateProject, EditEngineer, EditAnalyst, MemoComments,
                                      OKBtn,       CancelBtn,    HelpBtn,   ManualBtn};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);

    connect(OKBtn, &QPushButton::clicked, this, &TInformationsDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this,
            [this] { showHelpContext(this, helpContextInformations); });
    connect(ManualBtn, &QPushButton::clicked, this,
            [this] { showUserManual(this, manualPageInformations); });
    connect(MemoComments, &QPlainTextEdit::textChanged, this,
            &TInformationsDlg::MemoCommentsChange);
    // Focus starts in the project title.
    EditTitle->setFocus();
}

void TInformationsDlg::MemoCommentsChange()
{
    // Like the one-line boxes, the comments box takes no character beyond its width: what was
    // just typed or pasted past it is dropped.
    const qsizetype excess =
        MemoComments->toPlainText().size() - static_cast<qsizetype>(commentsLength);
    if (excess <= 0)
        return;
    QTextCursor cursor = MemoComments->textCursor();
    // After typing or pasting, the cursor stands just after the new text, so the excess characters
    // taken back from it are the newest ones. Removing them fires textChanged again, and that
    // second call finds no excess and returns.
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor,
                        static_cast<int>(excess));
    cursor.removeSelectedText();
    MemoComments->setTextCursor(cursor);
}

void TInformationsDlg::OKBtnClick()
{
    // model_ refers to the caller's model, so the values are applied to that model itself.
    applyInformationsOk(model_, {.projectTitle = typed(EditTitle),
                                 .damName = typed(EditDam),
                                 .ownerName = typed(EditOwner),
                                 .location = typed(EditLocation),
                                 .projectDate = chosenDate(DateProject->date()),
                                 .engineerName = typed(EditEngineer),
                                 .analystName = typed(EditAnalyst),
                                 .comments = MemoComments->toPlainText().toStdString()});
    accept();
}

} // namespace kelvo::ui
