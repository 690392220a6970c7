/*
 * Shows the identification of the study held in a model and writes back what was typed when OK is
 * pressed. The constructor takes a TInformations snapshot from informations() and fills the
 * one-line boxes, a date picker and a comments box from it. OKBtnClick gathers the widgets into a
 * new TInformations and hands it to applyInformationsOk, which cuts the texts and writes them into
 * the model. MemoCommentsChange runs on every edit of the comments and keeps them within
 * commentsLength while the user types, because the multi-line box has no length limit of its own.
 */
#include "ui/dialogs/informations/informations_dlg.h"

#include "ui/dialogs/informations/informations_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"

#include <QDateEdit>
#include <QFormLayout>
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
    // Typing stops at the same width applyInformationsOk stores, so what the user sees already
    // fits what OK keeps.
    edit->setMaxLength(static_cast<int>(informationTextLength));
    edit->setMinimumWidth(420);
    return edit;
}

// The date from informations() always comes from projectCalendarDate, so its year lies between 100
// and 9999 and the QDate fits the picker's range.
QDate shownDate(std::chrono::year_month_day date)
{
    return QDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                 static_cast<unsigned>(date.day()));
}

// The picker only gives back valid dates, so this builds a valid year_month_day; for example,
// QDate 2021-03-04 becomes 2021/March/4.
std::chrono::year_month_day chosenDate(QDate date)
{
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
    // A snapshot, so the model is read once here and left alone until OK.
    const TInformations shown = informations(model);

    EditTitle = textBox(this, "EditTitle", shown.projectTitle);
    EditDam = textBox(this, "EditDam", shown.damName);
    EditOwner = textBox(this, "EditOwner", shown.ownerName);
    EditLocation = textBox(this, "EditLocation", shown.location);
    DateProject = new QDateEdit(shownDate(shown.projectDate), this);
    DateProject->setObjectName("DateProject");
    // These bounds match the years projectCalendarDate accepts, so any date picked here converts
    // into a projectDate that shows again the next time the dialog opens.
    DateProject->setMinimumDate(QDate(100, 1, 1));
    DateProject->setMaximumDate(QDate(9999, 12, 31));
    DateProject->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    DateProject->setCalendarPopup(true);
    EditEngineer = textBox(this, "EditEngineer", shown.engineerName);
    EditAnalyst = textBox(this, "EditAnalyst", shown.analystName);
    MemoComments = new QPlainTextEdit(QString::fromStdString(shown.comments), this);
    MemoComments->setObjectName("MemoComments");
    // Without this, Tab would insert a tab character into the comments instead of moving along the
    // tab chain to OK.
    MemoComments->setTabChangesFocus(true);
    // Four text lines plus 12 pixels of frame; for example, a line spacing of 16 gives a height of
    // 76 pixels.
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

    const TDialogButtons buttons =
        dialogButtons(this, helpContextInformations, manualPageInformations);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    ManualBtn = buttons.manual;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons.layout);

    // Enter goes down the texts to OK; the date is reached with Tab only.
    setEnterChain({EditTitle, EditDam, EditOwner, EditLocation, EditEngineer, EditAnalyst,
                   MemoComments, OKBtn});
    // Unlike the Enter chain, Tab also visits the date picker and the Cancel, Help and Manual
    // buttons.
    setTabChain({EditTitle, EditDam, EditOwner, EditLocation, DateProject, EditEngineer,
                 EditAnalyst, MemoComments, OKBtn, CancelBtn, HelpBtn, ManualBtn});

    connect(OKBtn, &QPushButton::clicked, this, &TInformationsDlg::OKBtnClick);
    connect(MemoComments, &QPlainTextEdit::textChanged, this,
            &TInformationsDlg::MemoCommentsChange);
    EditTitle->setFocus();
}

void TInformationsDlg::MemoCommentsChange()
{
    // Like the one-line boxes, the comments box takes no character beyond its width: what was
    // just typed or pasted past it is dropped.
    const qsizetype excess =
        MemoComments->toPlainText().size() - static_cast<qsizetype>(commentsLength);
    // Removing the extra text below fires textChanged again; that second call finds no excess and
    // returns here, so there is no loop.
    if (excess <= 0)
        return;
    QTextCursor cursor = MemoComments->textCursor();
    // The selection runs from the cursor back over `excess` characters, which are the ones just
    // typed or pasted when the cursor sits at the end of the insertion. For example, a paste that
    // leaves 258 characters against a limit of 255 drops the last 3 characters before the cursor.
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor,
                        static_cast<int>(excess));
    cursor.removeSelectedText();
    // Puts the cursor back in the box at the point where the dropped text began.
    MemoComments->setTextCursor(cursor);
}

void TInformationsDlg::OKBtnClick()
{
    // Passes the raw texts; all the cutting to stored widths happens in applyInformationsOk.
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
