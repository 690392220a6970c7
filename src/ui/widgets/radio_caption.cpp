#include "ui/widgets/radio_caption.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace kelvo::ui {

TRadioCaption::TRadioCaption(const QString& text, QAbstractButton* radio, QWidget* parent)
    : QLabel(text, parent), radio_(radio)
{
}

void TRadioCaption::mousePressEvent(QMouseEvent* event)
{
    // click() rather than setChecked(): what follows a user's click (the focus moving into the
    // factor box) follows this one too.
    if (event->button() == Qt::LeftButton && radio_->isEnabled()) {
        radio_->setFocus(Qt::MouseFocusReason);
        radio_->click();
    }
    QLabel::mousePressEvent(event);
}

} // namespace kelvo::ui
