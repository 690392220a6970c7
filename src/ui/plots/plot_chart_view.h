#pragma once

// The chart view of the plot windows: the mouse modes (none, pan, zoom to a dragged window,
// zoom by position), the mouse position in chart coordinates, copying to the clipboard and
// saving as PNG or SVG.

#include <QPointF>
#include <QtCharts/QChartView>

#include <functional>
#include <optional>

class QDialog;
class QToolBar;

namespace kelvo::ui {

class TUserDialogs;

enum class TMouseMode { none, pan, zoomWindow, zoomPosition };

class TPlotChartView : public QChartView {
    Q_OBJECT

  public:
    explicit TPlotChartView(QWidget* parent = nullptr);

    // Shows `chart` (the view owns it) and deletes the chart it showed before.
    void showChart(QChart* chart);

    void setMouseMode(TMouseMode mode);
    TMouseMode mouseMode() const { return mode_; }

    // The chart as a picture on the clipboard.
    void copyToClipboard();

    // Asks for a file and saves the chart there as PNG or SVG; a failure is reported.
    void saveAs(TUserDialogs& dialogs);

    // The tool bar of a plot window: the mouse modes "None", "Pan", "Drag" (zoom to a dragged
    // window) and "Zoom" (by position), "Full view" running `fullView`, the copy button
    // captioned `copyCaption`, "Save..." and "Close" closing `window`.
    QToolBar* makeToolBar(QDialog& window, TUserDialogs& dialogs,
                          const std::function<void()>& fullView, const QString& copyCaption);

  signals:
    // The mouse moved over the plot area, at this point in chart coordinates.
    void mouseMovedInChart(QPointF value);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    TMouseMode mode_ = TMouseMode::none;
    std::optional<QPointF> panFrom_;
};

} // namespace kelvo::ui
