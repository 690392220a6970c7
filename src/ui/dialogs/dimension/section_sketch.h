#pragma once

// The sketch of the section geometry dialog: a dam outline of fixed proportions naming the four
// lengths L1 to L4 and the elevations A to I, drawn for a heel level with the toe, above it or
// below it.

#include "ui/dialogs/dimension/dimension_dlg_rules.h"

#include <QWidget>

namespace kelvo::ui {

class TSectionSketchView : public QWidget {
    Q_OBJECT

  public:
    explicit TSectionSketchView(QWidget* parent = nullptr);

    void setSketch(TSectionSketch sketch);
    TSectionSketch sketch() const { return sketch_; }

    QSize sizeHint() const override { return {300, 330}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TSectionSketch sketch_ = TSectionSketch::heelLevelWithToe;
};

} // namespace kelvo::ui
