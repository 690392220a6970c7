#pragma once

// The rock wedge downstream of the toe that resists the sliding of a joint: the rock height
// above the joint's end, the failure plane at the angle α, the rock's cohesion c and friction
// angle φ.

#include <QWidget>

namespace kelvo::ui {

class TRockWedgeSketch : public QWidget {
    Q_OBJECT

  public:
    explicit TRockWedgeSketch(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {260, 150}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo::ui
