// SPDX-License-Identifier: GPL-3.0-or-later
// The chart on its own: its line series, one repaint per sweep, label
// steps, the curve's ends and its value between points.
#include <algorithm>
#include <QTest>
#include <cmath>

#include "chart/axis_labels.hpp"
#include "chart/chart.hpp"
#include "support/paint_counter.hpp"

using testing_support::PaintCounter;

class ChartWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void curveValueLiesOnTheDrawnSegments_data();
    void curveValueLiesOnTheDrawnSegments();
    void seriesKeepsPointsSortedByX();
    void seriesReachesTheChartOnceTheHandlerReturns();
    void labelStepLeavesRoomAndReadsAZoom_data();
    void labelStepLeavesRoomAndReadsAZoom();
    void curveJoinsTheFirstPointBeyondEachEndAndNoMore();
    void measuredDotsLandOnTheirPointsAndTheLegendNamesThem();
    void residualsStayInTheirBandScaledToTheLargest();
    void readoutFindsAMeasuredDotUnderThePointer();
};

void ChartWidgetTest::curveValueLiesOnTheDrawnSegments_data()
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


void ChartWidgetTest::curveValueLiesOnTheDrawnSegments()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    const QList<QPointF> points = {{-2, 0}, {0, 1}, {2, 0.5}, {4, 0.5}};
    const auto value = chart::Chart::valueOnSegments(points, x);
    if (expected < 0) {
        QVERIFY(!value);
    } else {
        QVERIFY(value);
        QCOMPARE(*value, expected);
    }
    QVERIFY(!chart::Chart::valueOnSegments({}, 0));
}


void ChartWidgetTest::seriesKeepsPointsSortedByX()
{
    chart::Chart chart;
    chart::LineSeries* series = chart.series();
    series->append(1, 0.1);
    series->append(3, 0.3);
    series->append(2, 0.2);
    series->append(3, 0.35);
    series->append(-1, 0.0);
    QCOMPARE(series->points(), QList<QPointF>({{-1, 0.0}, {1, 0.1}, {2, 0.2}, {3, 0.3}, {3, 0.35}}));
    series->clear();
    QCOMPARE(series->count(), 0);
    // All at once, in the order the same appends would leave them.
    series->setPoints({{1, 0.1}, {3, 0.3}, {2, 0.2}, {3, 0.35}, {-1, 0.0}});
    QCOMPARE(series->points(), QList<QPointF>({{-1, 0.0}, {1, 0.1}, {2, 0.2}, {3, 0.3}, {3, 0.35}}));
}


void ChartWidgetTest::seriesReachesTheChartOnceTheHandlerReturns()
{
    chart::Chart chart;
    chart.resize(656, 327);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCoreApplication::processEvents();
    PaintCounter paints(chart);
    chart.series()->clear();
    chart.series()->setColour(QColor(255, 88, 0));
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


void ChartWidgetTest::labelStepLeavesRoomAndReadsAZoom_data()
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


void ChartWidgetTest::labelStepLeavesRoomAndReadsAZoom()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, increment);
    QFETCH(double, pixels);
    QFETCH(double, room);
    QFETCH(double, step);
    const double got = chart::labelStep(minimum, maximum, increment, pixels, [room](double) { return room; });
    QVERIFY2(std::fabs(got - step) < step * 1e-9, qPrintable(QString::number(got)));
}


void ChartWidgetTest::curveJoinsTheFirstPointBeyondEachEndAndNoMore()
{
    // Points 10 mm apart: the segment from 95 to 105 mm runs 5 mm past the
    // axis's end, uncut; the one towards 115 mm is not drawn.
    chart::Chart chart;
    chart.resize(656, 327);
    chart.setBottomMinimum(-100);
    chart.setBottomMaximum(100);
    chart.setPlotColumns(45, 594);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.series()->setColour(QColor(255, 255, 0));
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


namespace {
// A chart as the window lays it out, shown, its background black.
struct ShownChart {
    chart::Chart chart;
    ShownChart()
    {
        chart.resize(656, 327);
        chart.setBottomMinimum(-100);
        chart.setBottomMaximum(100);
        chart.setPlotColumns(45, 594);
        chart.setPlotAreaColour(Qt::black);
        chart.show();
    }
    QImage grab() { return chart.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

const QColor kDots(80, 200, 255);
const QColor kLine(255, 230, 80);
}  // namespace


void ChartWidgetTest::measuredDotsLandOnTheirPointsAndTheLegendNamesThem()
{
    ShownChart shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.chart));
    // No legend for curves that have no line in it (frozen ones here).
    shown.chart.setKeptCurves({{{{-50, 0.2}, {50, 0.2}}, kLine, QStringLiteral("figée"), false, {}}});
    shown.grab();
    QVERIFY(shown.chart.legendBox().isEmpty());

    const QList<QPointF> measured = {{-60, 0.3}, {-20, 0.9}, {10, 0.5}, {70, 0.1}};
    shown.chart.setKeptCurves({{measured, kDots, QStringLiteral("Mesure"), true, QStringLiteral("Mesure (m.csv)")},
                               {{{-90, 0.6}, {90, 0.6}}, kLine, QStringLiteral("Fit"), false, QStringLiteral("Ajustement")}});
    const QImage grab = shown.grab();
    for (const QPointF& point : measured) {
        const QPoint at = shown.chart.pixelOf(point).toPoint();
        QCOMPARE(QColor(grab.pixel(at)), kDots);
    }
    // Between the dots, nothing joins them.
    const QPoint between = shown.chart.pixelOf({40, 0.3}).toPoint();
    QCOMPARE(QColor(grab.pixel(between)), QColor(Qt::black));
    // The legend sits in the plot's top right, and shows each curve's swatch.
    const QRect legend = shown.chart.legendBox();
    QVERIFY(!legend.isEmpty());
    QVERIFY(shown.chart.plotArea().contains(legend));
    QVERIFY(legend.right() > shown.chart.plotArea().center().x());
    int dotPixels = 0, linePixels = 0;
    for (int y = legend.top(); y <= legend.bottom(); ++y)
        for (int x = legend.left(); x < legend.left() + 24; ++x) {
            dotPixels += QColor(grab.pixel(x, y)) == kDots;
            linePixels += QColor(grab.pixel(x, y)) == kLine;
        }
    QVERIFY(dotPixels >= 9);
    QVERIFY(linePixels >= 14);
}


void ChartWidgetTest::residualsStayInTheirBandScaledToTheLargest()
{
    ShownChart shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.chart));
    const QColor colour(255, 0, 255);
    QList<QPointF> residuals;
    for (double x = -80; x <= 80; x += 2)
        residuals.append({x, (static_cast<int>(x) % 4 == 0 ? 1 : -1) * 0.01 * (1 + std::fabs(x) / 80)});
    shown.chart.setResiduals({residuals, colour, QStringLiteral("résidus")});
    const QImage grab = shown.grab();
    const QRect band = shown.chart.view().residualBand();
    QVERIFY(shown.chart.plotArea().contains(band));
    int top = grab.height(), bottom = -1, outside = 0;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            if (QColor(grab.pixel(x, y)) == colour) {
                if (!band.contains(x, y))
                    ++outside;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QCOMPARE(outside, 0);
    // The largest residuals, ±0.02, reach close to the band's edges.
    QVERIFY2(top - band.top() <= 3 && band.bottom() - bottom <= 3,
             qPrintable(QStringLiteral("%1..%2 in %3..%4").arg(top).arg(bottom).arg(band.top()).arg(band.bottom())));
    shown.chart.setResiduals({});
    const QImage cleared = shown.grab();
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            QVERIFY(QColor(cleared.pixel(x, y)) != colour);
}


void ChartWidgetTest::readoutFindsAMeasuredDotUnderThePointer()
{
    ShownChart shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.chart));
    for (double x = -100; x <= 100; x += 1)
        shown.chart.series()->append(x, 0.5);
    shown.chart.series()->refresh();
    shown.chart.setKeptCurves({{{{-30, 0.8}, {30, 0.2}}, kDots, QStringLiteral("Mesure"), true, {}}});
    QList<int> near;
    shown.chart.setReadoutText([&](const chart::Readout::Place& place) {
        near = place.nearKeptCurves;
        return QStringList{QStringLiteral("x")};
    });
    // The readout asked about the place under the pointer.
    const auto hover = [&](QPointF value) {
        near = {-1};
        QTest::mouseMove(&shown.chart, shown.chart.pixelOf(value).toPoint());
        return QTest::qWaitFor([&] { return near != QList<int>{-1}; });
    };
    QVERIFY(hover({-30, 0.8}));
    QCOMPARE(near, QList<int>{0});
    // On the line joining them there is no measured point, nor above one.
    QVERIFY(hover({0, 0.5}));
    QCOMPARE(near, QList<int>{});
    QVERIFY(hover({-30, 0.5}));
    QCOMPARE(near, QList<int>{});
    QVERIFY(hover({30, 0.2}));
    QCOMPARE(near, QList<int>{0});
}


QTEST_MAIN(ChartWidgetTest)
#include "chart_widget_test.moc"
