#pragma once

// The sign of a lift joint's angle: positive when the joint rises going downstream, negative
// when it falls, measured from the horizontal at the joint's upstream end.

#include <QWidget>

namespace kelvo::ui {

class TJointAngleSketch : public QWidget {
    Q_OBJECT

  public:
    explicit TJointAngleSketch(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {230, 170}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo::ui
