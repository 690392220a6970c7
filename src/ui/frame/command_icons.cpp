#include "ui/frame/command_icons.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace kelvo::ui {

namespace {

// Paints the tile at whatever size and density the icon is asked for.
class TTileIconEngine : public QIconEngine {
  public:
    TTileIconEngine(QString abbreviation, QColor colour)
        : abbreviation_(std::move(abbreviation)), colour_(std::move(colour))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QColor fill = mode == QIcon::Disabled ? QColor(190, 190, 190) : colour_;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF tile = QRectF(rect).adjusted(1, 1, -1, -1);
        painter->setPen(QPen(fill.darker(140), 1));
        painter->setBrush(fill);
        painter->drawRoundedRect(tile, tile.width() / 6, tile.height() / 6);
        QFont font = painter->font();
        font.setBold(true);
        font.setPixelSize(
            qMax(6, static_cast<int>(tile.height() * (abbreviation_.size() > 2 ? 0.36 : 0.46))));
        painter->setFont(font);
        painter->setPen(mode == QIcon::Disabled ? QColor(245, 245, 245) : Qt::white);
        painter->drawText(tile, Qt::AlignCenter, abbreviation_);
        painter->restore();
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

    QIconEngine* clone() const override { return new TTileIconEngine(abbreviation_, colour_); }

  private:
    QString abbreviation_;
    QColor colour_;
};

} // namespace

QIcon commandIcon(const QString& abbreviation, const QColor& colour)
{
    return QIcon(new TTileIconEngine(abbreviation, colour));
}

} // namespace kelvo::ui
