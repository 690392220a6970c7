#include "ui/frame/command_icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace kelvo::ui {

namespace {

// Paints the pictogram at whatever size and density the icon is asked for, with the colours of
// the application's palette at that moment.
class TPictogramIconEngine : public QIconEngine {
  public:
    TPictogramIconEngine(TPictogram pictogram, QColor accent)
        : pictogram_(pictogram), accent_(std::move(accent))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        const bool disabled = mode == QIcon::Disabled;
        const QColor ink =
            palette.color(disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
        // On a dark window the accents are lightened so that they stand out as much as on a
        // light one.
        const bool dark = palette.color(QPalette::Window).lightness() < 128;
        QColor accent = dark ? accent_.lighter(150) : accent_;
        if (disabled)
            accent = ink;
        paintPictogram(*painter, pictogram_, QRectF(rect), ink, accent);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new TPictogramIconEngine(pictogram_, accent_); }

  private:
    TPictogram pictogram_;
    QColor accent_;
};

} // namespace

QIcon commandIcon(TPictogram pictogram, const QColor& accent)
{
    return QIcon(new TPictogramIconEngine(pictogram, accent));
}

} // namespace kelvo::ui
