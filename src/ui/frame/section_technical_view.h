#pragma once

// The technical drawing of the document window: the section and its lift joints on scaled
// axes, with pan and zoom.

#include "model/parametres.h"

#include <QChartView>
#include <QString>

class QAction;
class QMenu;
class QValueAxis;

namespace kelvo::ui {

class TSectionTechnicalView : public QChartView {
    Q_OBJECT

  public:
    explicit TSectionTechnicalView(QWidget* parent = nullptr);

    // Shows this model from now on and fits the ranges to its section.
    void setModel(const TParametres& model);

    // What dragging the mouse does, as chosen in the pop-up menu.
    enum class TMouseMode { none, pan, zoom };
    TMouseMode mouseMode() const { return mouseMode_; }

    // The pop-up menu: "&None", "&Pan", "&Zoom", "&Full view".
    QMenu* popupMenu() const { return popupMenu_; }

  signals:
    // The model coordinates under the mouse, "x = ..." and "el. ..." with their unit.
    void mouseReadout(const QString& xText, const QString& elevationText);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildPopupMenu();
    void setMouseMode(TMouseMode mode);
    void drawSection();
    void FullViewItemClick();
    void placePlotArea();

    TParametres model_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QMenu* popupMenu_ = nullptr;
    TMouseMode mouseMode_ = TMouseMode::none;
    QPointF panFrom_;
    bool panning_ = false;
};

} // namespace kelvo::ui
