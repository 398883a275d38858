// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a screen scale (QT_SCALE_FACTOR, set by CTest): the slit
// diagram's outlines and dotted connector, and the strip's columns, on
// the screen's own pixels. Saves the grab as scale-<factor>.png.
#include <cmath>

#include "ui/form1.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

// The grab's pixels a widget covers: its edges rounded to the nearest
// pixel boundary.
QRect onGrab(const QWidget* w, qreal ratio)
{
    const QRectF r = QRectF(w->mapTo(Form1, QPoint(0, 0)), w->size());
    return {QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
            QPoint(qRound((r.left() + r.width()) * ratio) - 1, qRound((r.top() + r.height()) * ratio) - 1)};
}

// How many pixels of the line from `from`, `count` steps of `step`, are
// `colour` (or `also`).
int countOf(const QImage& grab, QPoint from, QPoint step, int count, QRgb colour, QRgb also = 0x1000000)
{
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const QRgb p = grab.pixel(from + i * step);
        n += p == colour || p == also;
    }
    return n;
}

}  // namespace

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void slitsHaveTheirWholeOutline();
    void connectorIsNavyAndDotted();
    void stripHasNoGapBetweenItsColumns();
    void keepsItsProportions();

private:
    QImage grab_;
    qreal ratio_ = 1;
};

void ScaleTest::initTestCase()
{
    grab_ = window_checks::grabWindow(*Form1);
    QVERIFY(!grab_.isNull());
    ratio_ = Form1->devicePixelRatioF();
    QCOMPARE(grab_.width(), qRound(Form1->width() * ratio_));
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    QVERIFY(grab_.save(QStringLiteral(ONDAVIX_TEST_OUTPUT_DIR "/scale-%1.png").arg(factor)));
}

void ScaleTest::slitsHaveTheirWholeOutline()
{
    // The dotted connector lies over the slits, so its navy may cross an outline.
    const QRgb black = qRgb(0, 0, 0), navy = qRgb(0, 0, 128);
    for (const QWidget* slit : {Form1->f1, Form1->f2}) {
        const QRect r = onGrab(slit, ratio_);
        // Each side black along its whole length but the corners' rounding.
        const int across = r.width() - 4, down = r.height() - 4;
        QCOMPARE(countOf(grab_, r.topLeft() + QPoint(2, 0), {1, 0}, across, black, navy), across);
        QCOMPARE(countOf(grab_, r.bottomLeft() + QPoint(2, 0), {1, 0}, across, black, navy), across);
        QCOMPARE(countOf(grab_, r.topLeft() + QPoint(0, 2), {0, 1}, down, black, navy), down);
        QCOMPARE(countOf(grab_, r.topRight() + QPoint(0, 2), {0, 1}, down, black, navy), down);
        // Inside, the wavelength's colour.
        QVERIFY(grab_.pixel(r.center()) != black);
    }
}

void ScaleTest::connectorIsNavyAndDotted()
{
    const QRgb navy = qRgb(0, 0, 128);
    const QRect r = onGrab(Form1->shapedist, ratio_);
    const int navyPixels = countOf(grab_, r.topLeft(), {1, 0}, r.width(), navy);
    // About half the pixels, in dots: navy, then not, all along.
    QVERIFY2(navyPixels >= r.width() * 2 / 5 && navyPixels <= r.width() * 3 / 5,
             qPrintable(QStringLiteral("%1 of %2 navy").arg(navyPixels).arg(r.width())));
    int runs = 0;
    for (int x = r.left() + 1; x <= r.right(); ++x)
        runs += (grab_.pixel(x, r.top()) == navy) != (grab_.pixel(x - 1, r.top()) == navy);
    QVERIFY2(runs >= r.width() / 3, "the connector is not dotted");
}

void ScaleTest::stripHasNoGapBetweenItsColumns()
{
    // The stored setting paints every column: no pixel column of the strip
    // on the screen shows the white it starts with or the window's grey.
    const QRect r = onGrab(Form1->pic, ratio_);
    const QRgb white = qRgb(255, 255, 255), face = Form1->palette().color(QPalette::Window).rgb();
    for (int x = r.left(); x <= r.right(); ++x)
        for (const int y : {r.top(), r.center().y(), r.bottom()}) {
            const QRgb p = grab_.pixel(x, y);
            QVERIFY2(p != white && p != face, qPrintable(QStringLiteral("gap at %1, %2").arg(x).arg(y)));
        }
}

void ScaleTest::keepsItsProportions()
{
    // Everything scales together: the chart's plot still stands over the strip.
    const QRect strip = onGrab(Form1->pic, ratio_);
    const QRect plot = Form1->Chart1->plotArea().translated(Form1->Chart1->mapTo(Form1, QPoint(0, 0)));
    QCOMPARE(plot.left(), Form1->pic->mapTo(Form1, QPoint(0, 0)).x());
    QVERIFY(std::abs(strip.width() - qRound(594 * ratio_)) <= 1);
    QCOMPARE(Form1->size(), QSize(670, 449));
}

ONDAVIX_WIDGET_TEST_MAIN(ScaleTest)
#include "scale_test.moc"
