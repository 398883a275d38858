// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit seam's controls on their own: canvas lines, the chart's line
// series, labels that fit their text, and colour conversion.
#include <QTest>
#include <cmath>

#include "platform/axis_labels.hpp"
#include "platform/chart.hpp"
#include "platform/colour.hpp"
#include "platform/image.hpp"
#include "platform/label.hpp"
#include "platform/placement.hpp"
#include "platform/shape.hpp"
#include "support/paint_counter.hpp"

namespace {

// The pixels of a small canvas as text, '#' for the pen, '.' for white.
QStringList picture(const platform::Canvas& canvas)
{
    QStringList rows;
    for (int y = 0; y < canvas.bitmap().height(); ++y) {
        QString row;
        for (int x = 0; x < canvas.bitmap().width(); ++x)
            row += canvas.bitmap().pixel(x, y) == qRgb(255, 255, 255) ? QLatin1Char('.') : QLatin1Char('#');
        rows << row;
    }
    return rows;
}

using testing_support::PaintCounter;

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void curveValueLiesOnTheDrawnSegments_data();
    void curveValueLiesOnTheDrawnSegments();
    void canvasStartsWhiteAtTheImagesSize();
    void lineToExcludesItsEndAndDropsWhatIsOff_data();
    void lineToExcludesItsEndAndDropsWhatIsOff();
    void canvasAsksForOneRepaintUntilPainted();
    void seriesKeepsPointsSortedByX();
    void seriesReachesTheChartOnceTheHandlerReturns();
    void labelFitsItsText();
    void coloursCrossInTheProgramsEncoding();
    void labelStepLeavesRoomAndReadsAZoom_data();
    void labelStepLeavesRoomAndReadsAZoom();
    void curveJoinsTheFirstPointBeyondEachEndAndNoMore();
    void firstPlacementCentresTheWholeFrame_data();
    void firstPlacementCentresTheWholeFrame();
};

void ControlsTest::canvasStartsWhiteAtTheImagesSize()
{
    platform::Image image;
    image.resize(7, 3);
    QVERIFY(!image.hasPicture());
    platform::Canvas& canvas = image.canvas();
    QVERIFY(image.hasPicture());
    QCOMPARE(canvas.bitmap().size(), QSize(7, 3));
    QCOMPARE(picture(canvas), QStringList({".......", ".......", "......."}));
    // Resizing the control later does not resize the picture.
    image.resize(20, 20);
    QCOMPARE(image.canvas().bitmap().size(), QSize(7, 3));
}

void ControlsTest::lineToExcludesItsEndAndDropsWhatIsOff_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("column down fills rows 0 to H-1")
        << QPoint(2, 0) << QPoint(2, 4) << QStringList{"..#..", "..#..", "..#..", "..#.."};
    QTest::newRow("column up, end excluded")
        << QPoint(1, 3) << QPoint(1, 0) << QStringList{".....", ".#...", ".#...", ".#..."};
    QTest::newRow("column beyond the bottom")
        << QPoint(4, 2) << QPoint(4, 40) << QStringList{".....", ".....", "....#", "....#"};
    QTest::newRow("column from above the top")
        << QPoint(0, -5) << QPoint(0, 2) << QStringList{"#....", "#....", ".....", "....."};
    QTest::newRow("column left of the canvas")
        << QPoint(-1, 0) << QPoint(-1, 4) << QStringList{".....", ".....", ".....", "....."};
    QTest::newRow("column right of the canvas")
        << QPoint(5, 0) << QPoint(5, 4) << QStringList{".....", ".....", ".....", "....."};
    QTest::newRow("to its own start draws nothing")
        << QPoint(2, 2) << QPoint(2, 2) << QStringList{".....", ".....", ".....", "....."};
    QTest::newRow("row, end excluded")
        << QPoint(0, 1) << QPoint(4, 1) << QStringList{".....", "####.", ".....", "....."};
    QTest::newRow("diagonal, end excluded")
        << QPoint(0, 0) << QPoint(3, 3) << QStringList{"#....", ".#...", "..#..", "....."};
    QTest::newRow("diagonal partly off")
        << QPoint(-2, 1) << QPoint(2, 5) << QStringList{".....", ".....", ".....", "#...."};
}

void ControlsTest::lineToExcludesItsEndAndDropsWhatIsOff()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, expected);
    platform::Image image;
    image.resize(5, 4);
    platform::Canvas& canvas = image.canvas();
    canvas.setPenColour(model::rgb(255, 0, 0));
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
    QCOMPARE(picture(canvas), expected);
    // What is drawn is in the pen's colour.
    for (int y = 0; y < expected.size(); ++y)
        for (int x = 0; x < expected[y].size(); ++x)
            if (expected[y][x] == QLatin1Char('#'))
                QCOMPARE(canvas.bitmap().pixel(x, y), qRgb(255, 0, 0));
}

void ControlsTest::canvasAsksForOneRepaintUntilPainted()
{
    platform::Image image;
    image.resize(10, 10);
    image.show();
    QVERIFY(QTest::qWaitForWindowExposed(&image));
    platform::Canvas& canvas = image.canvas();
    canvas.setPenColour(model::rgb(0, 0, 255));
    for (int x = 0; x < 10; ++x) {
        canvas.moveTo(x, 0);
        canvas.lineTo(x, 10);
    }
    // Painted once, the picture shows every stroke; a later stroke is shown too.
    QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(9, 9), qRgb(0, 0, 255));
    canvas.setPenColour(model::rgb(0, 255, 0));
    canvas.moveTo(3, 0);
    canvas.lineTo(3, 10);
    shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(3, 5), qRgb(0, 255, 0));
}

void ControlsTest::seriesKeepsPointsSortedByX()
{
    platform::Chart chart;
    platform::LineSeries* series = chart.series();
    series->append(1, 0.1);
    series->append(3, 0.3);
    series->append(2, 0.2);
    series->append(3, 0.35);
    series->append(-1, 0.0);
    QCOMPARE(series->points(), QList<QPointF>({{-1, 0.0}, {1, 0.1}, {2, 0.2}, {3, 0.3}, {3, 0.35}}));
    series->clear();
    QCOMPARE(series->count(), 0);
}

void ControlsTest::seriesReachesTheChartOnceTheHandlerReturns()
{
    platform::Chart chart;
    chart.resize(656, 327);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCoreApplication::processEvents();
    PaintCounter paints(chart);
    chart.series()->clear();
    chart.series()->setSeriesColour(model::rgb(255, 88, 0));
    for (int i = 0; i < 1000; ++i)
        chart.series()->append(-100 + i * 0.2, i / 1000.0);
    QCOMPARE(paints.count, 0);  // nothing yet: the handler is still running
    // The queued refresh, then the repaint it asks for.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);  // one repaint for the whole sweep
    QCOMPARE(chart.seriesColour(), QColor(255, 88, 0));
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
}

void ControlsTest::labelFitsItsText()
{
    platform::Label label;
    label.move(146, 13);
    label.setCaption(QStringLiteral("a: 12 micromètres"));
    const int shortWidth = label.width();
    label.setCaption(QStringLiteral("a: 100 micromètres"));
    QVERIFY(label.width() > shortWidth);
    QCOMPARE(label.pos(), QPoint(146, 13));
    QCOMPARE(label.size(), label.sizeHint());
}

void ControlsTest::coloursCrossInTheProgramsEncoding()
{
    QCOMPARE(platform::toQColor(0x000058FF), QColor(255, 88, 0));
    QCOMPARE(platform::fromQColor(QColor(0, 0, 128)), model::rgb(0, 0, 128));
    platform::Shape swatch;
    swatch.setBrushColour(platform::toQColor(model::rgb(131, 255, 131)));
    QCOMPARE(swatch.brushColour(), QColor(131, 255, 131));
    QCOMPARE(platform::fromQColor(swatch.brushColour()), model::rgb(131, 255, 131));
}

void ControlsTest::firstPlacementCentresTheWholeFrame_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    // The main window's frame under a window manager: 672 x 474.
    QTest::newRow("fits: centred") << QRect(0, 0, 1024, 768) << QSize(672, 474) << QPoint(176, 147);
    QTest::newRow("below a top panel") << QRect(0, 24, 1024, 744) << QSize(672, 474) << QPoint(176, 159);
    QTest::newRow("just fits 640 x 480") << QRect(0, 0, 680, 480) << QSize(672, 474) << QPoint(4, 3);
    QTest::newRow("too tall: title bar at the top") << QRect(0, 0, 800, 400) << QSize(672, 474) << QPoint(64, 0);
    QTest::newRow("too wide: left edge on screen") << QRect(0, 0, 640, 480) << QSize(672, 474) << QPoint(0, 3);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(672, 474) << QPoint(2224, 275);
}

void ControlsTest::firstPlacementCentresTheWholeFrame()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, topLeft);
    QCOMPARE(platform::centredFrameTopLeft(available, frame), topLeft);
}

void ControlsTest::labelStepLeavesRoomAndReadsAZoom_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<double>("room");  // pixels from one label to the next
    QTest::addColumn<double>("step");
    // The horizontal axis: 594 pixels for 200 mm, labels 33 pixels apart at
    // least: 2, 4 and 10 mm are too close, 20 leaves room.
    QTest::newRow("position axis") << -100.0 << 100.0 << 2.0 << 594.0 << 33.0 << 20.0;
    QTest::newRow("twice the pixels") << -100.0 << 100.0 << 2.0 << 1188.0 << 33.0 << 10.0;
    QTest::newRow("value axis") << 0.0 << 1.0 << 0.1 << 265.0 << 20.0 << 0.1;
    QTest::newRow("short value axis") << 0.0 << 1.0 << 0.1 << 100.0 << 20.0 << 0.2;
    // Zoomed: the increment itself where it shows three labels, finer
    // 1-2-5 steps where it does not.
    QTest::newRow("7 mm wide") << -3.5 << 3.5 << 2.0 << 594.0 << 33.0 << 2.0;
    QTest::newRow("1.5 mm wide") << 0.2 << 1.7 << 2.0 << 594.0 << 33.0 << 0.5;
    QTest::newRow("0.05 wide") << 0.41 << 0.46 << 0.1 << 265.0 << 20.0 << 0.02;
    QTest::newRow("finer only while room") << 0.2 << 1.7 << 2.0 << 40.0 << 33.0 << 2.0;
}

void ControlsTest::labelStepLeavesRoomAndReadsAZoom()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, increment);
    QFETCH(double, pixels);
    QFETCH(double, room);
    QFETCH(double, step);
    const double got = platform::labelStep(minimum, maximum, increment, pixels, [room](double) { return room; });
    QVERIFY2(std::fabs(got - step) < step * 1e-9, qPrintable(QString::number(got)));
}

void ControlsTest::curveJoinsTheFirstPointBeyondEachEndAndNoMore()
{
    // Points 10 mm apart: the segment from 95 to 105 mm runs 5 mm past the
    // axis's end, uncut; the one towards 115 mm is not drawn.
    platform::Chart chart;
    chart.resize(656, 327);
    chart.setPlotColumns(45, 594);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.series()->setSeriesColour(model::rgb(255, 255, 0));
    for (double x = -115; x <= 115; x += 10)
        chart.series()->append(x, 0.5);
    chart.series()->refresh();
    const QImage grab = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect plot = chart.plotArea();
    const int row = qRound(chart.pixelOf({0, 0.5}).y());
    const auto curveAt = [&](int x) { return grab.pixel(x, row) == qRgb(255, 255, 0); };
    const int end105 = qRound(chart.pixelOf({105, 0.5}).x());
    const int end95 = qRound(chart.pixelOf({-105, 0.5}).x());
    QVERIFY(end105 > plot.right() + 10);
    QVERIFY(curveAt(plot.right() + 5) && curveAt(end105 - 1));
    QVERIFY(!curveAt(end105 + 2) && !curveAt(end105 + 10));
    QVERIFY(curveAt(plot.left() - 5) && curveAt(end95 + 1));
    QVERIFY(!curveAt(end95 - 3) && !curveAt(end95 - 10));
}

void ControlsTest::curveValueLiesOnTheDrawnSegments_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");  // < 0: no value
    QTest::newRow("first point") << -2.0 << 0.0;
    QTest::newRow("a quarter along the first segment") << -1.5 << 0.25;
    QTest::newRow("on a point") << 0.0 << 1.0;
    QTest::newRow("between points of one height") << 3.0 << 0.5;
    QTest::newRow("last point") << 4.0 << 0.5;
    QTest::newRow("left of the curve") << -2.5 << -1.0;
    QTest::newRow("right of the curve") << 4.5 << -1.0;
}

void ControlsTest::curveValueLiesOnTheDrawnSegments()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    const QList<QPointF> points = {{-2, 0}, {0, 1}, {2, 0.5}, {4, 0.5}};
    const auto value = platform::Chart::valueOnSegments(points, x);
    if (expected < 0) {
        QVERIFY(!value);
    } else {
        QVERIFY(value);
        QCOMPARE(*value, expected);
    }
    QVERIFY(!platform::Chart::valueOnSegments({}, 0));
}

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
