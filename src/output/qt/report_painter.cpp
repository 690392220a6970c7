/*
 * Lays a report's bands out down the pages of a paged device and paints them, returning the page
 * count. A PageFlow is built for one call and keeps a running vertical position y_ inside the page
 * body, which lies between the header band and the footer. run() walks the bands in order and
 * hands each one to the place overload for its kind. Each overload first checks the room left and
 * starts a new page when needed. startPage paints the header, footer and optional identification
 * block, then resets y_ to the top of the body. The device's page layout must be set first with
 * setReportPageLayout, because run() reads its paint rectangle.
 */
#include "output/qt/report_painter.h"

#include "output/qt/report_fonts.h"
#include "output/qt/report_logo.h"
#include "output/qt/vector_picture_painter.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>

#include <algorithm>
#include <span>

namespace kelvo {

namespace {

// The header and footer heights bound the page body; all these figures are in points, the unit
// run() scales the painter to.
constexpr double headerHeight = 34; // points
constexpr double footerHeight = 20;
constexpr double bandGap = 6;
constexpr double headingSize = 11;
constexpr double textSize = 8.5;
constexpr double titleSize = 7;
constexpr double tableTextSize = 8.5; // largest size of the fixed-pitch rows

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

// One PageFlow paints one report once: run() begins and ends its own painter and counts pages from
// zero, so a new one is built for each report.
class PageFlow {
  public:
    PageFlow(const ReportDocument& report, QPagedPaintDevice& device, const ReportPrintInfo& info)
        : report_(report), device_(device), info_(info)
    {
    }

    int run()
    {
        painter_.begin(&device_);
        // One point becomes logicalDpi/72 device units, so every layout figure below can stay in
        // points; for a device reporting 600 dpi the scale is about 8.33.
        const double scale = device_.logicalDpiX() / 72.0;
        painter_.scale(scale, scale);
        // The page minus its margins, in points; drawing uses x from 0 to width_, so the painter
        // origin is taken to be this rectangle's top-left corner.
        const QRectF paintRect = device_.pageLayout().paintRect(QPageLayout::Point);
        width_ = paintRect.width();
        height_ = paintRect.height();
        // The first page is opened before any band, and because page_ is still 0 it does not call
        // newPage().
        startPage();
        const auto& bands = report_.bands;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            // A heading is given the lead height of the band after it, so it is not stranded at
            // the foot of a page; the last band has no follower and gets a lead of 0.
            if (const auto* heading = std::get_if<ReportHeading>(&bands[b]))
                place(*heading, b + 1 < bands.size() ? leadHeight(bands[b + 1]) : 0);
            else
                std::visit([this](const auto& band) { place(band); }, bands[b]);
        }
        painter_.end();
        // page_ counts the pages started, and paintReport returns it as the page count.
        return page_;
    }

  private:
    double bodyBottom() const { return height_ - footerHeight; }
    double roomLeft() const { return bodyBottom() - y_; }
    // The page counts as fresh while y_ has not moved past the body top; the 0.01 allows for
    // rounding.
    bool atPageTop() const { return y_ <= bodyTop_ + 0.01; }

    void startPage()
    {
        // newPage() is skipped for the first page, because the device already has that page open.
        if (page_ > 0)
            device_.newPage();
        ++page_;
        // The header painting sets bodyTop_ (and lowers it for the identification block), so y_
        // can only be reset after it.
        paintHeaderAndFooter();
        y_ = bodyTop_;
    }

    // Starts a new page unless `height` points still fit on this one.
    void ensureRoom(double height)
    {
        // The atPageTop test means a band taller than a whole body does not open empty page after
        // empty page; it is placed on the fresh page as it is.
        if (height > roomLeft() && !atPageTop())
            startPage();
    }

    QFont font(double size, bool bold = false, bool italic = false,
               ReportFontKind kind = ReportFontKind::text) const
    {
        return reportFont(painter_, size, kind, bold, italic);
    }

    // Metrics are taken against the device, so line spacing matches what the device will draw.
    double lineHeight(const QFont& f) const { return QFontMetricsF(f, &device_).lineSpacing(); }

    void drawText(const QFont& f, QPointF baseline, const QString& text)
    {
        painter_.setFont(f);
        painter_.drawText(baseline, text);
    }

    // Draws a rule across the full body width; the default 0.6 pt is the thin rule, and the header
    // rule uses 1 pt.
    void rule(double y, double width = 0.6)
    {
        painter_.setPen(QPen(Qt::black, width));
        painter_.drawLine(QPointF(0, y), QPointF(width_, y));
    }

    void paintHeaderAndFooter()
    {
        painter_.setPen(Qt::black);
        paintReportLogo(painter_, QRectF(0, 2, 28, 28));
        const QFont title = font(14, true, true);
        QFontMetricsF titleMetrics(title, &device_);
        // The logo spans y 2 to 30, so a baseline at 16 plus half the ascent roughly centres the
        // title on it vertically.
        drawText(title, QPointF(36, 16 + titleMetrics.ascent() / 2), qText(report_.title));
        const QFont pageFont = font(9);
        const QString page = QStringLiteral("Page %1").arg(page_);
        // The page number is right-aligned: its x is the body width minus the text's advance.
        drawText(pageFont,
                 QPointF(width_ - QFontMetricsF(pageFont, &device_).horizontalAdvance(page), 20),
                 page);
        rule(headerHeight - 2, 1);
        // Resets on every page before the identification block, if any, pushes it further down.
        bodyTop_ = headerHeight + 4;
        if (!report_.pageIdentification.empty())
            paintIdentification();

        const QFont footer = font(7.5);
        // The footer text sits 5 pt above the page bottom, and its rule sits 16 pt above the
        // bottom (footerHeight 20 minus 4).
        const double footerBaseline = height_ - 5;
        rule(height_ - footerHeight + 4);
        drawText(footer, QPointF(0, footerBaseline),
                 QLocale::system().toString(info_.printedAt, QLocale::ShortFormat));
        // The report's caption label is put before the caller's document caption.
        const QString caption = qText(report_.captionLabel) + info_.documentCaption;
        drawText(footer,
                 QPointF(width_ - QFontMetricsF(footer, &device_).horizontalAdvance(caption),
                         footerBaseline),
                 caption);
    }

    // The identification block under the header, in columns between two rules.
    void paintIdentification()
    {
        constexpr double columnGap = 8;
        const auto& blocks = report_.pageIdentification;
        const QFont label = font(8, true);
        const QFont value = font(8);
        const double line = lineHeight(value);
        // Columns share the width equally: three blocks on a 540 pt body get 180 pt each; the
        // caller only gets here with at least one block, so the divisor is never zero.
        const double columnWidth = width_ / static_cast<double>(blocks.size());
        std::size_t lines = 0;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            // Every block starts on the same first baseline, one line below the body top, and each
            // block's fields go down its own column.
            double baseline = bodyTop_ + line;
            for (const ReportField& field : blocks[b].fields) {
                const double x = columnWidth * static_cast<double>(b);
                drawText(label, QPointF(x, baseline), qText(field.label));
                const double valueX =
                    x + QFontMetricsF(label, &device_).horizontalAdvance(qText(field.label)) + 4;
                // A value longer than its column is cut short with an ellipsis rather than
                // written over the next column.
                const double room = x + columnWidth - columnGap - valueX;
                drawText(value, QPointF(valueX, baseline),
                         QFontMetricsF(value, &device_)
                             .elidedText(qText(field.value), Qt::ElideRight, std::max(room, 0.0)));
                baseline += line;
            }
            // The tallest block sets the height of the whole band.
            lines = std::max(lines, blocks[b].fields.size());
        }
        // With four fields at a line spacing of 10, the rule lies at bodyTop_ + 45 and the body
        // then starts 6 pt lower, at + 51.
        const double bottom = bodyTop_ + line * static_cast<double>(lines) + 5;
        rule(bottom);
        bodyTop_ = bottom + 6;
    }

    void place(const ReportPageBreak&)
    {
        // A break on a fresh page does nothing, so two breaks in a row give only one new page.
        if (!atPageTop())
            startPage();
    }

    // The height of what must follow a heading on its page: the first row of blocks, a table's
    // header and first rows, a whole picture.
    double leadHeight(const ReportBand& band) const
    {
        // For blocks, the lead is the first row's line count at the text size, title line
        // included.
        if (const auto* blocks = std::get_if<ReportBlocks>(&band))
            return lineHeight(font(textSize)) *
                   static_cast<double>(blockRowLines(*blocks, 0));
        if (const auto* table = std::get_if<ReportTable>(&band)) {
            // For a table, the lead is its header plus up to three rows, the same amount
            // place(ReportTable) asks ensureRoom for.
            const TableMetrics metrics = tableMetrics(*table);
            return metrics.headerHeight +
                   metrics.rowHeight *
                       std::min<double>(3, static_cast<double>(table->rows.size()));
        }
        if (const auto* picture = std::get_if<ReportPicture>(&band))
            return pictureSize(*picture).height();
        // Headings and page breaks need no lead.
        return 0;
    }

    // A heading stays on the page of what follows it, and of at least a few lines of it.
    void place(const ReportHeading& heading, double lead = 0)
    {
        const QFont f = font(headingSize, true);
        // The extra 4 pt covers the rule under the heading and the space around it.
        const double height = lineHeight(f) + 4;
        // The room asked for is gap + heading + 3 + the larger of the lead and four text lines.
        // With a heading line of 13 and text lines of 10, that is 6 + 17 + 3 + 40 = 66 pt; the gap
        // is counted even at a page top, where it is not added.
        ensureRoom(bandGap + height + 3 + std::max(lead, 4 * lineHeight(font(textSize))));
        if (!atPageTop())
            y_ += bandGap;
        drawText(f, QPointF(0, y_ + QFontMetricsF(f, &device_).ascent()), qText(heading.text));
        y_ += height;
        // The rule sits 2 pt above the heading's bottom edge, and the next band starts 3 pt below
        // it.
        rule(y_ - 2, 0.8);
        y_ += 3;
    }

    void place(const ReportBlocks& blocks)
    {
        // A perRow below 1 counts as 1, so the loop always advances.
        const int perRow = std::max(blocks.perRow, 1);
        const double columnWidth = width_ / perRow;
        const QFont titleFont = font(textSize, true);
        const QFont labelFont = font(textSize);
        const double line = lineHeight(labelFont);
        for (std::size_t first = 0; first < blocks.blocks.size();
             first += static_cast<std::size_t>(perRow)) {
            const std::size_t last =
                std::min(blocks.blocks.size(), first + static_cast<std::size_t>(perRow));
            const std::size_t rowLines = blockRowLines(blocks, first);
            if (rowLines == 0)
                continue;
            // Each row of blocks is kept whole on one page.
            ensureRoom(line * static_cast<double>(rowLines));
            // When any block in the row has a title, every block in the row reserves the title
            // line, so their fields stay level across the columns.
            const bool titledRow = rowHasTitle(blocks, first);
            for (std::size_t b = first; b < last; ++b)
                paintBlock(blocks.blocks[b], columnWidth * static_cast<double>(b - first),
                           columnWidth, titleFont, labelFont, titledRow);
            // Rows are 3 pt apart.
            y_ += line * static_cast<double>(rowLines) + 3;
        }
    }

    // The blocks of the row that starts with block `first`.
    static std::span<const ReportBlock> blockRow(const ReportBlocks& blocks, std::size_t first)
    {
        const std::size_t last = std::min(blocks.blocks.size(),
                                          first + static_cast<std::size_t>(
                                                      std::max(blocks.perRow, 1)));
        // last is clamped, so the final row can be shorter: with 7 blocks at 3 per row, the row at
        // first = 6 holds one block.
        return std::span(blocks.blocks).subspan(first, last - first);
    }

    // A row where one block has a title: the others go on below it as its further columns.
    static bool rowHasTitle(const ReportBlocks& blocks, std::size_t first)
    {
        const auto row = blockRow(blocks, first);
        return std::any_of(row.begin(), row.end(),
                           [](const ReportBlock& block) { return !block.title.empty(); });
    }

    // The lines of the row of blocks that starts with block `first`.
    static std::size_t blockRowLines(const ReportBlocks& blocks, std::size_t first)
    {
        std::size_t rowLines = 0;
        for (const ReportBlock& block : blockRow(blocks, first))
            rowLines = std::max(rowLines, block.fields.size());
        // The row needs one more line for titles if any block has one; blocks with 3 and 5 fields,
        // one of them titled, need 6 lines.
        return rowLines + (rowHasTitle(blocks, first) ? 1 : 0);
    }

    void paintBlock(const ReportBlock& block, double x, double width, const QFont& titleFont,
                    const QFont& labelFont, bool titledRow)
    {
        const QFontMetricsF metrics(labelFont, &device_);
        const double line = metrics.lineSpacing();
        // The first baseline is the row's top plus the font's ascent.
        double baseline = y_ + metrics.ascent();
        if (titledRow) {
            drawText(titleFont, QPointF(x, baseline), qText(block.title));
            baseline += line;
        }
        // Values line up after the longest label of the block when there is room for it.
        double labelWidth = 0;
        for (const ReportField& field : block.fields)
            if (!field.value.empty())
                labelWidth = std::max(labelWidth, metrics.horizontalAdvance(qText(field.label)));
        // Fields are indented 8 pt under a block title.
        const double indent = titledRow ? 8 : 0;
        for (const ReportField& field : block.fields) {
            const QString label = qText(field.label);
            drawText(labelFont, QPointF(x + indent, baseline), label);
            if (!field.value.empty()) {
                const QString value = qText(field.value);
                double valueX = x + indent + labelWidth + 6;
                // If the aligned value would come within 4 pt of the column's right edge, it moves
                // to just after its own label, 4 pt on.
                if (valueX + metrics.horizontalAdvance(value) > x + width - 4)
                    valueX = x + indent + metrics.horizontalAdvance(label) + 4;
                drawText(labelFont, QPointF(valueX, baseline), value);
            }
            baseline += line;
        }
    }

    // The fonts and sizes a table needs, computed once per placement and shared by the room check,
    // the header and the rows. pitch is the width of one character cell; titleRows is the tallest
    // stack of column titles.
    struct TableMetrics {
        QFont rowFont;
        QFont boldRowFont;
        QFont titleFont;
        double pitch = 0;
        double rowHeight = 0;
        std::size_t titleRows = 0;
        double headerHeight = 0;
    };

    TableMetrics tableMetrics(const ReportTable& table) const
    {
        // The fixed-pitch size at which the widest row spans the page, at most tableTextSize.
        const QFont probe = font(10, false, false, ReportFontKind::fixedPitch);
        const double advance =
            QFontMetricsF(probe, &device_).horizontalAdvance(QLatin1Char('0')) / 10;
        // With 120 characters at 0.6 per point on a 540 pt body, the size is 540 / 72 = 7.5 pt; 80
        // characters would give 11.25, which is capped at 8.5. characters() is at least 1.
        const double size = std::min(tableTextSize, width_ / (characters(table) * advance));
        TableMetrics metrics;
        metrics.rowFont = font(size, false, false, ReportFontKind::fixedPitch);
        metrics.boldRowFont = font(size, true, false, ReportFontKind::fixedPitch);
        metrics.titleFont = font(titleSize, true);
        // This is the actual cell width at the chosen size; column spans are measured in these
        // cells.
        metrics.pitch =
            QFontMetricsF(metrics.rowFont, &device_).horizontalAdvance(QLatin1Char('0'));
        metrics.rowHeight = lineHeight(metrics.rowFont);
        for (const ReportColumn& column : table.columns)
            metrics.titleRows = std::max(metrics.titleRows, column.titles.size());
        // This matches what paintTableHeader advances: a line plus 1 for the group row when there
        // are groups, a line per title row, and 3 after the rule, which gives the final + 4.
        metrics.headerHeight =
            lineHeight(metrics.titleFont) *
                static_cast<double>(metrics.titleRows + (table.groups.empty() ? 0 : 1)) +
            4;
        return metrics;
    }

    void place(const ReportTable& table)
    {
        const TableMetrics metrics = tableMetrics(table);
        // The header and up to three rows must fit, so a header is not left alone at the foot of a
        // page.
        ensureRoom(metrics.headerHeight +
                   metrics.rowHeight * std::min<double>(3, static_cast<double>(table.rows.size())));
        paintTableHeader(table, metrics.pitch, metrics.titleFont, metrics.titleRows);
        for (const ReportRow& row : table.rows) {
            // A keepWithNext row needs room for itself and the next row. When the page cannot hold
            // them, a new page starts and the header is repeated on it.
            if (metrics.rowHeight * (row.keepWithNext ? 2 : 1) > roomLeft()) {
                startPage();
                paintTableHeader(table, metrics.pitch, metrics.titleFont, metrics.titleRows);
            }
            drawText(row.emphasis ? metrics.boldRowFont : metrics.rowFont,
                     QPointF(0, y_ + QFontMetricsF(metrics.rowFont, &device_).ascent()),
                     qText(row.text));
            y_ += metrics.rowHeight;
        }
        // A table is followed by 4 pt of space.
        y_ += 4;
    }

    void paintTableHeader(const ReportTable& table, double pitch, const QFont& titleFont,
                          std::size_t titleRows)
    {
        const QFontMetricsF metrics(titleFont, &device_);
        const double line = metrics.lineSpacing();
        const auto centred = [&](int first, int last, double baseline, const std::string& text) {
            const QString title = qText(text);
            // Columns are numbered from 1 in character cells, so a span first..last covers x from
            // (first - 1) * pitch to last * pitch. The span's middle is the mean of those ends:
            // columns 3 to 6 at a 5 pt pitch span 10 to 30, with the middle at 20.
            const double middle = (first - 1 + last) * pitch / 2;
            drawText(titleFont, QPointF(middle - metrics.horizontalAdvance(title) / 2, baseline),
                     title);
        };
        painter_.setPen(Qt::black);
        if (!table.groups.empty()) {
            for (const ReportColumnGroup& group : table.groups) {
                centred(group.first, group.last, y_ + metrics.ascent(), group.title);
                painter_.setPen(QPen(Qt::black, 0.4));
                // A group's underline runs along the bottom of its title line and is inset 2 pt at
                // each end, so the lines of neighbouring groups stay apart.
                painter_.drawLine(QPointF((group.first - 1) * pitch + 2, y_ + line),
                                  QPointF(group.last * pitch - 2, y_ + line));
            }
            y_ += line + 1;
        }
        for (std::size_t r = 0; r < titleRows; ++r) {
            for (const ReportColumn& column : table.columns)
                if (r < column.titles.size())
                    centred(column.first, column.last, y_ + metrics.ascent(), column.titles[r]);
            y_ += line;
        }
        painter_.setPen(QPen(Qt::black, 0.4));
        // The rule under the header spans the table's character width, not the whole page.
        painter_.drawLine(QPointF(0, y_ + 1), QPointF(characters(table) * pitch, y_ + 1));
        y_ += 3;
    }

    // A table's width in character cells is the larger of its longest row text (in QString units)
    // and the last column end, and at least 1, so tableMetrics never divides by zero.
    static int characters(const ReportTable& table)
    {
        int count = 1;
        for (const ReportRow& row : table.rows)
            count = std::max(count, static_cast<int>(qText(row.text).size()));
        for (const ReportColumn& column : table.columns)
            count = std::max(count, column.last);
        return count;
    }

    // The size of a picture band: the page's width fraction, no taller than a page body.
    QSizeF pictureSize(const ReportPicture& band) const
    {
        const VectorPicture& picture = band.picture;
        // A picture without a positive size gets an empty size, so its lead height is 0.
        if (picture.width <= 0 || picture.height <= 0)
            return {};
        double width = width_ * band.widthFraction;
        // With width_ 540 and a fraction of 0.5, the picture is 270 pt wide; a 400 by 300 picture
        // is then 202.5 pt high.
        double height = width * picture.height / picture.width;
        const double pageBody = bodyBottom() - bodyTop_;
        // A picture taller than a page body is capped at the body height, and its width shrinks to
        // keep the aspect ratio.
        if (height > pageBody) {
            height = pageBody;
            width = height * picture.width / picture.height;
        }
        return {width, height};
    }

    void place(const ReportPicture& band)
    {
        const VectorPicture& picture = band.picture;
        // Such a picture is skipped outright and takes no space.
        if (picture.width <= 0 || picture.height <= 0)
            return;
        double width = pictureSize(band).width();
        double height = pictureSize(band).height();
        ensureRoom(height);
        if (height > roomLeft()) { // a first band taller than what is left under the heading
            height = roomLeft();
            width = height * picture.width / picture.height;
        }
        const double top = y_;
        paintVectorPicture(painter_, picture, QRectF(0, top, width, height));
        double besideBottom = top;
        if (!band.beside.empty() || !band.besideLines.empty()) {
            // The beside column starts 8 pt right of the picture's allotted width fraction, not of
            // its drawn width, which may be narrower.
            const double x = width_ * band.widthFraction + 8;
            const double besideWidth = width_ - x;
            double besideY = top;
            if (!band.beside.empty())
                besideY += paintVectorPicture(painter_, band.beside,
                                              QRectF(x, besideY, besideWidth, height / 2))
                               .height() +
                           6;
            const QFont lineFont = font(8, false, false, ReportFontKind::fixedPitch);
            const QFontMetricsF metrics(lineFont, &device_);
            for (const std::string& text : band.besideLines) {
                drawText(lineFont, QPointF(x, besideY + metrics.ascent()), qText(text));
                besideY += metrics.lineSpacing();
            }
            besideBottom = besideY;
        }
        // The next band starts 4 pt below the lower of the picture's bottom and the beside
        // column's bottom.
        y_ = std::max(top + height, besideBottom) + 4;
    }

    // report_, device_ and info_ refer to the caller's objects, which must outlive run();
    // paintReport builds and runs the flow in one expression.
    const ReportDocument& report_;
    QPagedPaintDevice& device_;
    const ReportPrintInfo& info_;
    QPainter painter_;
    double width_ = 0;
    double height_ = 0;
    // bodyTop_ is overwritten by each page's header before any band uses it.
    double bodyTop_ = headerHeight;
    // y_ is the top of the free space on the current page, in points from the body's origin.
    double y_ = 0;
    int page_ = 0;
};

} // namespace

void setReportPageLayout(QPagedPaintDevice& device, const ReportDocument& report)
{
    // The side margin applies to both left and right, and the other margin to top and bottom, in
    // millimetres.
    const QMarginsF margins(report.sideMargin, report.topBottomMargin, report.sideMargin,
                            report.topBottomMargin);
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter),
                                     report.orientation == PageOrientation::landscape
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait,
                                     margins, QPageLayout::Millimeter));
}

int paintReport(const ReportDocument& report, QPagedPaintDevice& device,
                const ReportPrintInfo& info)
{
    // The PageFlow is a temporary that lives only for this call.
    return PageFlow(report, device, info).run();
}

} // namespace kelvo
