/*
 * Edits text in a fixed-font plain-text memo that has File and Edit menus. Open replaces the
 * memo's text with a UTF-8 read of a chosen file. Save writes the memo as UTF-8 through
 * replaceFileContents. Both report failures through the dialogs service. The Edit actions call the
 * memo's own slots, and UpdateEditItems recomputes their enabling whenever the selection, undo
 * state, clipboard or focus changes.
 */
#include "ui/plots/graphic_value.h"

#include "model/file_replace.h"
#include "ui/widgets/user_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cstdint>
#include <span>

namespace kelvo::ui {

namespace {

// The only filter both file dialogs offer, so filter index 0 means text files.
const QStringList textFilters{"Text files (*.txt)"};

} // namespace

TGraphicValue::TGraphicValue(const QString& text, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setWindowTitle("Graphic values");
    resize(640, 600);
    Memo = new QPlainTextEdit(text);
    Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Without wrapping, each line of values stays on one row and its columns stay aligned.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* menuBar = new QMenuBar;
    QMenu* file = menuBar->addMenu("&File");
    OpenItem =
        file->addAction("&Open", QKeySequence("Ctrl+O"), this, &TGraphicValue::OpenItemClick);
    SaveItem =
        file->addAction("&Save", QKeySequence("Ctrl+S"), this, &TGraphicValue::SaveItemClick);
    CloseItem = file->addAction("&Close", this, &QDialog::close);
    QMenu* edit = menuBar->addMenu("&Edit");
    UndoItem = edit->addAction("&Undo", QKeySequence("Ctrl+Z"), Memo, &QPlainTextEdit::undo);
    CutItem = edit->addAction("C&ut", QKeySequence("Ctrl+X"), Memo, &QPlainTextEdit::cut);
    CopyItem = edit->addAction("&Copy", QKeySequence("Ctrl+C"), Memo, &QPlainTextEdit::copy);
    PasteItem = edit->addAction("&Paste", QKeySequence("Ctrl+V"), Memo, &QPlainTextEdit::paste);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(Memo);

    // The enabling follows every change it depends on, as an idle check would find it.
    connect(Memo, &QPlainTextEdit::selectionChanged, this, &TGraphicValue::UpdateEditItems);
    connect(Memo, &QPlainTextEdit::undoAvailable, this, &TGraphicValue::UpdateEditItems);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TGraphicValue::UpdateEditItems);
    // focusChanged fires for focus moves anywhere in the application, so moving focus off the memo
    // disables all four edit actions.
    connect(qApp, &QApplication::focusChanged, this, &TGraphicValue::UpdateEditItems);
    Memo->setFocus();
    // Sets the first enabling, because none of the connected signals has fired yet.
    UpdateEditItems();
}

void TGraphicValue::UpdateEditItems()
{
    const bool active = Memo->hasFocus();
    const bool selection = Memo->textCursor().hasSelection();
    // The clipboard's mimeData can be null, which is checked before hasText below.
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    UndoItem->setEnabled(active && Memo->document()->isUndoAvailable());
    CutItem->setEnabled(active && selection);
    CopyItem->setEnabled(active && selection);
    PasteItem->setEnabled(active && clipboard && clipboard->hasText());
}

void TGraphicValue::OpenItemClick()
{
    const std::optional<TChosenFile> chosen =
        dialogs_.chooseFileToOpen(this, QString(), textFilters, 0);
    if (!chosen)
        return;
    QFile file(chosen->fileName);
    // If the file cannot be opened, its name and Qt's error text are reported and the memo keeps
    // its text.
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs_.warn(this, chosen->fileName + ": " + file.errorString());
        return;
    }
    // setPlainText also clears the memo's undo history.
    Memo->setPlainText(QString::fromUtf8(file.readAll()));
}

void TGraphicValue::SaveItemClick()
{
    const std::optional<TChosenFile> chosen =
        dialogs_.chooseFileToSave(this, "Save the values", QString(), textFilters);
    if (!chosen)
        return;
    // The UTF-8 bytes are held in text so that the span built below points into storage that lives
    // through the whole write.
    const QByteArray text = Memo->toPlainText().toUtf8();
    try {
        replaceFileContents(chosen->fileName.toStdString(),
                            std::span(reinterpret_cast<const std::uint8_t*>(text.constData()),
                                      static_cast<std::size_t>(text.size())));
    } catch (const FileWriteError& e) {
        // A failed write is reported. The memo's text stays as it was.
        dialogs_.warn(this, QString::fromStdString(e.what()));
    }
}

} // namespace kelvo::ui
