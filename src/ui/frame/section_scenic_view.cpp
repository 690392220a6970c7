/*
 * Draws the section as a landscape and reports the model coordinates under the mouse. setModel
 * copies the model and redraws; each mouse move works out the drawing's frame for the current
 * size, maps the cursor into model coordinates and emits them as text in the model's units.
 */
#include "ui/frame/section_scenic_view.h"

#include "output/drawing/section_drawing_layout.h"
#include "output/drawing/section_readout.h"
#include "output/qt/section_painter.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvo::ui {

TSectionScenicView::TSectionScenicView(QWidget* parent) : QWidget(parent)
{
    // Needed for move events without a button pressed, so the read-out follows the bare cursor.
    setMouseTracking(true);
    setMinimumSize(120, 90);
}

void TSectionScenicView::setModel(const TParametres& model)
{
    model_ = model;
    update();
}

void TSectionScenicView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSectionScenic(painter, rect(), model_);
}

void TSectionScenicView::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // The frame the painter uses, so that the read-out matches the picture.
    const auto frame = scenicFrame(model_, width(), height());
    // No frame (for instance no drawable section) means no read-out.
    if (!frame)
        return;
    const QPointF position = event->position();
    const SectionReadout readout =
        sectionReadout(toModel(*frame, position.x(), position.y()), model_.imperialUnits);
    emit mouseReadout(QString::fromStdString(readout.x), QString::fromStdString(readout.elevation));
}

} // namespace kelvo::ui
