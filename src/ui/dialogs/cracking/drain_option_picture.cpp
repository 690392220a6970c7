#include "ui/dialogs/cracking/drain_option_picture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// The sketch of one option, drawn once.
class TDrainOptionSketch : public QWidget {
  public:
    explicit TDrainOptionSketch(int option) : option_(option) { setFixedSize(150, 105); }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double heel = 12, toe = 140, base = 58, drain = 48;
        // Option 1 shows a crack that stops short of the drain line, the others one beyond it.
        const double crackTip = option_ == 1 ? 36 : 88;
        const double head = 36, tail = 6, drained = tail + (head - tail) / 3;

        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(QColor(205, 205, 200));
        p.drawPolygon(QPolygonF({{heel, base}, {toe, base}, {heel + 40, 8}, {heel, 8}}));
        p.setPen(QPen(QColor(30, 90, 200), 2));
        p.drawLine(QPointF(0, 14), QPointF(heel, 14));

        QPolygonF uplift{{heel, base}, {heel, base + head}};
        switch (option_) {
        case 3: // full uplift up to the drain, drained pressure beyond it
            uplift << QPointF(drain, base + head) << QPointF(drain, base + drained)
                   << QPointF(crackTip, base + drained);
            break;
        case 4: // uplift decreasing to the drained pressure at the drain
            uplift << QPointF(drain, base + drained) << QPointF(crackTip, base + drained);
            break;
        default: // the drain is ignored: full uplift along the crack
            uplift << QPointF(crackTip, base + head);
            break;
        }
        uplift << QPointF(toe, base + tail) << QPointF(toe, base);
        p.setPen(QPen(QColor(30, 90, 200), 1));
        p.setBrush(QColor(170, 200, 240));
        p.drawPolygon(uplift);

        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(QPointF(drain, 16), QPointF(drain, base));
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(QPointF(heel, base), QPointF(crackTip, base));
    }

  private:
    int option_;
};

} // namespace

TDrainOptionPanel::TDrainOptionPanel(int option, const QString& guideline, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QString("PanelDrainOption%1").arg(option));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TDrainOptionSketch(option), 0, Qt::AlignHCenter);
    auto* name = new QLabel(QString("Option %1").arg(option));
    auto* label = new QLabel(guideline);
    for (QLabel* l : {name, label}) {
        l->setAlignment(Qt::AlignHCenter);
        layout->addWidget(l);
    }
    setSelected(false);
}

void TDrainOptionPanel::setSelected(bool selected)
{
    // Only the shadow changes, so that the frame keeps its width and nothing inside moves.
    setFrameStyle(QFrame::Panel | (selected ? QFrame::Raised : QFrame::Plain));
    update();
}

void TDrainOptionPanel::paintEvent(QPaintEvent*)
{
    if (frameShadow() != QFrame::Raised)
        return;
    // A raised bevel, lit from the top left, that shows in every widget style.
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    for (int k = 0; k < 2; ++k) {
        const QRect edge = r.adjusted(k, k, -k, -k);
        p.setPen(Qt::white);
        p.drawLine(edge.topLeft(), edge.topRight());
        p.drawLine(edge.topLeft(), edge.bottomLeft());
        p.setPen(k == 0 ? Qt::black : Qt::darkGray);
        p.drawLine(edge.bottomLeft(), edge.bottomRight());
        p.drawLine(edge.topRight(), edge.bottomRight());
    }
}

void TDrainOptionPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QFrame::mousePressEvent(event);
}

} // namespace kelvo::ui
