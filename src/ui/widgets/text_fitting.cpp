#include "ui/widgets/text_fitting.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace kelvo::ui {

namespace {

// The space a line edit keeps on each side of its text inside its frame.
constexpr int lineEditTextMargin = 2;

// The width of `edit` that shows `textWidth` pixels of text, with room for the cursor.
int widthForText(const QLineEdit& edit, int textWidth)
{
    const QMargins text = edit.textMargins();
    const QMargins contents = edit.contentsMargins();
    const int inner = textWidth + edit.fontMetrics().horizontalAdvance(' ') +
                      2 * lineEditTextMargin + text.left() + text.right() + contents.left() +
                      contents.right();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    return edit.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, edit.height()), &edit)
        .width();
}

} // namespace

void fitColumnToWidestText(const QList<QLineEdit*>& column)
{
    int widest = 0;
    for (const QLineEdit* edit : column)
        widest = std::max(widest, edit->fontMetrics().horizontalAdvance(edit->text()));
    for (QLineEdit* edit : column)
        edit->setMinimumWidth(
            std::max(widthForText(*edit, widest), edit->minimumSizeHint().width()));
}

} // namespace kelvo::ui
