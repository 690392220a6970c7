#pragma once

// The scenic drawing of the document window: the section as a landscape.

#include "model/parametres.h"

#include <QString>
#include <QWidget>

namespace kelvo::ui {

class TSectionScenicView : public QWidget {
    Q_OBJECT

  public:
    explicit TSectionScenicView(QWidget* parent = nullptr);

    // Shows this model from now on (a copy of it) and redraws.
    void setModel(const TParametres& model);

  signals:
    // The model coordinates under the mouse, "x = ..." and "el. ..." with their unit.
    void mouseReadout(const QString& xText, const QString& elevationText);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    TParametres model_;
};

} // namespace kelvo::ui
