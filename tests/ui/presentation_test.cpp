// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation mode on a projector's screen (1920 x 1080): the window
// fills it at a factor, its text drawn larger, its lines at least two
// pixels wide, the strip's columns unsmoothed; high contrast on request;
// and back to the window exactly as it was. Frozen curves each with their
// own dashes, named in the legend.
#include <QAction>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "accessibility/contrast.hpp"
#include "model/pattern_scales.hpp"
#include "support/wait_for.hpp"
#include "ui/chart_tools.hpp"
#include "ui/experiment_panel.hpp"
#include "ui/form1.hpp"
#include "ui/high_contrast.hpp"
#include "ui/measurement_panel.hpp"
#include "ui/measurement_tools.hpp"
#include "ui/pattern_texts.hpp"
#include "ui/presentation.hpp"
#include "ui/slit_row.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;

QString outputPath(const QString& name) { return QStringLiteral(ONDAVIX_TEST_OUTPUT_DIR "/") + name; }

struct Window : window_checks::SetWindow {
    using SetWindow::SetWindow;
    ChartTools& tools() { return *form.chartTools; }
    chart::Chart& chart() { return *form.Chart1; }
    // Two curves frozen at one wavelength, then a third setting live, marks on.
    void freezeTwo()
    {
        for (const int width : {20, 30}) {
            set(width, 50, 233);
            tools().freeze->trigger();
        }
        set(12, 50, 233);
        tools().showMarks->setChecked(true);
    }
};

// How the presentation was asked for or left.
enum class Way { key, menu, escape };

void use(Window& w, Way way)
{
    switch (way) {
    case Way::key:
        QTest::keyClick(&w.form, Qt::Key_F11);
        break;
    case Way::menu:
        w.tools().presentationMode->trigger();
        break;
    case Way::escape:
        QTest::keyClick(&w.form, Qt::Key_Escape);
        break;
    }
}

// The factor the window's layout is shown at on the whole screen.
double screenFactor(const QSize& layout)
{
    return std::min(double(kScreenWidth) / layout.width(), double(kScreenHeight) / layout.height());
}

QImage grabShown(TForm1& form)
{
    QCoreApplication::processEvents();
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The longest run of pixels matching `colour` closely, through `from` along `step`.
int runThrough(const QImage& image, QPoint from, QPoint step, const std::function<bool(QRgb)>& matches)
{
    if (!image.rect().contains(from) || !matches(image.pixel(from)))
        return 0;
    int run = 1;
    for (const int sign : {-1, 1})
        for (QPoint p = from + sign * step; image.rect().contains(p) && matches(image.pixel(p));
             p += sign * step)
            ++run;
    return run;
}

bool near(QRgb pixel, const QColor& colour, int tolerance = 8)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The widest a line of `colour` is across `column` between two rows of a grab:
// the largest run of it along a row.
int widestAcross(const QImage& grab, int column, int top, int bottom, const QColor& colour)
{
    int widest = 0;
    for (int row = top; row <= bottom; ++row)
        for (int x = column - 4; x <= column + 4; ++x)
            widest =
                std::max(widest, runThrough(grab, {x, row}, {1, 0}, [&](QRgb p) { return near(p, colour); }));
    return widest;
}

}  // namespace

class PresentationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void offAtStartUp();
    void fillsTheScreenAndComesBackExactly_data();
    void fillsTheScreenAndComesBackExactly();
    void highContrastIsBrightOnBlackAndGoesWithThePresentation();
    void disabledControlsLookDisabledInHighContrast();
    void panelsOpenBesideTheWindowAndMoveWithIt();
    void panelsInThePresentationLeaveTheChartInView();
    void slidersStillMoveTheDiagramInLayoutUnits();
    void aMaximisedWindowIsScaledFromItsLayoutAndComesBackMaximised();
    void rowOfSlitsKeepsItsScaleAtTheFactor();
    void frozenCurvesHaveTheirOwnDashesAndAreNamed();
    void picturesOfThePresentation();
    void zoomedStripIsTheSameInPresentation();
};

void PresentationTest::initTestCase()
{
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(kScreenWidth, kScreenHeight))
        QSKIP("this test wants the offscreen screen of big-screen.json");
}

void PresentationTest::offAtStartUp()
{
    ChartTools& tools = *Form1->chartTools;
    QVERIFY(!tools.presentationMode->isChecked());
    QVERIFY(!tools.highContrast->isChecked());
    QVERIFY(!tools.highContrast->isEnabled());
    QVERIFY(!Form1->presentation().isOn());
    QVERIFY(!Form1->isFullScreen());
    QCOMPARE(Form1->Chart1->pixelScale(), 1.0);
    QVERIFY(Form1->Chart1->keptCurves().isEmpty());
    QVERIFY(Form1->Chart1->legendBox().isEmpty());
}

void PresentationTest::fillsTheScreenAndComesBackExactly_data()
{
    QTest::addColumn<Way>("enter");
    QTest::addColumn<Way>("leave");
    QTest::addColumn<bool>("frozen");
    QTest::newRow("F11, then Escape") << Way::key << Way::escape << false;
    QTest::newRow("the menu's entry, then F11") << Way::menu << Way::key << false;
    QTest::newRow("F11 and back with frozen curves and marks") << Way::key << Way::key << true;
}

void PresentationTest::fillsTheScreenAndComesBackExactly()
{
    QFETCH(Way, enter);
    QFETCH(Way, leave);
    QFETCH(bool, frozen);
    Window w;
    if (frozen)
        w.freezeTwo();
    w.form.dbarre->setFocus();
    const QImage before = window_checks::grabWindow(w.form);
    const QRect geometry = w.form.geometry();
    const QSize layout = w.form.size();
    const int labelFont = w.form.Label1->fontInfo().pixelSize();
    const int chartFont = w.chart().fontInfo().pixelSize();
    const QRect plotBefore = w.chart().plotArea();
    const QRect thumbBefore = w.form.abarre->thumbRect();

    use(w, enter);
    QVERIFY(w.tools().presentationMode->isChecked());
    ONDAVIX_TRY_COMPARE(w.form.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    const double factor = screenFactor(layout);
    QCOMPARE(w.chart().pixelScale(), factor);
    // Centred, its proportions kept, on the screen's longer side.
    QVERIFY(std::abs(w.chart().width() - w.form.layoutGeometry(w.form.Chart1).width() * factor) <= 1);
    QVERIFY(std::abs(w.chart().height() - w.form.layoutGeometry(w.form.Chart1).height() * factor) <= 1);
    const int left = w.form.Chart1->mapTo(&w.form, QPoint()).x() -
                     qRound(w.form.layoutGeometry(w.form.Chart1).x() * factor);
    QVERIFY2(std::abs(left - (kScreenWidth - qRound(layout.width() * factor)) / 2) <= 1,
             qPrintable(QString::number(left)));
    // Text drawn at the larger size, in fonts of their own.
    QCOMPARE(w.form.Label1->fontInfo().pixelSize(), qRound(labelFont * factor));
    QCOMPARE(w.chart().fontInfo().pixelSize(), qRound(chartFont * factor));
    QVERIFY(w.form.Label1->height() >= qRound(13 * factor) - 1);
    // The sliders' thumbs as much larger.
    QVERIFY(std::abs(w.form.abarre->thumbRect().height() - thumbBefore.height() * factor) <= 1);
    QVERIFY(std::abs(w.form.abarre->thumbRect().width() - thumbBefore.width() * factor) <= 1);
    // The chart's columns still stand over the strip's.
    QCOMPARE(w.chart().plotArea().left() + w.chart().x(), w.form.pic->x());
    QCOMPARE(w.chart().plotArea().width(), w.form.pic->width() + 1);
    QVERIFY(w.chart().plotArea().width() > 2 * plotBefore.width());

    // On the grab: the grid, the curve (and the marks) at least two pixels wide.
    const QImage shown = grabShown(w.form);
    QCOMPARE(shown.size(), QSize(kScreenWidth, kScreenHeight));
    const QPoint chartAt = w.chart().mapTo(&w.form, QPoint());
    const QRect plot = w.chart().plotArea().translated(chartAt);
    // A grid line where the curve is low, far from the centre.
    const double farLabel = w.chart().bottomLabels().constFirst() + 20;
    const int gridColumn = qRound(w.chart().pixelOf({farLabel, 0}).x()) + chartAt.x();
    QVERIFY2(widestAcross(shown, gridColumn, plot.top() + 5, plot.top() + 40, w.chart().gridColour()) >= 2,
             "the grid is thinner than two pixels");
    // The curve across the central maximum, in its colour.
    const QColor live = w.chart().seriesColour();
    const QPoint top = w.chart().pixelOf({0, 1}).toPoint() + chartAt;
    int thickest = 0;
    for (int dx = -2; dx <= 2; ++dx)
        thickest = std::max(
            thickest, runThrough(shown, top + QPoint(dx, 0), {0, 1}, [&](QRgb p) { return near(p, live); }));
    QVERIFY2(thickest >= 2, qPrintable(QString::number(thickest)));
    if (frozen) {
        const chart::Mark& mark = w.chart().marks().constFirst();
        const int markColumn = qRound(w.chart().pixelOf({mark.x, 0}).x()) + chartAt.x();
        QVERIFY2(widestAcross(shown, markColumn, plot.top() + 2, plot.top() + 60, mark.colour) >= 2,
                 "the marks are thinner than two pixels");
        for (const chart::KeptCurve& curve : w.chart().keptCurves())
            QVERIFY(w.chart().view().keptPen(curve).width() >= 2);
        QVERIFY(w.chart().legendBox().height() > 2 * 2 * w.form.Label1->fontInfo().pixelSize() / 2);
    }
    // The strip: every screen column one colour, each a column of the bitmap.
    const QPoint stripAt = w.form.pic->mapTo(&w.form, QPoint());
    const QImage& bitmap = w.form.pic->canvas().bitmap();
    for (int x = 0; x < w.form.pic->width(); ++x) {
        const QRgb first = shown.pixel(stripAt + QPoint(x, 0));
        for (int y = 1; y < w.form.pic->height(); y += 7)
            QCOMPARE(shown.pixel(stripAt + QPoint(x, y)), first);
        const int source = x * bitmap.width() / w.form.pic->width();
        bool fromBitmap = false;
        for (int s = std::max(0, source - 1); s <= std::min(bitmap.width() - 1, source + 1); ++s)
            fromBitmap = fromBitmap || bitmap.pixel(s, 0) == first;
        QVERIFY2(fromBitmap, qPrintable(QStringLiteral("screen column %1 is no column of the strip").arg(x)));
    }
    // Outside the layout: the window's own ground.
    QCOMPARE(QColor(shown.pixel(2, kScreenHeight / 2)), w.form.palette().color(QPalette::Window));

    // The keys went elsewhere meanwhile; leaving gives them back.
    w.form.lambbarre->setFocus();
    use(w, leave);
    QVERIFY(!w.tools().presentationMode->isChecked());
    ONDAVIX_TRY_COMPARE(w.form.geometry(), geometry);
    QCOMPARE(w.form.focusWidget(), static_cast<QWidget*>(w.form.dbarre));
    const QImage after = window_checks::grabWindow(w.form);
    if (after != before) {
        before.save(outputPath("presentation-before.png"));
        after.save(outputPath("presentation-after.png"));
    }
    QVERIFY2(after == before, "the window differs from what it was before the presentation");
    QCOMPARE(w.chart().pixelScale(), 1.0);
}

void PresentationTest::highContrastIsBrightOnBlackAndGoesWithThePresentation()
{
    Window w(12, 50, 350);  // the darkest violet
    w.freezeTwo();
    w.set(12, 50, 0);
    const QImage before = window_checks::grabWindow(w.form);
    const QColor normalGrid = w.chart().gridColour();
    QVERIFY(!w.tools().highContrast->isEnabled());
    use(w, Way::key);
    ONDAVIX_TRY_COMPARE(w.form.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    QVERIFY(w.tools().highContrast->isEnabled());
    QTest::keyClick(&w.form, Qt::Key_F11, Qt::ShiftModifier);
    QVERIFY(w.tools().highContrast->isChecked());

    const QImage shown = grabShown(w.form);
    QCOMPARE(QColor(shown.pixel(2, 2)), HighContrast::kGround);
    QCOMPARE(w.form.palette().color(QPalette::WindowText), HighContrast::kInk);
    // The navy "d" turned white with the rest of the text.
    QCOMPARE(w.form.Label4->palette().color(QPalette::WindowText), HighContrast::kInk);
    QCOMPARE(w.chart().titleColour(), HighContrast::kInk);
    QCOMPARE(w.chart().gridColour(), HighContrast::kGrid);
    // The contrasts the look promises, on its own colours.
    QVERIFY(chart::contrastRatio(HighContrast::kGrid, HighContrast::kGround) >= 4.5);
    QVERIFY(chart::contrastRatio(HighContrast::kInk, HighContrast::kButton) >= 7);
    QCOMPARE(chart::contrastRatio(HighContrast::kInk, HighContrast::kGround), 21.0);
    // The label's text is white on the grab.
    const QRect label(w.form.Label1->mapTo(&w.form, QPoint()), w.form.Label1->size());
    int white = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            white += shown.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY(white > 20);
    // The violet curve, too dark on black as it is, is lightened to 7:1.
    const QColor violet = w.chart().seriesColour();
    QVERIFY(chart::contrastRatio(violet, Qt::black) < HighContrast::kCurveContrast);
    const QPoint chartAt = w.chart().mapTo(&w.form, QPoint());
    const QPoint peak = w.chart().pixelOf({0, 1}).toPoint() + chartAt;
    QColor brightest(Qt::black);
    for (int dy = -3; dy <= 6; ++dy) {
        const QColor c(shown.pixel(peak + QPoint(0, dy)));
        if (chart::contrastRatio(c, Qt::black) > chart::contrastRatio(brightest, Qt::black))
            brightest = c;
    }
    QVERIFY2(chart::contrastRatio(brightest, Qt::black) >= HighContrast::kCurveContrast - 0.1,
             qPrintable(brightest.name()));
    for (const chart::KeptCurve& curve : w.chart().keptCurves())
        QVERIFY(chart::contrastRatio(w.chart().view().keptPen(curve).color(), Qt::black) >=
                HighContrast::kCurveContrast);

    // Leaving the presentation leaves the contrast too, and the window as it was.
    use(w, Way::escape);
    QVERIFY(!w.tools().highContrast->isChecked());
    QVERIFY(!w.tools().highContrast->isEnabled());
    QCOMPARE(w.chart().gridColour(), normalGrid);
    QVERIFY(window_checks::grabWindow(w.form) == before);
}

// In white light the wavelength's slider sets nothing and is greyed; in
// high contrast too it looks so beside the sliders that work: none of its
// pixels as bright as theirs, none in the highlight's yellow.
void PresentationTest::disabledControlsLookDisabledInHighContrast()
{
    Window w;
    pattern::Setting white = w.form.setting();
    white.light = model::Light::daylightD65;
    w.form.setSetting(white);
    QVERIFY(!w.form.lambbarre->isEnabled());
    use(w, Way::key);
    ONDAVIX_TRY_COMPARE(w.form.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    QTest::keyClick(&w.form, Qt::Key_F11, Qt::ShiftModifier);
    QVERIFY(w.tools().highContrast->isChecked());
    const QImage shown = grabShown(w.form);
    QVERIFY(shown.save(outputPath(QStringLiteral("high-contrast-white-light.png"))));
    const auto brightest = [&](const QWidget* control, bool& yellow) {
        const QRect at(control->mapTo(&w.form, QPoint()), control->size());
        double most = 0;
        yellow = false;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x) {
                const QColor c(shown.pixel(x, y));
                most = std::max(most, chart::contrastRatio(c, HighContrast::kGround));
                yellow = yellow || (c.red() > 200 && c.green() > 200 && c.blue() < 100);
            }
        return most;
    };
    bool enabledYellow = false, disabledYellow = false;
    const double enabled = brightest(w.form.abarre, enabledYellow);
    const double disabled = brightest(w.form.lambbarre, disabledYellow);
    QVERIFY2(!disabledYellow, "the greyed slider shows the highlight's yellow");
    // Grey on black, well under the white of the sliders that work.
    QVERIFY2(disabled <= chart::contrastRatio(HighContrast::kGrid, HighContrast::kGround) + 0.01,
             qPrintable(QStringLiteral("greyed %1:1, working %2:1").arg(disabled).arg(enabled)));
    QVERIFY(enabled >= 15);
    use(w, Way::escape);
    white.light = model::Light::monochromatic;
    w.form.setSetting(white);
}

namespace {
// The window's panels, opened from its menu; the measurement's without a file.
QList<QDialog*> openPanels(Window& w)
{
    w.form.measurementTools->chooseFile = [] { return QString(); };
    w.tools().showExperiment->trigger();
    w.tools().compareMeasurement->trigger();
    return {&w.form.experimentPanel(), &w.form.measurementTools->panel()};
}

// A rectangle of a window on the screen.
QRect onScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint()), widget.size()); }

// The window and its panels as the screen shows them, the panels over it.
QImage screenShot(TForm1& form, const QList<QDialog*>& panels)
{
    QImage shot(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    QPainter p(&shot);
    p.drawImage(form.frameGeometry().topLeft(), grabShown(form));
    for (QDialog* panel : panels)
        if (panel->isVisible())
            p.drawImage(panel->geometry().topLeft(), panel->grab().toImage());
    return shot;
}
}  // namespace

// Opened, each panel stands beside the window on the side with room, on
// the screen, clear of the window; moved with the window.
void PresentationTest::panelsOpenBesideTheWindowAndMoveWithIt()
{
    Window w;
    const QRect available = w.form.screen()->availableGeometry();
    w.form.move(available.left() + 300, available.top() + 100);
    ONDAVIX_TRY_COMPARE(w.form.pos(), QPoint(available.left() + 300, available.top() + 100));
    const QList<QDialog*> panels = openPanels(w);
    for (QDialog* panel : panels) {
        ONDAVIX_TRY_VERIFY(panel->isVisible());
        QVERIFY2(!panel->frameGeometry().intersects(w.form.frameGeometry()), qPrintable(panel->objectName()));
        QVERIFY(available.contains(panel->frameGeometry()));
        QVERIFY(panel->frameGeometry().left() > w.form.frameGeometry().right());  // the room is on the right
    }
    QVERIFY(!panels[0]->frameGeometry().intersects(panels[1]->frameGeometry()));
    QVERIFY(screenShot(w.form, panels).save(outputPath(QStringLiteral("panels-beside-the-window.png"))));
    // Moved with the window.
    const QPoint before = panels[0]->pos();
    w.form.move(w.form.pos() + QPoint(-40, 30));
    ONDAVIX_TRY_COMPARE(panels[0]->pos(), before + QPoint(-40, 30));
    // Near the screen's right edge, a panel opened anew goes to the left.
    for (QDialog* panel : panels)
        panel->close();
    w.form.move(available.right() + 1 - w.form.frameGeometry().width() - 20, available.top() + 100);
    ONDAVIX_TRY_VERIFY(w.form.frameGeometry().right() > available.right() - 40);
    w.tools().showExperiment->trigger();
    QDialog* experiment = panels[0];
    ONDAVIX_TRY_VERIFY(experiment->isVisible());
    QVERIFY(experiment->frameGeometry().right() < w.form.frameGeometry().left());
    QVERIFY(available.contains(experiment->frameGeometry()));
    experiment->close();
}

// Presenting on 1920 x 1080, the open panels stand in a column the layout
// leaves right of the chart, at the presentation's scale and in its
// colours; no panel hides any of the chart. Leaving, they go back beside
// the window at their own size and colours.
void PresentationTest::panelsInThePresentationLeaveTheChartInView()
{
    Window w;
    const QList<QDialog*> panels = openPanels(w);
    QList<int> fontSizes;
    for (QDialog* panel : panels) {
        ONDAVIX_TRY_VERIFY(panel->isVisible());
        fontSizes << QFontInfo(panel->font()).pixelSize()
                  << QFontInfo(panel->findChild<QLabel*>()->font()).pixelSize();
    }
    use(w, Way::key);
    ONDAVIX_TRY_COMPARE(w.form.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    QTest::keyClick(&w.form, Qt::Key_F11, Qt::ShiftModifier);
    QVERIFY(w.tools().highContrast->isChecked());
    QCoreApplication::processEvents();
    const QRect chart = onScreen(w.chart());
    for (qsizetype i = 0; i < panels.size(); ++i) {
        QDialog* panel = panels[i];
        ONDAVIX_TRY_VERIFY(panel->isVisible());
        QVERIFY2(!panel->frameGeometry().intersects(chart),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 over the chart")
                                .arg(panel->objectName())
                                .arg(panel->x())
                                .arg(panel->y())
                                .arg(panel->width())
                                .arg(panel->height())));
        QVERIFY(QRect(0, 0, kScreenWidth, kScreenHeight).contains(panel->frameGeometry()));
        // Beside the chart, right of it, in the presentation's colours and scale.
        QVERIFY(panel->frameGeometry().left() > chart.right());
        QCOMPARE(panel->palette().color(QPalette::Window), HighContrast::kGround);
        // The panel's text and each control's.
        QVERIFY(QFontInfo(panel->font()).pixelSize() > fontSizes[2 * i] * 1.5);
        QVERIFY(QFontInfo(panel->findChild<QLabel*>()->font()).pixelSize() > fontSizes[2 * i + 1] * 1.5);
    }
    QVERIFY(!panels[0]->frameGeometry().intersects(panels[1]->frameGeometry()));
    // The chart still takes more than half the screen's height, and more
    // than half its width.
    QVERIFY2(chart.height() > kScreenHeight / 2 && chart.width() > kScreenWidth / 2,
             qPrintable(QStringLiteral("%1 x %2").arg(chart.width()).arg(chart.height())));
    QVERIFY(screenShot(w.form, panels).save(outputPath(QStringLiteral("presentation-with-panels.png"))));

    // A panel closed, then opened again while presenting, goes back into
    // the column; the other stays clear of the chart.
    panels[1]->close();
    QCoreApplication::processEvents();
    QVERIFY(!panels[0]->frameGeometry().intersects(onScreen(w.chart())));
    w.tools().compareMeasurement->trigger();
    ONDAVIX_TRY_VERIFY(panels[1]->isVisible());
    QCoreApplication::processEvents();
    for (QDialog* panel : panels) {
        QVERIFY(!panel->frameGeometry().intersects(onScreen(w.chart())));
        QVERIFY(QRect(0, 0, kScreenWidth, kScreenHeight).contains(panel->frameGeometry()));
    }
    QCOMPARE(panels[1]->palette().color(QPalette::Window), HighContrast::kGround);

    // Left from the menu: the panel opened last has the keyboard, and
    // Escape there closes it, as in any dialog.
    use(w, Way::menu);
    ONDAVIX_TRY_VERIFY(!w.form.isFullScreen());
    ONDAVIX_TRY_VERIFY(!panels[0]->frameGeometry().intersects(w.form.frameGeometry()));
    QCOMPARE(QFontInfo(panels[0]->font()).pixelSize(), fontSizes[0]);
    QCOMPARE(QFontInfo(panels[0]->findChild<QLabel*>()->font()).pixelSize(), fontSizes[1]);
    QVERIFY(panels[0]->palette().color(QPalette::Window) != HighContrast::kGround);
    panels[0]->close();
}

void PresentationTest::slidersStillMoveTheDiagramInLayoutUnits()
{
    Window w;
    use(w, Way::key);
    ONDAVIX_TRY_COMPARE(w.form.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    const double factor = w.chart().pixelScale();
    w.set(40, 80, 233);
    // The slits as wide as a, apart as d, in layout units; shown at the factor.
    QCOMPARE(w.form.layoutGeometry(w.form.f1).width(), 40);
    QVERIFY(std::abs(w.form.f1->width() - 40 * factor) <= 1);
    QCOMPARE(w.form.layoutGeometry(w.form.f2).x() - w.form.layoutGeometry(w.form.f1).x(), 80);
    QVERIFY(std::abs((w.form.f2->x() - w.form.f1->x()) - 80 * factor) <= 1);
    // The sweep's strip is the layout's, whatever the window shows.
    QCOMPARE(w.form.setting().stripWidth, w.form.pic->canvas().bitmap().width());
    use(w, Way::key);
    ONDAVIX_TRY_VERIFY(!w.form.isFullScreen());
    QCOMPARE(w.form.f1->width(), 40);
    QCOMPARE(w.form.f2->x() - w.form.f1->x(), 80);
    // Back where the test found them, with their handlers.
    w.set(12, 50, 233);
    QCOMPARE(w.form.f1->width(), 12);
}

void PresentationTest::aMaximisedWindowIsScaledFromItsLayoutAndComesBackMaximised()
{
    Window w;
    const QSize layout = w.form.size();
    w.form.showMaximized();
    ONDAVIX_TRY_VERIFY(w.form.isMaximized() && w.form.size() != layout);
    const QRect maximised = w.form.geometry();
    use(w, Way::key);
    ONDAVIX_TRY_COMPARE(w.form.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    QCOMPARE(w.chart().pixelScale(), screenFactor(layout));
    use(w, Way::escape);
    ONDAVIX_TRY_VERIFY(w.form.isMaximized());
    ONDAVIX_TRY_COMPARE(w.form.geometry(), maximised);
    QCOMPARE(w.form.layoutGeometry(w.form.Chart1), w.form.Chart1->geometry());
    w.form.showNormal();
    ONDAVIX_TRY_COMPARE(w.form.size(), layout);
}

void PresentationTest::rowOfSlitsKeepsItsScaleAtTheFactor()
{
    Window w(12, 100, 233);
    w.form.experimentPanel().setExperiment({20, 150, model::Light::monochromatic});
    w.form.experimentChange(nullptr);
    const SlitRow* row = w.form.Panel1->findChild<SlitRow*>();
    QVERIFY(row && row->isVisible());
    const double squeezed = row->micrometresPerPixel();
    QVERIFY(squeezed > 1);
    const QImage before = window_checks::grabWindow(w.form);
    use(w, Way::key);
    ONDAVIX_TRY_COMPARE(w.form.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    // As many micrometres to a layout pixel: the same drawing, larger.
    QVERIFY2(std::abs(row->micrometresPerPixel() - squeezed) < 0.02 * squeezed,
             qPrintable(QString::number(row->micrometresPerPixel())));
    QVERIFY(grabShown(w.form).save(outputPath("presentation-twenty-slits.png")));
    use(w, Way::key);
    QVERIFY(window_checks::grabWindow(w.form) == before);
    w.form.experimentPanel().setExperiment({});
    w.form.experimentChange(nullptr);
}

void PresentationTest::frozenCurvesHaveTheirOwnDashesAndAreNamed()
{
    Window w;
    QVERIFY(w.chart().legendBox().isEmpty());
    w.freezeTwo();
    for (const int width : {40, 50}) {  // four frozen in all: the oldest goes
        w.set(width, 50, 233);
        w.tools().freeze->trigger();
    }
    w.set(12, 50, 233);
    window_checks::grabWindow(w.form);
    const QList<chart::KeptCurve>& kept = w.chart().keptCurves();
    QCOMPARE(kept.size(), ChartTools::kMaximumFrozen);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        QVERIFY(!kept[i].dashes.isEmpty());
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(kept[i].dashes != kept[j].dashes, "two frozen curves with the same dashes");
        // Named in the legend by its setting.
        QCOMPARE(kept[i].legend, PatternTexts::frozenName(kept[i].label));
    }
    QCOMPARE(kept[0].label, QStringLiteral("a = 30 µm, d = 50 µm, 633 nm"));
    const QRect legend = w.chart().legendBox();
    QVERIFY(!legend.isEmpty());
    QVERIFY(w.chart().plotArea().contains(legend));
    QVERIFY(legend.height() >= kept.size() * w.chart().fontMetrics().height());
    w.tools().clearFrozen->trigger();
    window_checks::grabWindow(w.form);
    QVERIFY(w.chart().legendBox().isEmpty());
}

void PresentationTest::picturesOfThePresentation()
{
    Window w;
    w.freezeTwo();
    use(w, Way::key);
    ONDAVIX_TRY_COMPARE(w.form.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    // The readout under the pointer, at the larger size too.
    QTest::mouseMove(&w.chart(), w.chart().pixelOf({-40, 0.8}).toPoint());
    ONDAVIX_TRY_VERIFY(!w.chart().readoutLines().isEmpty());
    QVERIFY(grabShown(w.form).save(outputPath("presentation.png")));
    QVERIFY(w.chart().readoutBox().height() > 3 * w.form.Label1->fontInfo().pixelSize());
    QTest::mouseMove(&w.chart(), QPoint(1, 1));
    w.tools().highContrast->setChecked(true);
    QVERIFY(grabShown(w.form).save(outputPath("presentation-high-contrast.png")));
    use(w, Way::key);
    QVERIFY(window_checks::grabWindow(w.form).save(outputPath("presentation-left.png")));
}

void PresentationTest::zoomedStripIsTheSameInPresentation()
{
    Window w;
    w.chart().zoomTo(QRectF(QPointF(-17, 0), QPointF(23, 1)));
    QVERIFY(w.chart().isZoomed());
    const QImage before = w.form.pic->canvas().bitmap().copy();
    const QPointF range = w.chart().bottomRange();
    w.chart().restoreAxes();
    use(w, Way::menu);
    QVERIFY(w.tools().presentationMode->isChecked());
    ONDAVIX_TRY_COMPARE(w.form.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    w.chart().zoomTo(QRectF(QPointF(range.x(), 0), QPointF(range.y(), 1)));
    QCOMPARE(w.chart().bottomRange(), range);
    const QImage after = w.form.pic->canvas().bitmap().copy();
    use(w, Way::menu);
    QCOMPARE(after, before);
}

ONDAVIX_WIDGET_TEST_MAIN(PresentationTest)
#include "presentation_test.moc"
