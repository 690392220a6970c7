#pragma once

// The sketch of the section geometry dialog: the dam outline naming the four lengths L1 to L4
// and the elevations A to I, drawn to the scale of the dimensions typed so far.

#include "ui/dialogs/dimension/dimension_dlg_rules.h"

#include <QWidget>

namespace kelvo::ui {

class TSectionSketchView : public QWidget {
    Q_OBJECT

  public:
    explicit TSectionSketchView(QWidget* parent = nullptr);

    void setSection(const TSketchSection& section);
    const TSketchSection& section() const { return section_; }

    QSize sizeHint() const override { return {300, 330}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TSketchSection section_ = sketchSection(TParametres{});
};

} // namespace kelvo::ui
