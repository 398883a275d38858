// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's teaching tools with real input: the readout by pointer and by
// keys, the physics in numbers, theory marks, frozen curves, and the
// picture and data taken out of the window; none of them touches the live
// picture.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <charconv>
#include <map>
#include <unistd.h>

#include "platform/colour.hpp"
#include "support/file_size_limit.hpp"
#include "support/sweeps.hpp"
#include "support/wait_for.hpp"
#include "ui/chart_tools.hpp"
#include "ui/form1.hpp"
#include "ui/fringe_model.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

// A main window of its own at a setting, shown, with its chart and tools.
struct Window : window_checks::SetWindow {
    using SetWindow::SetWindow;
    // These pointers belong to the form inside this window, so they hold only while the Window
    // object lives; the tests keep both in the same scope.
    chart::Chart* chart() const { return form.Chart1; }
    ChartTools* tools() const { return form.chartTools; }
    ChartExport* exports() const { return &form.chartTools->exports(); }
};

// The live curve as the model computes it, drawn as segments: its value at x.
double modelCurveAt(const std::vector<model::Sample>& samples, double x)
{
    // The two lambdas read a sample as the chart plots it: place in millimetres, and the float
    // intensity widened to double, so the interpolation below is done in double.
    const auto xAt = [&](std::size_t k) { return samples[k].xMillimetres(); };
    const auto yAt = [&](std::size_t k) { return static_cast<double>(samples[k].intensity); };
    // Starts at 1 so that sample k - 1 exists, and stops at the first sample at or right of x. The
    // value is then taken on the straight line between the two neighbours: with samples (10, 0.2)
    // and (11, 0.4), x = 10.5 gives 0.3. An x left of the first sample runs on along the first
    // segment.
    for (std::size_t k = 1; k < samples.size(); ++k)
        if (xAt(k) >= x)
            return yAt(k - 1) + (yAt(k) - yAt(k - 1)) * (x - xAt(k - 1)) / (xAt(k) - xAt(k - 1));
    // Right of the last sample the curve is held at its last value. This needs at least one
    // sample, since size() - 1 wraps round on an empty vector.
    return yAt(samples.size() - 1);
}

// The readout's first line at x, x with as many decimals as `shown` has
// (how many follows the chart's view: numbers_and_files_test checks it).
QString readoutLine(double x, double intensity, const QString& shown)
{
    // Only the digits after the French decimal comma are captured. "x = 12,7 mm" captures "7", so
    // one decimal; a whole number, or a line that does not match, captures nothing and gives none.
    const QRegularExpressionMatch decimals =
        QRegularExpression(QStringLiteral("^x = -?[0-9]+(?:,([0-9]+))? mm")).match(shown);
    const int places = static_cast<int>(decimals.captured(1).size());
    // x is rounded by hand before it is formatted. Adding 0.0 turns a negative zero into a plain
    // one: at one decimal, -0.04 rounds to -0.0, which would otherwise be written with a minus
    // sign at the chart's centre.
    const double scale = std::pow(10.0, places);
    const QLocale french(QLocale::French);
    // The intensity has two decimals whatever the view. Both texts go into one arg() call, so a %
    // sign within one of them could not be taken for a placeholder.
    return QStringLiteral("x = %1 mm · I = %2")
        .arg(french.toString(std::round(x * scale) / scale + 0.0, 'f', places),
             french.toString(intensity, 'f', 2));
}

// The directory is a string literal set by the build, joined to the slash at compile time.
// Pictures put here outlast the run, unlike those in the temporary folders; the directory has to
// exist, because QImage::save creates none.
QString outputPath(const char* name)
{
    return QStringLiteral(ONDAVIX_TEST_OUTPUT_DIR "/") + QLatin1String(name);
}

// The text an SVG writes below `top`, its runs (one per script) joined.
QString svgCaption(const QString& svg, int top)
{
    // The pattern wants the y attribute inside the tag and plain characters up to the closing tag.
    // The space before y keeps an attribute such as dy from matching. Runs are joined in the order
    // in which the SVG writes them.
    QString text;
    const QRegularExpression run(QStringLiteral("<text[^>]* y=\"([0-9.]+)\"[^>]*>([^<]*)</text>"));
    // y is compared as it is written, with no transform applied. Callers pass the height of the
    // chart and strip together, so labels in that part are passed over and what is left is the
    // caption.
    for (auto m = run.globalMatch(svg); m.hasNext();) {
        const QRegularExpressionMatch found = m.next();
        if (found.captured(1).toDouble() > top)
            text += found.captured(2);
    }
    return text;
}

// The rectangle of the window the exported picture shows.
QRect pictureArea(const TForm1& form) { return form.Chart1->geometry().united(form.pic->geometry()); }

}  // namespace

// Qt Test runs the private slots in the order they are declared and feeds a test from the slot of
// the same name ending in _data. Each test builds a Window of its own, so zooms, frozen curves and
// check marks do not pass from one to the next; the clipboard and the global fringeModel are
// shared by the whole process.
class ChartToolsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hoverReadsTheCurveUnderThePointer();
    void keyboardCursorStepsSampleBySample();
    void keyboardCursorStaysInTheView_data();
    void keyboardCursorStaysInTheView();
    void clickLeavesNoBoxWhenThePointerLeaves_data();
    void clickLeavesNoBoxWhenThePointerLeaves();
    void readoutGivesTheFringeSpacingAndHalfWidth_data();
    void readoutGivesTheFringeSpacingAndHalfWidth();
    void theoryMarksAreOffByDefaultAndWhereTheModelPutsThem();
    void freezesThreeCurvesDropsTheOldestAndClears();
    void toolsLeaveTheLivePictureAsItWas();
    void csvEqualsThePatternToolsByteForByte_data();
    void csvEqualsThePatternToolsByteForByte();
    void frenchCsvReadsBackAsTheSameNumbers();
    void csvIsWhatTheWindowShows_data();
    void csvIsWhatTheWindowShows();
    void picturesOpenWithTheirCurveAndStrip();
    void svgIsClippedToThePlotLikeTheOtherFormats();
    void picturesSayWhatTheyShow_data();
    void picturesSayWhatTheyShow();
    void copiesThePictureToTheClipboard();
    void failedWriteReportsAndKeepsTheOldFile();
    void failedExportFromTheMenuSaysSoInAMessageBox();
    void menuShowsEveryEntryWithItsShortcut();
};

// Runs once before the tests, and a failure here stops them all. readoutLine() formats with the
// French locale, so in another language the readout checks would fail on the decimal comma rather
// than on a real difference.
void ChartToolsTest::initTestCase()
{
    // The numbers of the readout are checked in the interface's language.
    QCOMPARE(QLocale().language(), QLocale::French);
}

void ChartToolsTest::hoverReadsTheCurveUnderThePointer()
{
    Window w;
    chart::Chart* chart = w.chart();
    // The same sweep as the window's own setting: 12 µm wide slits, 50 µm apart, and a wavelength
    // counted from 400 nm, so 233 stands for 633 nm.
    const auto model = testing_support::runSweep(12, 50, 233);
    QVERIFY(chart->readoutLines().isEmpty());
    for (const std::size_t sample : {250u, 500u, 731u}) {
        const auto& point = model.samples[sample];
        // pixelOf() gives fractions of a pixel and the mouse needs whole ones. The rounding moves
        // the pointer slightly off the sample, so the expected line below is worked out at the
        // pixel's own x and not at the sample's.
        const QPoint pixel = chart->pixelOf({point.xMillimetres(), point.intensity}).toPoint();
        QTest::mouseMove(chart, pixel);
        ONDAVIX_TRY_VERIFY(!chart->readoutLines().isEmpty());
        // The place under the pointer is this sample's, within half a pixel.
        const double x = chart->valueAt(pixel).x();
        // A pixel is about a third of a millimetre wide in the full view, so half of one is about
        // 0.17 mm, just within this limit.
        QVERIFY2(std::fabs(x - point.xMillimetres()) < 0.2, qPrintable(QString::number(x)));
        // The shown line is also handed to readoutLine(), which takes nothing from it but the
        // number of decimals. The numbers themselves come from the model.
        const QString shown = chart->readoutLines().constFirst();
        QCOMPARE(shown, readoutLine(x, modelCurveAt(model.samples, x), shown));
        // Painted at once, so that the box checked next is the one for this pointer place and not
        // for the last.
        chart->repaint();
        QVERIFY(chart->plotArea().contains(chart->readoutBox()));
    }
    // The pointer still rests on the last sample of the loop, so the saved picture shows its
    // readout.
    const QImage shown = w.form.grab().toImage();
    QVERIFY(shown.save(outputPath("readout.png")));
    // Off the plotting area: no box.
    QTest::mouseMove(chart, QPoint(2, 2));
    // Mouse moves reach the chart through the event loop, so the test waits for the readout to go
    // instead of reading it once.
    ONDAVIX_TRY_VERIFY(chart->readoutLines().isEmpty());
}

void ChartToolsTest::keyboardCursorStepsSampleBySample()
{
    Window w;
    chart::Chart* chart = w.chart();
    const auto model = testing_support::runSweep(12, 50, 233);
    w.form.activateWindow();
    // The reason matters: focus that comes by the Tab key shows the keyboard's cursor, while a
    // click leaves the readout to the pointer. The window has to be active first, or the chart
    // would not get the focus.
    chart->setFocus(Qt::TabFocusReason);
    ONDAVIX_TRY_VERIFY(chart->hasFocus());
    // It starts on the sample nearest the centre.
    const int start = chart->cursorSample();
    QVERIFY(std::fabs(model.samples[static_cast<std::size_t>(start)].xMillimetres()) < 0.2);
    // Builds the expected line from the sample itself, without interpolation, as the keyboard's
    // cursor stands exactly on a sample. It reads the current readout for its decimals, so call it
    // only while a readout is shown; constFirst() needs a list that is not empty.
    const auto expectLine = [&](int sample) {
        const auto& p = model.samples[static_cast<std::size_t>(sample)];
        return readoutLine(p.xMillimetres(), p.intensity, chart->readoutLines().constFirst());
    };
    QCOMPARE(chart->readoutLines().constFirst(), expectLine(start));
    // An arrow moves by one sample and Shift makes it ten. Counted from the start, the cursor
    // passes through +1, +11, +10, 0 and -10, so both sides of the centre are visited.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int moves;
    } steps[] = {{Qt::Key_Right, {}, 1},
                 {Qt::Key_Right, Qt::ShiftModifier, 10},
                 {Qt::Key_Left, {}, -1},
                 {Qt::Key_Left, Qt::ShiftModifier, -10},
                 {Qt::Key_Left, Qt::ShiftModifier, -10}};
    // The expected place is summed here and not read back from the chart, so a wrong step shows at
    // once and is not carried along.
    int expected = start;
    for (const auto& step : steps) {
        QTest::keyClick(chart, step.key, step.modifiers);
        expected += step.moves;
        QCOMPARE(chart->cursorSample(), expected);
        QCOMPARE(chart->readoutLines().constFirst(), expectLine(expected));
    }
    // The cursor stops at the first sample the view shows, though the
    // sweep goes on beyond it.
    for (int i = 0; i < 120; ++i)
        QTest::keyClick(chart, Qt::Key_Left, Qt::ShiftModifier);
    // Samples run from left to right, so the first one at or past the left edge of the view is the
    // leftmost that can be shown. bottomRange() is a point used as a pair: x is the left end and y
    // the right end.
    const auto firstShown =
        std::find_if(model.samples.begin(), model.samples.end(),
                     [&](const model::Sample& p) { return p.xMillimetres() >= chart->bottomRange().x(); });
    // Proves that samples exist to the left of the view. Without it, a cursor that merely stopped
    // at the start of the sweep would pass as well.
    QVERIFY(firstShown != model.samples.begin());
    const int first = static_cast<int>(firstShown - model.samples.begin());
    QCOMPARE(chart->cursorSample(), first);
    QCOMPARE(chart->readoutLines().constFirst(), expectLine(first));
    // Giving the focus to a slider takes the keyboard's cursor off the chart. The focus changes
    // within the call, so no wait is needed.
    w.form.abarre->setFocus();
    QVERIFY(chart->readoutLines().isEmpty());
}

// The corners are given as (left, bottom) and (right, top) in the chart's units, millimetres and
// intensity. A null rectangle stands for no zoom and is tested with isNull().
void ChartToolsTest::keyboardCursorStaysInTheView_data()
{
    // Horizontal range, vertical range (a zoom or none).
    QTest::addColumn<QRectF>("zoom");
    QTest::newRow("fixed axes") << QRectF();
    QTest::newRow("zoomed on the right, the peaks above the view")
        << QRectF(QPointF(10, 0.05), QPointF(40, 0.3));
    QTest::newRow("zoomed on the left") << QRectF(QPointF(-95, 0), QPointF(-60, 0.1));
    // The curve peaks at 1, so this view holds none of it. The cursor still has samples in the
    // horizontal range, and its box must be drawn inside the plot although the sample's height is
    // below it.
    QTest::newRow("zoomed above the whole curve") << QRectF(QPointF(-20, 1.5), QPointF(20, 2));
}

void ChartToolsTest::keyboardCursorStaysInTheView()
{
    QFETCH(QRectF, zoom);
    Window w;
    chart::Chart* chart = w.chart();
    w.form.activateWindow();
    chart->setFocus(Qt::TabFocusReason);
    ONDAVIX_TRY_VERIFY(chart->hasFocus());
    // Zoomed after the cursor was placed at the centre: it moves into the view.
    if (!zoom.isNull())
        chart->zoomTo(zoom);
    // Read after the zoom, as these are the limits the cursor has to keep to.
    const double left = chart->bottomRange().x(), right = chart->bottomRange().y();
    // cursorSample() is an index into this list, so the list and the cursor can be used together
    // below.
    const QList<QPointF>& points = w.form.Series1->points();
    // This must hold before checkEnd() is called: it looks at the sample one step beyond the
    // cursor, which exists only if the curve reaches past the view on both sides.
    QVERIFY2(points.constFirst().x() < left && points.constLast().x() > right,
             "the curve goes beyond the view");
    const auto xOfCursor = [&] { return points[chart->cursorSample()].x(); };
    // Checked before the cursor is used as an index.
    QVERIFY(chart->cursorSample() >= 0);
    QVERIFY(xOfCursor() >= left && xOfCursor() <= right);
    // Drives the cursor to one end of the view and checks where it stops and how it is drawn. A
    // failing QVERIFY returns from the lambda alone: the test is marked as failed, and the other
    // end is still tried.
    const auto checkEnd = [&](Qt::Key key, const char* picture) {
        // 150 presses of ten ask for 1500 samples, so that the cursor is stopped by the edge and
        // not by running out of presses.
        for (int i = 0; i < 150; ++i)
            QTest::keyClick(chart, key, Qt::ShiftModifier);
        const int at = chart->cursorSample();
        // The last sample shown: the next one is beyond the view.
        const int beyond = at + (key == Qt::Key_Right ? 1 : -1);
        // Both halves are needed. The first says that the cursor is still in view, the second that
        // it went as far as it could: a cursor stopping one sample early would have its neighbour
        // in view too.
        if (key == Qt::Key_Right)
            QVERIFY(xOfCursor() <= right && points[beyond].x() > right);
        else
            QVERIFY(xOfCursor() >= left && points[beyond].x() < left);
        chart->repaint();
        // The box and its cross-hair, whole, inside the plotting area.
        QVERIFY(!chart->readoutBox().isEmpty());
        QVERIFY2(chart->plotArea().contains(chart->readoutBox()),
                 qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                .arg(chart->readoutBox().x())
                                .arg(chart->readoutBox().y())
                                .arg(chart->readoutBox().width())
                                .arg(chart->readoutBox().height())));
        // The image is read below with widget coordinates, which fits a screen with one image
        // pixel to each widget pixel.
        const QImage shown = chart->grab().toImage();
        // The row's name is part of the file name, with underscores for its spaces, so that one
        // row does not overwrite the picture of another.
        QVERIFY(shown.save(
            outputPath(picture) + QLatin1Char('_') +
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')) +
            QStringLiteral(".png")));
        // The cross-hair stands on the sample's column.
        const int column = static_cast<int>(std::lround(chart->pixelOf(points[at]).x()));
        // The cross-hair is known by its exact colour, taken from the chart's own palette so that
        // the check follows the theme.
        const QColor hair = chart->palette().color(QPalette::ToolTipBase);
        int hairRows = 0;
        // The column is clamped because a sample at the very edge of the view may round to a
        // column just outside the image. QRect's bottom() is the last row inside, hence <=.
        for (int y = chart->plotArea().top(); y <= chart->plotArea().bottom(); ++y)
            hairRows += shown.pixelColor(std::clamp(column, 0, shown.width() - 1), y) == hair ? 1 : 0;
        // Half the height is enough, which leaves room for rows where something else is painted
        // over the line.
        QVERIFY2(
            hairRows > chart->plotArea().height() / 2,
            qPrintable(
                QStringLiteral("the cross-hair's column %1 has %2 rows of it").arg(column).arg(hairRows)));
    };
    // The right end comes first, so the second call also drives the cursor across the whole view.
    checkEnd(Qt::Key_Right, "readout_at_the_view_right");
    checkEnd(Qt::Key_Left, "readout_at_the_view_left");
}

void ChartToolsTest::clickLeavesNoBoxWhenThePointerLeaves_data()
{
    // The two rows differ in what the click finds: a chart without the focus, or one that already
    // shows the keyboard's cursor, which the click must then hand over to the pointer.
    QTest::addColumn<bool>("focusedByTab");
    QTest::newRow("click gives the focus") << false;
    QTest::newRow("click after Tab") << true;
}

void ChartToolsTest::clickLeavesNoBoxWhenThePointerLeaves()
{
    QFETCH(bool, focusedByTab);
    Window w;
    chart::Chart* chart = w.chart();
    w.form.activateWindow();
    if (focusedByTab) {
        chart->setFocus(Qt::TabFocusReason);
        ONDAVIX_TRY_VERIFY(chart->hasFocus());
        QVERIFY(!chart->readoutLines().isEmpty());
    }
    // Off the centre, so that the pointer's place is not the one where the keyboard's cursor
    // starts.
    const QPoint inside = chart->plotArea().center() + QPoint(40, 10);
    // From off the plotting area in: a pointer that stays put is no move.
    QTest::mouseMove(chart, QPoint(1, 1));
    QTest::mouseMove(chart, inside);
    QTest::mouseClick(chart, Qt::LeftButton, {}, inside);
    ONDAVIX_TRY_VERIFY(chart->hasFocus());
    QVERIFY(!chart->readoutLines().isEmpty());  // the pointer's
    // The event is sent straight to the chart and handled before sendEvent() returns, so the
    // result can be read without waiting. The real pointer need not move.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    chart->repaint();
    // The chart still has the focus here, which is the point: focus got by a click must not bring
    // up the keyboard's cursor once the pointer has gone.
    QCOMPARE(chart->readoutLines(), QStringList());
    QVERIFY(chart->readoutBox().isEmpty());
    // A cursor key brings the keyboard's cursor back.
    QTest::keyClick(chart, Qt::Key_Right);
    QVERIFY(!chart->readoutLines().isEmpty());
    // Painted again before the box is read, as after the leave event: lines and box are checked
    // separately, and the box belongs to what was painted.
    chart->repaint();
    QVERIFY(!chart->readoutBox().isEmpty());
}

void ChartToolsTest::readoutGivesTheFringeSpacingAndHalfWidth_data()
{
    // Width and separation are in micrometres, the wavelength in nanometres above 400. For the
    // first row that is 633 nm x 1 m / 50 µm = 12.66 mm, and over 12 µm 52.75 mm.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("separation");
    QTest::addColumn<int>("wavelength");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("halfWidth");
    // i = lambda D / d and lambda D / a with D = 1 m, from the exact
    // lengths (52.75 mm is 52,8), with three significant figures at least
    // and the decimals of the full view's pixel (a third of a millimetre:
    // tenths), however finely the sweep samples a narrow pattern: 7.5 mm is
    // 7,50 and 400 mm 400,0.
    QTest::newRow("12 um, 50 um, 633 nm") << 12 << 50 << 233 << "Interfrange i = λD/d = 12,7 mm"
                                          << "Demi-largeur du maximum central λD/a = 52,8 mm";
    // With d = 0 the spacing would be a division by zero, so the readout has words in place of a
    // number. The escape is the narrow no-break space French puts before a colon.
    QTest::newRow("one slit, d = 0") << 12 << 0 << 233 << "Interfrange\u202F: aucun (une seule fente, d = 0)"
                                     << "Demi-largeur du maximum central λD/a = 52,8 mm";
    // Shows both rules for the decimals in one row: 7.5 needs a second decimal to reach three
    // figures, while 75.0 has three with tenths.
    QTest::newRow("widest 10 um, 100 um, 750 nm") << 10 << 100 << 350 << "Interfrange i = λD/d = 7,50 mm"
                                                  << "Demi-largeur du maximum central λD/a = 75,0 mm";
    // The other way round: 400,0 has four figures because tenths are the least shown, and 4,00
    // needs hundredths.
    QTest::newRow("narrowest 100 um, 1 um, 400 nm") << 100 << 1 << 0 << "Interfrange i = λD/d = 400,0 mm"
                                                    << "Demi-largeur du maximum central λD/a = 4,00 mm";
}

void ChartToolsTest::readoutGivesTheFringeSpacingAndHalfWidth()
{
    QFETCH(int, width);
    QFETCH(int, separation);
    QFETCH(int, wavelength);
    QFETCH(QString, spacing);
    QFETCH(QString, halfWidth);
    // The pointer is then sent to the centre moved by this row's own width and separation.
    // Consecutive rows differ in these, so the pointer really moves each time.
    Window w(width, separation, wavelength);
    // A pointer that does not move over the new window is no hover.
    QTest::mouseMove(w.chart(), w.chart()->plotArea().center() + QPoint(width, separation));
    // Three lines: place and intensity, then the spacing, then the half-width. Waiting for the
    // count first makes the indices below valid.
    ONDAVIX_TRY_COMPARE(w.chart()->readoutLines().size(), 3);
    QCOMPARE(w.chart()->readoutLines()[1], spacing);
    QCOMPARE(w.chart()->readoutLines()[2], halfWidth);
}

void ChartToolsTest::theoryMarksAreOffByDefaultAndWhereTheModelPutsThem()
{
    Window w;
    chart::Chart* chart = w.chart();
    QVERIFY(chart->marks().isEmpty());
    QVERIFY(!w.tools()->showMarks->isChecked());
    // Worked out from the setting: the envelope's zeros at k lambda D / a
    // (k != 0), the bright fringes at k lambda D / d, D = 1 m; for 12 um,
    // 50 um and 633 nm, 52.75 mm and 12.66 mm.
    const auto theory = [](double a, double d) {
        // The flag tells the two kinds apart at the centre: the envelope has its maximum there and
        // no zero, hence false, while a bright fringe stands there, hence true.
        std::vector<std::vector<double>> kinds{window_checks::landmarks(633e-9 / a * 1000, false)};
        // One slit has no fringes, and dividing by d = 0 must be avoided.
        if (d > 0)
            kinds.push_back(window_checks::landmarks(633e-9 / d * 1000, true));
        return kinds;
    };
    w.tools()->showMarks->trigger();
    // The counts follow from where the view ends: the second zero at 105.5 mm is outside, the
    // seventh fringe at 88.62 mm inside and the eighth at 101.28 mm outside. Seven fringes a side
    // and the one at the centre make 15.
    QCOMPARE(chart->marks().size(),
             2 + 15);  // the first zeros at +-52.75 mm; fringes 12.66 mm apart, 7 a side
    QString problem = window_checks::compareMarks(chart->marks(), theory(12e-6, 50e-6));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(std::any_of(chart->marks().begin(), chart->marks().end(),
                        [](const chart::Mark& m) { return std::fabs(m.x - 88.62) < 1e-4; }));  // 7 x 12.66
    // They follow the setting.
    QTest::keyClick(w.form.dbarre, Qt::Key_Home);
    QCOMPARE(chart->marks().size(), 2);  // one slit: the envelope's zeros only
    problem = window_checks::compareMarks(chart->marks(), theory(12e-6, 0));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    w.set(20, 80, 233);
    // 31.65 mm and 7.9125 mm.
    problem = window_checks::compareMarks(chart->marks(), theory(20e-6, 80e-6));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Zeros at 31.65, 63.3 and 94.95 mm a side make 6; twelve fringes a side up to 94.95 mm and
    // the centre make 25. As d is four times a, every fourth fringe falls on a zero, and both
    // marks are counted there.
    QCOMPARE(chart->marks().size(), 6 + 25);
    // Back to the first setting, to show that the marks return to their places and to have them
    // where the picture below expects them.
    w.set(12, 50, 233);
    problem = window_checks::compareMarks(chart->marks(), theory(12e-6, 50e-6));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Drawn in the plot at their columns, where the curve is not.
    const QImage grab = w.chart()->grab().toImage();
    // Only the column is wanted, so the intensity passed along does not matter.
    const int column = qRound(chart->pixelOf({chart->marks().constFirst().x, 0}).x());
    // Counts the rows of that column which have exactly the marks' grey. A third of the height is
    // asked for, so a line drawn with gaps can pass, while a few stray grey pixels cannot.
    int marked = 0;
    for (int y = chart->plotArea().top(); y < chart->plotArea().bottom(); ++y)
        marked += QColor(grab.pixel(column, y)) == QColor(150, 150, 150);
    QVERIFY2(marked > chart->plotArea().height() / 3, qPrintable(QString::number(marked)));
    QVERIFY(grab.save(outputPath("theory-marks.png")));
    // The same entry switches the marks off again, and they must leave the chart and not just be
    // hidden.
    w.tools()->showMarks->trigger();
    QVERIFY(chart->marks().isEmpty());
}

void ChartToolsTest::freezesThreeCurvesDropsTheOldestAndClears()
{
    Window w;
    chart::Chart* chart = w.chart();
    QVERIFY(chart->keptCurves().isEmpty());
    // Four curves are frozen and three are kept, so the one for 12 µm has to go. The shortcut is
    // sent to the window and not to the chart, which shows that it works without the chart having
    // the focus.
    for (const int width : {12, 20, 30, 40}) {
        w.set(width, 50, 233);
        QTest::keyClick(&w.form, Qt::Key_F, Qt::ControlModifier);
    }
    QCOMPARE(chart->keptCurves().size(), 3);
    // The labels show which curves are left and in what order, oldest first. The count alone would
    // not tell whether the oldest or the newest had been dropped.
    const QStringList labels = {chart->keptCurves()[0].label, chart->keptCurves()[1].label,
                                chart->keptCurves()[2].label};
    QCOMPARE(labels, QStringList({"a = 20 µm, d = 50 µm, 633 nm", "a = 30 µm, d = 50 µm, 633 nm",
                                  "a = 40 µm, d = 50 µm, 633 nm"}));
    // Each holds its own setting's curve, through zoom and slider moves.
    w.set(15, 10, 100);
    chart->zoomTo(QRectF(QPointF(-20, 0), QPointF(20, 1)));
    // The middle one of the kept curves, at 30 µm. The window now stands at another setting and is
    // zoomed, so a kept curve that followed the live one would differ from this sweep.
    const auto model = testing_support::runSweep(30, 50, 233);
    // Held by reference and used again for the hover below, so nothing may be frozen or cleared
    // until then.
    const QList<QPointF>& kept = chart->keptCurves()[1].points;
    QCOMPARE(kept.size(), static_cast<qsizetype>(model.samples.size()));
    for (qsizetype i = 0; i < kept.size(); ++i)
        QCOMPARE(kept[i], QPointF(model.samples[static_cast<std::size_t>(i)].xMillimetres(),
                                  model.samples[static_cast<std::size_t>(i)].intensity));
    // The zoom ended at 20 mm either side. The full view is needed again before a point of the
    // kept curve is turned into a pixel to hover over.
    chart->restoreAxes();

    // Hovering on a kept curve names its setting.
    w.set(12, 50, 233);
    // The live curve is at 12 µm and this point is taken from the one at 30 µm, so the readout has
    // to find the kept curve.
    const QPointF onKept = kept[500];
    QTest::mouseMove(chart, chart->pixelOf(onKept).toPoint());
    ONDAVIX_TRY_VERIFY(!chart->readoutLines().isEmpty());
    // The lines are joined before the search, so the check does not depend on which line names the
    // curve.
    QVERIFY2(chart->readoutLines().join('\n').contains(
                 QStringLiteral("Courbe figée (a = 30 µm, d = 50 µm, 633 nm)")),
             qPrintable(chart->readoutLines().join('\n')));

    // Clears the list that `kept` refers to, so it is not used after this.
    w.tools()->clearFrozen->trigger();
    QVERIFY(chart->keptCurves().isEmpty());
}

void ChartToolsTest::toolsLeaveTheLivePictureAsItWas()
{
    Window w;
    // Taken before any tool is used: this is the picture that everything below is compared with.
    const QImage before = window_checks::grabWindow(w.form);
    w.tools()->showMarks->setChecked(true);
    for (const int width : {20, 40}) {
        w.set(width, 50, 233);
        w.tools()->freeze->trigger();
    }
    // The live setting has to be the one of the first picture again, or the strip and the curve
    // would differ for that reason alone.
    w.set(12, 50, 233);
    // The readout, by pointer and by keys, once gone leaves nothing behind;
    // nor do the copy and the exports.
    QTest::mouseMove(w.chart(), w.chart()->plotArea().center());
    ONDAVIX_TRY_VERIFY(!w.chart()->readoutLines().isEmpty());
    QTest::mouseMove(w.chart(), QPoint(1, 1));
    ONDAVIX_TRY_VERIFY(w.chart()->readoutLines().isEmpty());
    // Both ways of showing the readout are gone through and ended: the pointer is moved off the
    // plot above, and here the focus goes to the chart and then away to a slider.
    w.chart()->setFocus();
    QTest::keyClick(w.chart(), Qt::Key_Right);
    w.form.abarre->setFocus();
    w.tools()->copyPicture->trigger();
    QTemporaryDir folder;
    QCOMPARE(w.exports()->savePicture(folder.filePath(QStringLiteral("a.svg"))).error, QString());
    QCOMPARE(
        w.exports()->exportCsv(folder.filePath(QStringLiteral("a.csv")), pattern::CsvStyle::french).error,
        QString());
    const QImage after = window_checks::grabWindow(w.form);
    QVERIFY(after.save(outputPath("frozen-curves.png")));
    // Makes sure that the second picture really had the frozen curves in it, so that the
    // comparisons below mean something.
    QCOMPARE(w.chart()->keptCurves().size(), 2);

    // Cuts a widget's rectangle, in the window's coordinates, out of both pictures and compares
    // them pixel for pixel. The chart is not compared in this way, since the marks and frozen
    // curves now show in it.
    const auto sameIn = [&](QWidget* widget) {
        const QRect area(widget->mapTo(&w.form, QPoint(0, 0)), widget->size());
        return before.copy(area) == after.copy(area);
    };
    QVERIFY(sameIn(w.form.pic));
    QVERIFY(sameIn(w.form.test));
    QVERIFY(sameIn(w.form.f1));
    QVERIFY(sameIn(w.form.f2));
    QVERIFY(sameIn(w.form.shapedist));
    // Every pixel of the live curve is still the curve's.
    const QRgb curve = platform::toQColor(fringeModel.lambcolor).rgb();
    const QRect chart(w.chart()->mapTo(&w.form, QPoint(0, 0)), w.chart()->size());
    // Compared in one direction: a pixel that had the curve's colour before must still have it,
    // while others may have changed. This holds only if marks and frozen curves are drawn beneath
    // the live curve.
    int curvePixels = 0;
    for (int y = chart.top(); y <= chart.bottom(); ++y)
        for (int x = chart.left(); x <= chart.right(); ++x)
            if (before.pixel(x, y) == curve) {
                ++curvePixels;
                QCOMPARE(after.pixel(x, y), curve);
            }
    // If the colour were matched nowhere, the loop would compare nothing and pass; a minimum count
    // rules that out.
    QVERIFY(curvePixels > 1000);
    // The strip shows the live pattern; the kept curves stayed in the chart.
    QVERIFY(before != after);
}

void ChartToolsTest::csvEqualsThePatternToolsByteForByte_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("separation");
    QTest::addColumn<int>("wavelength");
    QTest::addColumn<QString>("style");
    // Three settings in two styles make six rows. The style's name is also the value given to the
    // command-line tool, so it must be one that the tool accepts.
    for (const char* style : {"plain", "fr"}) {
        QTest::addRow("stored, %s", style) << 12 << 50 << 233 << style;
        QTest::addRow("10 um at 400 nm, 1001 samples, %s", style) << 10 << 0 << 0 << style;
        QTest::addRow("100 um at 750 nm, %s", style) << 100 << 100 << 350 << style;
    }
}

void ChartToolsTest::csvEqualsThePatternToolsByteForByte()
{
    QFETCH(int, width);
    QFETCH(int, separation);
    QFETCH(int, wavelength);
    QFETCH(QString, style);
    Window w(width, separation, wavelength);
    // The tool takes the wavelength in nanometres, while the window counts it from 400, hence the
    // sum: 233 becomes 633.
    QProcess tool;
    tool.start(QStringLiteral(ONDAVIX_PATTERN_TOOL),
               {QStringLiteral("--width=%1").arg(width), QStringLiteral("--separation=%1").arg(separation),
                QStringLiteral("--wavelength=%1").arg(wavelength + 400),
                QStringLiteral("--csv-style=") + style});
    // False when the tool could not be started as well as when it takes longer than 30 seconds.
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray expected = tool.readAllStandardOutput();
    // Guards against two empty outputs being found equal.
    QVERIFY(expected.size() > 1000);
    // Anything but "fr" is taken as the plain style.
    const auto csvStyle = style == QLatin1String("fr") ? pattern::CsvStyle::french : pattern::CsvStyle::plain;
    QCOMPARE(w.exports()->patternCsv(csvStyle), expected);

    // And the file the menu writes holds the same bytes.
    QTemporaryDir folder;
    // The bytes in memory are compared first and the file after, so a failure tells whether the
    // data or the writing of it is at fault.
    const QString path = folder.filePath(QStringLiteral("motif.csv"));
    QCOMPARE(w.exports()->exportCsv(path, csvStyle).error, QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

void ChartToolsTest::frenchCsvReadsBackAsTheSameNumbers()
{
    Window w;
    // The text ends in a line break, so split() leaves an empty piece at the end, in both styles
    // alike.
    const QList<QByteArray> plain = w.exports()->patternCsv(pattern::CsvStyle::plain).split('\n');
    const QList<QByteArray> french = w.exports()->patternCsv(pattern::CsvStyle::french).split('\n');
    QCOMPARE(french.size(), plain.size());
    QCOMPARE(french[0], QByteArray("x_mm;intensity;column;colour"));
    const QLocale c(QLocale::C), fr(QLocale::French);
    // Starts after the heading and stops before that empty last piece.
    for (qsizetype row = 1; row + 1 < plain.size(); ++row) {
        // The plain style separates fields with commas. The French one needs the comma for
        // decimals and so separates with semicolons.
        const QList<QByteArray> p = plain[row].split(','), f = french[row].split(';');
        QCOMPARE(f.size(), 4);
        // Only place and intensity have decimals and are compared as numbers. The column and the
        // colour are written the same in both styles and are compared as text.
        for (int field = 0; field < 2; ++field) {
            bool readP = false, readF = false;
            const double vp = c.toDouble(QString::fromLatin1(p[field]), &readP);
            const double vf = fr.toDouble(QString::fromLatin1(f[field]), &readF);
            // Tested before the values are compared, as a field that cannot be read gives 0; on
            // failure the message is the field itself.
            QVERIFY2(readF, f[field].constData());
            QVERIFY(readP);
            QCOMPARE(vf, vp);
        }
        QCOMPARE(f[2], p[2]);
        QCOMPARE(f[3], p[3]);
    }
}

void ChartToolsTest::csvIsWhatTheWindowShows_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("separation");
    QTest::addColumn<int>("wavelength");
    // The rows differ in how the samples fall on the strip: on every column, with columns left
    // between them, or over a part of the strip only.
    QTest::newRow("stored: every column stroked") << 12 << 50 << 233;
    QTest::newRow("10 um at 750 nm: columns between samples") << 10 << 50 << 350;
    QTest::newRow("100 um at 400 nm: dark beyond the sweep") << 100 << 50 << 0;
}

// Each row of the export is a point of the chart's curve, and its column's
// colour is what the strip shows there: the last stroke on each column.
void ChartToolsTest::csvIsWhatTheWindowShows()
{
    QFETCH(int, width);
    QFETCH(int, separation);
    QFETCH(int, wavelength);
    Window w(width, separation, wavelength);
    const QImage grab = window_checks::grabWindow(w.form);
    // trimmed() takes off the last line break, so that no empty row is left. Row 0 is the heading,
    // which is why row i + 1 goes with point i.
    const QList<QByteArray> rows = w.exports()->patternCsv(pattern::CsvStyle::plain).trimmed().split('\n');
    const QList<QPointF>& curve = w.form.Series1->points();
    QCOMPARE(rows.size() - 1, curve.size());
    // Later rows overwrite earlier ones on the same column: if samples 400 and 401 both fall on
    // column 300, the colour of 401 remains, as on the strip.
    std::map<int, QByteArray> lastColourOn;
    // The chart and the strip are separate widgets. Their left edges are taken in the window's
    // coordinates so that a place in one can be compared with a column in the other.
    const int chartLeft = w.form.Chart1->mapTo(&w.form, QPoint(0, 0)).x();
    const int stripLeft = w.form.pic->mapTo(&w.form, QPoint(0, 0)).x();
    for (qsizetype i = 0; i < curve.size(); ++i) {
        const QList<QByteArray> fields = rows[i + 1].split(',');
        QCOMPARE(fields.size(), 4);
        // The intensity is read as a float because the model holds it as one. A decimal text read
        // as a double would differ from the float widened to a double, and the comparison with the
        // curve would fail.
        double x = 0;
        float intensity = 0;
        std::from_chars(fields[0].constBegin(), fields[0].constEnd(), x);
        std::from_chars(fields[1].constBegin(), fields[1].constEnd(), intensity);
        QCOMPARE(x, curve[i].x());
        QCOMPARE(static_cast<double>(intensity), curve[i].y());
        // The column the row names lies under the place the chart draws x.
        const int column = fields[2].toInt();
        const double drawnAt = chartLeft + w.form.Chart1->pixelOf(curve[i]).x();
        // A column is a whole number, so it may be up to half a pixel from the drawn place; the
        // tiny addition is for rounding in the arithmetic.
        QVERIFY2(std::fabs(drawnAt - (stripLeft + column)) <= 0.5 + 1e-9, fields[2].constData());
        // The sweep can go beyond the strip, and such rows name columns that are not on it.
        if (column >= 0 && column < w.form.pic->width())
            lastColourOn[column] = fields[3];
    }
    QVERIFY(!lastColourOn.empty());
    for (const auto& [column, colour] : lastColourOn) {
        // Gives the one colour of that column in the window's picture, or 0xFFFFFFFF if its pixels
        // differ, which is checked before the colour is used.
        const model::ColourValue shown = window_checks::stripColumnOnGrab(w.form, grab, column);
        QVERIFY2(shown != 0xFFFFFFFF, "a strip column that is not one colour");
        QCOMPARE(QByteArray::fromStdString(pattern::hexColour(shown)), colour);
    }
}

void ChartToolsTest::picturesOpenWithTheirCurveAndStrip()
{
    Window w;
    QTemporaryDir folder;
    const QRect area = pictureArea(w.form);
    // One spot of the strip in two systems: here measured from the corner of the exported picture,
    // and on the next line in the strip's own bitmap, which gives the expected colour.
    const QPoint stripAt = w.form.pic->pos() - area.topLeft() + QPoint(297, 15);
    const QColor stripCentre = w.form.pic->canvas().bitmap().pixelColor(297, 15);
    // The top of the curve, at the centre with intensity 1, moved from the chart's coordinates to
    // the picture's.
    const QPointF peak = w.chart()->pixelOf({0, 1}) + (w.form.Chart1->pos() - area.topLeft());
    const QColor curve = platform::toQColor(fringeModel.lambcolor);

    // PNG at twice the screen's density.
    const QString png = folder.filePath(QStringLiteral("motif.png"));
    QCOMPARE(w.exports()->savePicture(png).error, QString());
    const QImage image(png);
    // The file has twice the screen's pixels, so places measured in widget pixels are multiplied
    // by this before they are looked up.
    const qreal scale = 2 * w.form.screen()->devicePixelRatio();
    // The chart and the strip, and the caption under them.
    const QSize size = w.exports()->pictureSize();
    QCOMPARE(size.width(), area.width());
    QVERIFY(size.height() > area.height());
    QCOMPARE(image.size(), size * scale);
    QCOMPARE(image.pixelColor(stripAt * scale), stripCentre);
    // One pixel below the computed peak, to land in the line's stroke and not on its upper edge.
    QCOMPARE(image.pixelColor((peak * scale + QPointF(0, 1)).toPoint()), curve);
    QVERIFY(image.save(outputPath("exported-picture.png")));

    // SVG: a vector drawing of the same size, read back by Qt.
    const QString svg = folder.filePath(QStringLiteral("motif.svg"));
    QCOMPARE(w.exports()->savePicture(svg).error, QString());
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(QPoint(), size));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    // Its size in millimetres at 96 pixels to the inch, as browsers show it.
    const QRegularExpression width(QStringLiteral("<svg width=\"([0-9.]+)mm\""));
    const QRegularExpressionMatch widthMatch = width.match(QString::fromUtf8(svgText));
    QVERIFY2(widthMatch.hasMatch(), svgText.left(400).constData());
    QVERIFY(std::fabs(widthMatch.captured(1).toDouble() - area.width() * 25.4 / 96) < 0.01);
    // Drawn at twice the size, so the places are doubled too. A new QImage holds undefined pixels,
    // hence the white fill before the drawing.
    QImage drawn(size * 2, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    // The painter must be finished before the image's pixels are read.
    painter.end();
    QCOMPARE(drawn.pixelColor(stripAt * 2), stripCentre);
    QCOMPARE(drawn.pixelColor((peak * 2 + QPointF(0, 1)).toPoint()), curve);
    QVERIFY(svgText.contains("<polyline") || svgText.contains("<path"));  // the curve as lines, not pixels

    // PDF: one page.
    const QString pdf = folder.filePath(QStringLiteral("motif.pdf"));
    QCOMPARE(w.exports()->savePicture(pdf).error, QString());
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdfFile.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // The character after "Page" keeps the "/Pages" node of the document's tree from being counted
    // as a page.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    // The page is the picture's size: its pixels at 96 to the inch, in points.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(bytes));
    QVERIFY(box.hasMatch());
    // A point is 1/72 inch and a pixel here 1/96, so the factor is 72 / 96 = 0.75. Half a point is
    // allowed for rounding.
    QVERIFY(std::fabs(box.captured(1).toDouble() - area.width() * 0.75) < 0.5);
    QVERIFY(std::fabs(box.captured(2).toDouble() - size.height() * 0.75) < 0.5);

    // A suffix that is none of the picture formats has to be refused and not written as something
    // else.
    QVERIFY(!w.exports()->savePicture(folder.filePath(QStringLiteral("motif.bmp"))).ok());
}

// An SVG drawn as the window clips its plot: what lies beyond the plotting
// area (frozen curves and measured points of a zoom, residuals, a curve
// above the view) is cut there, as in a PNG or a PDF. Rendered by Qt's SVG
// renderer, the picture outside the plotting area is the picture without
// them, pixel for pixel.
void ChartToolsTest::svgIsClippedToThePlotLikeTheOtherFormats()
{
    Window w;
    chart::Chart* chart = w.chart();
    // A zoom under the peaks, the whole view's curve frozen, a measurement
    // with points and residuals across and beyond the view.
    chart->zoomTo(QRectF(-10, 0.5, 20, -0.6));
    // The view runs from -10 to 10 mm and from -0.1 to 0.5. These points run from -100 to 100 mm
    // and rise to 1.2, so there are some inside and many beyond each side.
    QList<QPointF> measured, residuals;
    for (int k = -100; k <= 100; ++k) {
        measured << QPointF(k, 1.2 * std::cos(k / 5.0) * std::cos(k / 5.0));
        // The remainder keeps the sign of k, so the residuals run from -3 (k = -98) to 1 (k = 98),
        // some of them far below the view.
        residuals << QPointF(k, k % 3 - 1);
    }
    const QRect area = pictureArea(w.form);
    // The plotting area in the picture's coordinates, which start at the corner shared by the
    // chart and the strip.
    const QRect plot = chart->plotArea().translated(chart->pos() - area.topLeft());
    QTemporaryDir folder;
    // Saves the picture and draws it back. The result is returned with a flag because QVERIFY
    // contains a bare return, which a lambda with a value cannot have.
    const auto rendered = [&](const QString& name) {
        const QString path = folder.filePath(name);
        const ChartExport::Outcome outcome = w.exports()->savePicture(path);
        QSvgRenderer renderer(path);
        QImage drawn(renderer.viewBox().size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        return std::pair{outcome.ok() && renderer.isValid(), drawn};
    };
    // Taken before anything is frozen or compared, so the difference from the second picture is
    // what the tools added.
    const auto [bareOk, bare] = rendered(QStringLiteral("bare.svg"));
    QVERIFY(bareOk);
    w.tools()->freeze->trigger();
    w.tools()->showComparison(
        {{measured, Qt::yellow, QStringLiteral("mesure"), true, QStringLiteral("Mesure")}},
        {residuals, Qt::cyan, QStringLiteral("résidus")});
    const auto [fullOk, full] = rendered(QStringLiteral("full.svg"));
    QVERIFY(fullOk);
    QVERIFY(full.save(outputPath("clipped.svg.png")));
    // Something was drawn inside, and nothing outside.
    QVERIFY(full.copy(plot) != bare.copy(plot));
    // Counts the changed pixels outside the plot and keeps the first one, so that a failure says
    // where to look.
    int outside = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (!plot.contains(x, y) && full.pixel(x, y) != bare.pixel(x, y)) {
                if (outside++ == 0)
                    first = QPoint(x, y);
            }
    QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 pixels outside the plot changed, first at %2, %3 "
                                                     "(the plot %4, %5 to %6, %7)")
                                          .arg(outside)
                                          .arg(first.x())
                                          .arg(first.y())
                                          .arg(plot.left())
                                          .arg(plot.top())
                                          .arg(plot.right())
                                          .arg(plot.bottom())));
    // An empty comparison takes the measurement and its residuals off the chart again.
    w.tools()->showComparison({}, {});
    w.tools()->clearFrozen->trigger();
}

void ChartToolsTest::picturesSayWhatTheyShow_data()
{
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("light");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("separation");
    QTest::addColumn<QString>("caption");
    // The table's column is an int, so the kind of light goes in as a number and is turned back in
    // the test.
    const int mono = static_cast<int>(model::Light::monochromatic);
    QTest::newRow("the window's own")
        << 2 << 100 << mono << 12 << 50 << "a = 12 µm · d = 50 µm · λ = 633 nm · N = 2 · D = 1,00 m";
    // The distance is in centimetres, so 150 is written as 1,50 m. White light has no single
    // wavelength, and the caption names the light in its place.
    QTest::newRow("five slits in daylight at 1.5 m")
        << 5 << 150 << static_cast<int>(model::Light::daylightD65) << 20 << 40
        << "a = 20 µm · d = 40 µm · lumière blanche (D65) · N = 5 · D = 1,50 m";
    // The separation is 50 in this row too, but one slit has nothing to be separated from, so the
    // caption leaves it out.
    QTest::newRow("one slit: no d") << 1 << 300 << mono << 30 << 50
                                    << "a = 30 µm · λ = 633 nm · N = 1 · D = 3,00 m";
    // Slits 100 µm wide and 20 µm apart run into each other, and the caption adds a remark to that
    // effect.
    QTest::newRow("overlapping slits, lamp A")
        << 20 << 50 << static_cast<int>(model::Light::incandescentA) << 100 << 20
        << "a = 100 µm · d = 20 µm · lumière blanche (A) · N = 20 · D = 0,50 m · les fentes se chevauchent";
}

// Every picture taken out says its setting under the strip, on from the
// start and off from the menu, and in its metadata either way: PNG, SVG,
// PDF and the clipboard's.
void ChartToolsTest::picturesSayWhatTheyShow()
{
    QFETCH(int, slits);
    QFETCH(int, distance);
    QFETCH(int, light);
    QFETCH(int, width);
    QFETCH(int, separation);
    QFETCH(QString, caption);
    Window w;
    // Starts from the window's own setting and changes five values; the wavelength stays at 633
    // nm, which the captions in monochromatic light expect.
    pattern::Setting setting = w.form.setting();
    setting.slits = slits;
    setting.distanceCentimetres = distance;
    setting.light = static_cast<model::Light>(light);
    setting.widthMicrometres = width;
    setting.separationMicrometres = separation;
    w.form.setSetting(setting);
    w.form.Series1->refresh();  // the curve drawn now, not at the next event loop
    QVERIFY(w.tools()->pictureCaption->isChecked());
    QCOMPARE(w.exports()->caption(), caption);
    const QRect area = pictureArea(w.form);
    const QRect band = w.exports()->captionArea();
    // The picture's coordinates start at 0, so a band whose top equals the height of chart and
    // strip lies directly under them.
    QCOMPARE(band.top(), area.height());
    QCOMPARE(band.width(), area.width());
    // The band holds text: dark pixels on the window's ground, centred.
    const auto inked = [&](const QImage& image, qreal scale) {
        const QRect at(band.topLeft() * scale, band.size() * scale);
        const QRgb ground = image.pixel(at.topLeft());
        // left starts at the far right and right at the far left, so the first dark pixel sets
        // both. With no ink the count fails the test, whatever the middle is.
        int ink = 0, left = image.width(), right = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                if (qGray(image.pixel(x, y)) + 60 < qGray(ground)) {
                    ++ink;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const int middle = (left + right) / 2;
        // The text may be off centre by two widget pixels, which is four image pixels at scale 2.
        return ink > 100 && std::abs(middle - at.center().x()) <= 2 * scale;
    };
    const QImage png = w.exports()->pngPicture(2);
    QCOMPARE(png.text(QStringLiteral("Description")), caption);
    QVERIFY(inked(png.convertToFormat(QImage::Format_RGB32), 2));
    if (QTest::currentDataTag() == QByteArray("overlapping slits, lamp A"))
        QVERIFY(png.save(outputPath("captioned-picture.png")));
    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("motif.svg"));
    QCOMPARE(w.exports()->savePicture(svg).error, QString());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svgFile.readAll());
    // Closed here because the same file is written again and reopened through this object once the
    // caption is off.
    svgFile.close();
    // The captions contain no character that XML has to escape, so they can be searched for as
    // they stand.
    QVERIFY2(svgText.contains(QStringLiteral("<desc>%1</desc>").arg(caption)), qPrintable(svgText.left(600)));
    QCOMPARE(svgCaption(svgText, area.height()), caption);
    const QString pdf = folder.filePath(QStringLiteral("motif.pdf"));
    QCOMPARE(w.exports()->savePicture(pdf).error, QString());
    QVERIFY(QFileInfo(pdf).size() > 0);
    w.tools()->copyPicture->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The clipboard's picture has the screen's density, not the doubled one of the PNG file.
    QCOMPARE(copied.size(), w.exports()->pictureSize() * w.form.devicePixelRatioF());
    QVERIFY(inked(copied.convertToFormat(QImage::Format_RGB32), w.form.devicePixelRatioF()));

    // Off: the chart and the strip alone, as before; the metadata keeps it.
    w.tools()->pictureCaption->trigger();
    QVERIFY(!w.exports()->isCaptioned());
    // Without the caption the band goes too, and the picture shrinks to the chart and the strip.
    QCOMPARE(w.exports()->pictureSize(), area.size());
    const QImage bare = w.exports()->pngPicture(1);
    QCOMPARE(bare.size(), area.size());
    QCOMPARE(bare.text(QStringLiteral("Description")), caption);
    QCOMPARE(w.exports()->savePicture(svg).error, QString());
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString bareSvg = QString::fromUtf8(svgFile.readAll());
    QVERIFY(bareSvg.contains(QStringLiteral("<desc>%1</desc>").arg(caption)));
    // Nothing is written below the strip now, although the description just checked still gives
    // the setting.
    QCOMPARE(svgCaption(bareSvg, area.height()), QString());
    w.tools()->pictureCaption->trigger();
    QVERIFY(w.exports()->isCaptioned());
}

void ChartToolsTest::copiesThePictureToTheClipboard()
{
    Window w;
    w.tools()->copyPicture->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    // pictureSize() is in widget pixels and is multiplied by the screen's density.
    QCOMPARE(copied.size(), w.exports()->pictureSize() * w.form.devicePixelRatioF());
    QCOMPARE(w.exports()->pictureSize().width(), pictureArea(w.form).width());
}

void ChartToolsTest::failedWriteReportsAndKeepsTheOldFile()
{
    Window w;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("motif.csv"));
    // A file that is there already, with contents no export would write, so that a lost or partly
    // overwritten file is noticed.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("ancien\n");
    old.close();
    // Opens the file afresh at each call, so it sees what is on the disk at that moment.
    const auto unchanged = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "ancien\n";
    };
    // Root may write to a read-only folder, so for root this part would not fail as expected and
    // is left out.
    if (::geteuid() != 0) {
        // A read-only folder.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!w.exports()->exportCsv(path, pattern::CsvStyle::plain).ok());
        QVERIFY(!w.exports()->savePicture(folder.filePath(QStringLiteral("motif.png"))).ok());
        QVERIFY(unchanged());
        // Write access is given back, because the next part needs it and because the temporary
        // folder has to be removable at the end.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A disk that fills up half-way (the file-size limit stops root too).
    QString error;
    {
        // The limit of 1000 bytes is lower than the size of this setting's CSV, so the write fails
        // part of the way. It lasts as long as this object, and the braces end it before the
        // checks that follow.
        const testing_support::FileSizeLimit limit(1000);
        QVERIFY(limit.active());
        error = w.exports()->exportCsv(path, pattern::CsvStyle::plain).error;
    }
    // In the interface's language, the system's reason too.
    QCOMPARE(error, QStringLiteral("impossible d'écrire %1\u202F: fichier trop gros").arg(path));
    QVERIFY(unchanged());
    // The old file is the only one in the folder: a failed write leaves no unfinished file behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("motif.csv")});
}

void ChartToolsTest::failedExportFromTheMenuSaysSoInAMessageBox()
{
    Window w;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("absent/motif.csv"));
    // Stands in for the file dialog and answers by the suggested name: a CSV path for the two data
    // exports, a PNG path for the picture. Both lie in a folder that does not exist. It refers to
    // local variables, so it must not be called after this test.
    w.exports()->chooseFile = [&](const QString&, const QString& suggested, const QString&) {
        return suggested.endsWith(QLatin1String(".csv"))
                   ? path
                   : folder.filePath(QStringLiteral("absent/motif.png"));
    };
    // The two styles of data and the picture have to report a failure in the same words.
    for (QAction* action : {w.tools()->exportData, w.tools()->exportDataFrench, w.tools()->savePictureAs}) {
        window_checks::MessageBoxSeen box;
        // Set up before the action is triggered, since a modal message box would otherwise hold up
        // the test with nobody to close it.
        window_checks::closeNextMessageBox(box);
        action->trigger();
        const QString& text = box.text;
        QVERIFY2(
            text.contains(QStringLiteral("n'a pas été écrit")) &&
                text.contains(
                    QStringLiteral(
                        "impossible de créer un fichier dans %1\u202F: aucun fichier ou dossier de ce nom")
                        .arg(folder.filePath(QStringLiteral("absent")))),
            qPrintable(text));
        QVERIFY(!box.title.isEmpty());
    }
    QVERIFY(!QFile::exists(path));
    // Cancelled: nothing written, nothing said.
    w.exports()->chooseFile = [](const QString&, const QString&, const QString&) { return QString(); };
    // An empty path is the dialog's answer when it is cancelled. No box is expected, so none is
    // set up to be closed.
    w.tools()->exportData->trigger();
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void ChartToolsTest::menuShowsEveryEntryWithItsShortcut()
{
    Window w;
    QStringList entries;
    // The actions come in the order in which they were added, and the list below checks that order
    // too. Separators have neither text nor shortcut and are passed over.
    for (QAction* action : w.chart()->actions()) {
        if (action->isSeparator())
            continue;
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
        QVERIFY(action->isShortcutVisibleInContextMenu());
        entries << action->text();
    }
    // The full list, with the & before each access key. A new, renamed or moved entry has to be
    // changed here as well.
    QCOMPARE(entries, QStringList({"&Réinitialiser le zoom",
                                   "Zoom a&vant",
                                   "Zoom arr&ière",
                                   "Décaler la vue à &gauche",
                                   "Décaler la vue à dr&oite",
                                   "E&xpérience…",
                                   "Comparer avec une &mesure…",
                                   "&Série de mesures…",
                                   "P&hotons un par un",
                                   "Repères &théoriques",
                                   "&Zéros entre les franges (N fentes)",
                                   "&Figer la courbe",
                                   "Eff&acer les courbes figées",
                                   "&Copier l'image",
                                   "&Enregistrer l'image…",
                                   "Le réglage so&us les images",
                                   "Exporter les &données (CSV)…",
                                   "Exporter les données (CSV, ta&bleur français)…",
                                   "Mode &présentation",
                                   "Contraste é&levé"}));
}

// Supplies main() for this test. The moc file is included below because the class with Q_OBJECT is
// declared in a source file and not in a header.
ONDAVIX_WIDGET_TEST_MAIN(ChartToolsTest)

#include "chart_tools_test.moc"
