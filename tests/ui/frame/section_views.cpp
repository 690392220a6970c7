// The two section drawings of the document window, on the offscreen platform.

#include "model/model_file.h"
#include "output/drawing/section_chart_layout.h"
#include "output/drawing/section_drawing_layout.h"
#include "ui/frame/section_scenic_view.h"
#include "ui/frame/section_technical_view.h"

#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Reads a model from the examples folder under KELVO_SOURCE_DIR, so the tests depend on the
// example files of the source tree and not on the working directory.
TParametres example(const char* name)
{
    return readModelFile(std::filesystem::path(KELVO_SOURCE_DIR) / "examples" / name);
}

// The widget painted onto a picture first filled with a colour no drawing uses.
QImage rendered(QWidget& view)
{
    // The magenta fill marks every pixel the view leaves unpainted, and the scenic tests compare
    // against it.
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    // Only DrawChildren is passed, without DrawWindowBackground, so the widget's own background
    // does not cover the magenta and only what the view paints shows.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Grey means red and blue lie within 20 of each other and red is above 100. For example, (160,
// 158, 162) passes and (40, 40, 40) is too dark. Green is not looked at.
bool isGrey(QColor c)
{
    return std::abs(c.red() - c.blue()) < 20 && c.red() > 100;
}
// Blue must exceed red by more than 40, as in (80, 140, 200). The same test stands for both water
// and sky.
bool isBlue(QColor c)
{
    return c.blue() > c.red() + 40;
}

// The number of a read-out such as "el.   330.000 ft".
double number(const QString& readout)
{
    // Empty words are dropped, so "el.   330.000 ft" splits into "el.", "330.000", "ft" and "x =
    // 12.5 ft" into "x", "=", "12.5", "ft"; the word before the last is the number in both forms.
    const QStringList words = readout.split(' ', Qt::SkipEmptyParts);
    return words.at(words.size() - 2).toDouble();
}

// A view of the model, shown at its size.
template <typename View> bool showModel(View& view, const TParametres& model, QSize size)
{
    // The view is sized, given its model and shown. The result is false when the window is not
    // exposed before the wait times out, so callers wrap it in QVERIFY.
    view.resize(size);
    view.setModel(model);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

QValueAxis* axis(QChart* chart, Qt::Orientation orientation)
{
    // Takes the chart's first axis in that orientation; qobject_cast gives null if that axis is
    // not a QValueAxis.
    return qobject_cast<QValueAxis*>(chart->axes(orientation).constFirst());
}

} // namespace

class SectionViewsTest : public QObject {
    Q_OBJECT

  private slots:
    // A freshly initialised model has no section to draw, so nothing may be painted over the
    // magenta fill.
    void scenicViewIsEmptyWithoutAGeometry()
    {
        TSectionScenicView view;
        view.resize(400, 300);
        TParametres model;
        initNewModel(model);
        view.setModel(model);
        const QImage image = rendered(view);
        // Sampling every seventh pixel in both directions keeps the check short while still
        // covering the whole 400 by 300 picture.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::magenta));
    }

    // The next test runs once per row, one example in metric units and one in imperial units.
    void scenicViewDrawsTheDamWaterAndSky_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("metric") << "metric-dam.dam";
        QTest::newRow("imperial") << "imperial-dam.dam";
    }

    void scenicViewDrawsTheDamWaterAndSky()
    {
        QFETCH(QString, file);
        const TParametres model = example(file.toUtf8().constData());
        TSectionScenicView view;
        view.resize(800, 600);
        view.setModel(model);
        const QImage image = rendered(view);
        // The frame is computed for the same 800 by 600 size the view was resized to, so toPixel
        // gives positions in the rendered image.
        const ScenicFrame frame = *scenicFrame(model, 800, 600);

        // Inside the concrete, half-way up under the middle of the crest.
        const double middle = model.upstreamOffset + model.crestWidth / 2;
        // The mean of heel and crest elevations, taken at upstreamOffset plus half the crest
        // width, puts the sample point inside the concrete section.
        const double halfHeight = (model.heelElevation + model.crestElevation) / 2;
        const PixelPoint dam = toPixel(frame, {middle, halfHeight});
        QVERIFY2(isGrey(image.pixelColor(dam.x, dam.y)),
                 qPrintable(image.pixelColor(dam.x, dam.y).name()));
        // The reservoir against the upstream face, a little below the operating level.
        const PixelPoint water = toPixel(frame, {-2, model.upstreamNormalLevel - 3});
        QVERIFY2(isBlue(image.pixelColor(water.x, water.y)),
                 qPrintable(image.pixelColor(water.x, water.y).name()));
        // The top corner is sky, the bottom corner rock: nothing is left unpainted.
        QVERIFY(isBlue(image.pixelColor(2, 2)));
        // Pixel (2, 597) is near the bottom-left corner of the 600-pixel-high image and passes
        // only when red exceeds blue.
        QVERIFY(image.pixelColor(2, 597).red() > image.pixelColor(2, 597).blue());
    }

    void scenicReadoutGivesTheModelPointUnderTheMouse()
    {
        const TParametres model = example("imperial-dam.dam");
        TSectionScenicView view;
        QVERIFY(showModel(view, model, QSize(800, 600)));
        // The spy must exist before the mouse moves, or the emitted readout would not be recorded.
        QSignalSpy readout(&view, &TSectionScenicView::mouseReadout);
        const ScenicFrame frame = *scenicFrame(model, 800, 600);
        const PixelPoint toe = toPixel(frame, {model.baseLength, model.toeElevation});
        QTest::mouseMove(&view, QPoint(toe.x, toe.y));
        // QTRY_VERIFY keeps polling the event loop until the move has been delivered and a readout
        // emitted.
        QTRY_VERIFY(!readout.isEmpty());
        const QString x = readout.last().at(0).toString();
        const QString elevation = readout.last().at(1).toString();
        QVERIFY2(x.startsWith("x = ") && x.endsWith(" ft"), qPrintable(x));
        QVERIFY2(elevation.startsWith("el. ") && elevation.endsWith(" ft"), qPrintable(elevation));
        // The tolerance is 1/frame.scale, one pixel in model units. With a scale of 4 it is 0.25
        // ft.
        QVERIFY(std::abs(number(x) - model.baseLength) <= 1 / frame.scale);
        QVERIFY(std::abs(number(elevation) - model.toeElevation) <= 1 / frame.scale);
    }

    void technicalViewFitsTheSectionAndDrawsItsOutline()
    {
        const TParametres model = example("metric-dam.dam");
        TSectionTechnicalView view;
        QVERIFY(showModel(view, model, QSize(700, 500)));
        QChart* chart = view.chart();
        // The outline, one line per lift joint, then the drainage lines and the cables.
        const ChartDrainsAndCables fixtures = chartDrainsAndCables(model);
        QVERIFY(!fixtures.drainage.empty());
        QCOMPARE(chart->series().size(),
                 qsizetype(1 + model.liftJointCount + fixtures.drainage.size() +
                           fixtures.cables.size()));

        const QRectF plot = chart->plotArea();
        // The fit is computed from the plot area the chart actually has, so it is the fit the view
        // itself should have applied.
        const ChartRanges fitted = *fittedChartRanges(model, plot.width(), plot.height());
        QValueAxis* x = axis(chart, Qt::Horizontal);
        QValueAxis* y = axis(chart, Qt::Vertical);
        // QTRY_COMPARE waits until the view has applied the fit; after that, the other bounds are
        // compared without waiting.
        QTRY_COMPARE(x->min(), fitted.xMin);
        QCOMPARE(x->max(), fitted.xMax);
        QCOMPARE(y->min(), fitted.yMin);
        // One length unit is as long on both axes.
        QVERIFY(std::abs(plot.width() / (x->max() - x->min()) -
                         plot.height() / (y->max() - y->min())) < 1e-6);
        // At the fitted extent the labels carry no decimals.
        QTRY_COMPARE(x->labelFormat(), QString("%.0f"));

        // Something dark where the heel is drawn.
        const QImage image = view.grab().toImage();
        // The heel at x 0 is mapped from chart values to a chart position, then to the scene, then
        // to widget pixels in the grabbed image.
        const QPointF heel = chart->mapToPosition(QPointF(0, model.heelElevation));
        const QPoint at = view.mapFromScene(chart->mapToScene(heel));
        bool dark = false;
        // A 5 by 5 neighbourhood allows the outline to fall a pixel or two off the mapped point;
        // lightness below 80 counts as dark.
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                dark = dark || QColor(image.pixel(at + QPoint(dx, dy))).lightness() < 80;
        QVERIFY(dark);
    }

    void fullViewRestoresTheFittedRangesAfterAZoom()
    {
        const TParametres model = example("metric-dam.dam");
        TSectionTechnicalView view;
        QVERIFY(showModel(view, model, QSize(700, 500)));
        QValueAxis* x = axis(view.chart(), Qt::Horizontal);
        QTRY_COMPARE(x->labelFormat(), QString("%.0f"));
        // The fitted bounds are taken only after the labels show "%.0f", which is when the fit has
        // been applied.
        const double fittedMin = x->min(), fittedMax = x->max();

        // A zoom factor of 8 shrinks the visible extent to an eighth, so the check below only
        // needs it under a quarter.
        view.chart()->zoom(8);
        const double zoomedExtent = x->max() - x->min();
        QVERIFY(zoomedExtent < (fittedMax - fittedMin) / 4);
        // A narrower extent shows more decimals.
        QTRY_COMPARE(x->labelFormat(), QString("%.1f"));

        QStringList captions;
        QAction* fullView = nullptr;
        for (QAction* item : view.popupMenu()->actions()) {
            captions << item->text();
            if (item->text() == "&Full view")
                fullView = item;
        }
        // The separator appears as an action with empty text between "&Zoom" and "&Full view".
        QCOMPARE(captions, (QStringList{"&None", "&Pan", "&Zoom", "", "&Full view"}));
        fullView->trigger();
        // Once the chart has laid out its labels again, the ranges are the fit of its plot
        // area (whose width the labels may have changed by a few pixels).
        const auto fittedAgain = [&] {
            const QRectF plot = view.chart()->plotArea();
            const ChartRanges fitted = *fittedChartRanges(model, plot.width(), plot.height());
            const double extent = fitted.xMax - fitted.xMin;
            return std::abs(x->min() - fitted.xMin) < 0.01 * extent &&
                   std::abs(x->max() - fitted.xMax) < 0.01 * extent && extent > 4 * zoomedExtent;
        };
        // The lambda reads the plot area again on each try, since relaid labels change it. It
        // allows 1% of the extent, and requiring the extent to be more than four times the zoomed
        // one proves the zoom was undone.
        QTRY_VERIFY(fittedAgain());
        QTRY_COMPARE(x->labelFormat(), QString("%.0f"));
    }

    // A loaded example is replaced by an empty model, so the test shows that the second setModel
    // removes the series and hides the horizontal axis.
    void technicalViewIsEmptyWithoutAGeometry()
    {
        TSectionTechnicalView view;
        view.resize(400, 300);
        view.setModel(example("metric-dam.dam"));
        TParametres model;
        initNewModel(model);
        view.setModel(model);
        QVERIFY(view.chart()->series().isEmpty());
        QVERIFY(!axis(view.chart(), Qt::Horizontal)->isVisible());
    }
};

QTEST_MAIN(SectionViewsTest)
#include "section_views.moc"
