// SPDX-License-Identifier: GPL-3.0-or-later
// Beyond two slits in the window: the experiment's panel with real input,
// what the window shows for N slits, another screen distance and white
// light, and the way back to the window as it starts, pixel for pixel.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <cmath>

#include "chart/chart.hpp"
#include "pattern/pattern.hpp"
#include "pattern/pattern_writer.hpp"
#include "platform/colour.hpp"
#include "support/expected_light.hpp"
#include "support/wait_for.hpp"
#include "ui/chart_tools.hpp"
#include "ui/experiment_panel.hpp"
#include "ui/form1.hpp"
#include "ui/presentation.hpp"
#include "ui/slit_row.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

QString outputPath(const QString& name) { return QStringLiteral(ONDAVIX_TEST_OUTPUT_DIR "/") + name; }

// A main window of its own, with its experiment panel open.
struct Window : window_checks::SetWindow {
    using SetWindow::SetWindow;
    ExperimentPanel& panel() { return form.experimentPanel(); }
    void open()
    {
        form.chartTools->showExperiment->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&panel()));
    }
    // The experiment set through the panel's own controls, as a user would.
    void choose(int slits, int centimetres, QRadioButton* light)
    {
        panel().slitsBar->setPosition(slits);
        emit panel().slitsBar->changed();
        panel().distanceBar->setPosition(centimetres);
        emit panel().distanceBar->changed();
        QTest::mouseClick(light, Qt::LeftButton);
        form.Series1->refresh();
    }
    SlitRow* slitRow() const { return form.Panel1->findChild<SlitRow*>(); }
};

}  // namespace

class ExperimentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void panelIsClosedAtStartAndOpensFromTheMenuAndItsShortcut();
    void controlsHaveNamesValuesAndKeys();
    void windowFollowsTheExperimentAndNamesIt();
    void stripAndCurveAreThePatternLibrarys_data();
    void stripAndCurveAreThePatternLibrarys();
    void readoutMarksAndDescriptionAtTheScreensDistance_data();
    void readoutMarksAndDescriptionAtTheScreensDistance();
    void oneSlitSaysThatTheSeparationPlaysNoPart();
    void whiteLightReadoutAndMarks();
    void backToTwoSlitsAtOneMetreIsThePartsWindowAgain();
    void tabIntoTheLightsLandsOnTheCheckedOne_data();
    void tabIntoTheLightsLandsOnTheCheckedOne();
    void overlappingSlitsAreSaidOnTheFootAndInTheDiagram_data();
    void overlappingSlitsAreSaidOnTheFootAndInTheDiagram();
    void slitRowKeepsClearOfTheLabels_data();
    void slitRowKeepsClearOfTheLabels();
    void pictures_data();
    void pictures();
};

void ExperimentTest::initTestCase() { QCOMPARE(QLocale().language(), QLocale::French); }

void ExperimentTest::panelIsClosedAtStartAndOpensFromTheMenuAndItsShortcut()
{
    QVERIFY(!Form1->experimentPanel().isVisible());
    QVERIFY(Form1->experiment().isDoubleSlitAtOneMetre());
    Window w;
    QVERIFY(!w.panel().isVisible());
    QCOMPARE(w.form.chartTools->showExperiment->text(), QStringLiteral("E&xpérience…"));
    QCOMPARE(w.form.chartTools->showExperiment->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    w.form.activateWindow();
    if (!QTest::qWaitForWindowActive(&w.form))
        QSKIP("this platform does not activate windows, so shortcuts cannot reach them");
    QTest::keyClick(&w.form, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    ONDAVIX_TRY_VERIFY(w.panel().isVisible());
    w.panel().close();
    QVERIFY(!w.panel().isVisible());
}

void ExperimentTest::controlsHaveNamesValuesAndKeys()
{
    Window w;
    w.open();
    ExperimentPanel& panel = w.panel();
    QCOMPARE(panel.slitsValue->text(), QStringLiteral("2 fentes"));
    QCOMPARE(panel.distanceValue->text(), QStringLiteral("D = 1,00 m"));
    QVERIFY(panel.monochromatic->isChecked());
    QVERIFY(!panel.whiteNote->isVisible());
    for (QWidget* control :
         std::initializer_list<QWidget*>{panel.slitsBar, panel.distanceBar, panel.monochromatic,
                                         panel.daylight, panel.incandescent, panel.reset}) {
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(control);
        QVERIFY(described);
        QVERIFY2(!described->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(panel.slitsBar)->text(QAccessible::Value),
             QStringLiteral("2 fentes"));
    QCOMPARE(QAccessible::queryAccessibleInterface(panel.distanceBar)->text(QAccessible::Value),
             QStringLiteral("D = 1,00 m"));

    // The keys move the sliders and the window follows each notification.
    panel.slitsBar->setFocus();
    QTest::keyClick(panel.slitsBar, Qt::Key_Right);
    QCOMPARE(panel.slitsValue->text(), QStringLiteral("3 fentes"));
    QCOMPARE(w.form.experiment().slits, 3);
    panel.distanceBar->setFocus();
    QTest::keyClick(panel.distanceBar, Qt::Key_PageUp);
    QCOMPARE(panel.distanceValue->text(), QStringLiteral("D = 1,10 m"));
    QCOMPARE(w.form.experiment().distanceCentimetres, 110);
    QTest::keyClick(panel.distanceBar, Qt::Key_End);
    QCOMPARE(w.form.experiment().distanceCentimetres, 300);
    QTest::mouseClick(panel.incandescent, Qt::LeftButton);
    QCOMPARE(w.form.experiment().light, model::Light::incandescentA);
    QVERIFY(panel.whiteNote->isVisible());
    QTest::mouseClick(panel.reset, Qt::LeftButton);
    QVERIFY(w.form.experiment().isDoubleSlitAtOneMetre());
    QCOMPARE(panel.slitsValue->text(), QStringLiteral("2 fentes"));
}

void ExperimentTest::windowFollowsTheExperimentAndNamesIt()
{
    Window w(12, 40, 233);
    w.open();
    QCOMPARE(w.form.Chart1->footText(), QStringLiteral("Position (mm)"));
    w.choose(5, 150, w.panel().daylight);
    QCOMPARE(w.form.Chart1->footText(),
             QStringLiteral("Position (mm) — 5 fentes · D = 1,50 m · lumière blanche (D65)"));
    QCOMPARE(w.form.Series1->colour(), QColor(Qt::white));
    QVERIFY(!w.form.lambbarre->isEnabled());
    QCOMPARE(w.form.etiklamb->text(), QStringLiteral("D65"));
    QCOMPARE(w.form.test->brushColour(), QColor(Qt::white));
    // The diagram: a row of five slits instead of the pair.
    QVERIFY(!w.form.f1->isVisible() && !w.form.f2->isVisible() && !w.form.shapedist->isVisible());
    QVERIFY(w.slitRow()->isVisible());
    QCOMPARE(w.slitRow()->count(), 5);
    QCOMPARE(w.slitRow()->micrometresPerPixel(), 1.0);  // 4 x 40 + 12 um fit at one pixel per micrometre
    // Twenty slits 100 um apart do not fit: squeezed, and said so.
    w.set(12, 100, 233);
    w.choose(20, 150, w.panel().monochromatic);
    QVERIFY(w.slitRow()->micrometresPerPixel() > 5);
    QCOMPARE(w.form.Chart1->footText(), QStringLiteral("Position (mm) — 20 fentes · D = 1,50 m · 633 nm"));
    QVERIFY(w.form.lambbarre->isEnabled());
    QCOMPARE(w.form.etiklamb->text(), QStringLiteral("633 nm"));
    // The accessible description and a frozen curve's label name it too.
    QVERIFY2(w.form.Chart1->accessibleDescription().contains(QStringLiteral("20 fentes · D = 1,50 m")),
             qPrintable(w.form.Chart1->accessibleDescription()));
    w.form.chartTools->freeze->trigger();
    QCOMPARE(w.form.Chart1->keptCurves().constLast().label,
             QStringLiteral("a = 12 µm, d = 100 µm, 633 nm, 20 fentes, D = 1,50 m"));
}

void ExperimentTest::stripAndCurveAreThePatternLibrarys_data()
{
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("centimetres");
    QTest::addColumn<int>("light");
    QTest::newRow("one slit at 1 m") << 1 << 100 << int(model::Light::monochromatic);
    QTest::newRow("two slits at 2.37 m") << 2 << 237 << int(model::Light::monochromatic);
    QTest::newRow("twenty slits at 50 cm") << 20 << 50 << int(model::Light::monochromatic);
    QTest::newRow("three slits in daylight") << 3 << 100 << int(model::Light::daylightD65);
    QTest::newRow("two slits under a lamp at 3 m") << 2 << 300 << int(model::Light::incandescentA);
}

// The window shows the experiment's pattern, worked out afresh here: every
// curve point the N-slit intensity at its place (in white light its
// luminance Y), every strip column on the screen the colour of the mean
// light over its stretch; and it is the pattern tool's library's, point
// for point and column for column, in the CSV export too.
void ExperimentTest::stripAndCurveAreThePatternLibrarys()
{
    QFETCH(int, slits);
    QFETCH(int, centimetres);
    QFETCH(int, light);
    Window w(14, 60, 150);
    w.open();
    QRadioButton* const lights[] = {w.panel().monochromatic, w.panel().daylight, w.panel().incandescent};
    w.choose(slits, centimetres, lights[light]);
    QCOMPARE(w.form.experiment().slits, slits);
    QCOMPARE(w.form.experiment().distanceCentimetres, centimetres);
    model::Experiment chosen;
    chosen.slits = slits;
    chosen.distanceCentimetres = centimetres;
    chosen.light = static_cast<model::Light>(light);
    const expected_light::Setup setup = expected_light::setupOf(14, 60, 150, chosen);
    const QList<QPointF>& curve = w.form.Series1->points();
    QVERIFY(curve.size() > 900);
    for (const QPointF& point : curve) {
        const double expected = expected_light::curveAt(setup, point.x() / 1000);
        QVERIFY2(std::fabs(point.y() - expected) <= (setup.white() ? 5e-6 : 2e-6),
                 qPrintable(QStringLiteral("at %1 mm the curve is %2, the pattern %3")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(expected)));
    }
    const QImage grab = window_checks::grabWindow(w.form);
    const int width = w.form.pic->width();
    for (int column = 0; column < width; ++column) {
        const expected_light::Span span = expected_light::columnSpan(column, width);
        const expected_light::ColourBounds mean = expected_light::meanColour(setup, span.from, span.to, 2e-4);
        const model::ColourValue shown = window_checks::stripColumnOnGrab(w.form, grab, column);
        QVERIFY2(mean.holds(shown),
                 qPrintable(QStringLiteral("column %1 shows %2, its mean light %3")
                                .arg(column)
                                .arg(QString::fromStdString(expected_light::ColourBounds::hex(shown)),
                                     QString::fromStdString(mean.describe()))));
    }

    // The pattern tool's library: the same points, the same columns.
    const pattern::Pattern library = pattern::computePattern(w.form.setting());
    QCOMPARE(curve.size(), static_cast<qsizetype>(library.samples.size()));
    for (qsizetype i = 0; i < curve.size(); ++i) {
        const model::Sample& s = library.samples[static_cast<std::size_t>(i)];
        QCOMPARE(curve[i], QPointF(s.xMillimetres(), s.intensity));
    }
    std::map<int, model::ColourValue> strip;
    for (int column = 0; column < static_cast<int>(library.strip.size()); ++column)
        strip[column] = library.strip[static_cast<std::size_t>(column)];
    const QString problem = window_checks::compareStrip(w.form, grab, strip);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(w.form.chartTools->exports().patternCsv(pattern::CsvStyle::plain),
             QByteArray::fromStdString(pattern::patternCsv(library.samples)));
}

void ExperimentTest::readoutMarksAndDescriptionAtTheScreensDistance_data()
{
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("centimetres");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("separation");
    QTest::addColumn<int>("wavelength");
    // Worked by hand, in mm: i = lambda D / d, lambda D / a, lambda D / (N d).
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("slitZeros");
    QTest::addColumn<QString>("described");
    // 633 nm x 1.6 m: 20.256 mm over 50 um, 84.4 mm over 12 um.
    QTest::newRow("two slits at 1.60 m")
        << 2 << 160 << 12 << 50 << 233 << 20.256 << 84.4 << 0.0
        << "Interfrange 20,3 millimètres, demi-largeur du maximum central 84,4 millimètres";
    // 500 nm x 2.3 m: 14.375 mm over 80 um, 57.5 mm over 20 um, 3.59375 mm over 4 x 80 um.
    QTest::newRow("four slits at 2.30 m")
        << 4 << 230 << 20 << 80 << 100 << 14.375 << 57.5 << 3.59375
        << "Interfrange 14,4 millimètres, demi-largeur de l'enveloppe 57,5 millimètres";
    // 400 nm x 0.55 m over 10 um: 22 mm, said with three figures.
    QTest::newRow("one slit at 55 cm") << 1 << 55 << 10 << 50 << 0 << 0.0 << 22.0 << 0.0
                                       << "demi-largeur du maximum central 22,0 millimètres";
}

// At another distance than 1 m every length the window gives is lambda D
// over a length of the slits, with that D: the readout's lines, the theory
// marks and what a screen reader is told.
void ExperimentTest::readoutMarksAndDescriptionAtTheScreensDistance()
{
    QFETCH(int, slits);
    QFETCH(int, centimetres);
    QFETCH(int, width);
    QFETCH(int, separation);
    QFETCH(int, wavelength);
    QFETCH(double, spacing);
    QFETCH(double, halfWidth);
    QFETCH(double, slitZeros);
    QFETCH(QString, described);
    Window w(width, separation, wavelength);
    w.open();
    w.choose(slits, centimetres, w.panel().monochromatic);
    QCOMPARE(w.form.experiment().distanceCentimetres, centimetres);

    chart::Chart* chart = w.form.Chart1;
    QTest::mouseMove(chart, chart->plotArea().center() + QPoint(width, separation));
    ONDAVIX_TRY_VERIFY(chart->readoutLines().size() >= 3);
    const QStringList lines = chart->readoutLines();
    // Every length with three significant figures at least, and tenths at
    // least, the full view's pixel being a third of a millimetre.
    const QRegularExpressionMatch x =
        QRegularExpression(QStringLiteral("^x = -?[0-9]+(?:,([0-9]+))? mm")).match(lines.constFirst());
    QVERIFY2(x.hasMatch(), qPrintable(lines.constFirst()));
    const auto length = [&](double millimetres) {
        const int decimals = millimetres >= 10 ? 1 : millimetres >= 1 ? 2 : 3;
        const double scale = std::pow(10.0, decimals);
        return QLocale().toString(std::round(millimetres * scale) / scale, 'f', decimals);
    };
    const QString expectedSpacing = slits == 1
                                        ? QStringLiteral("Interfrange\u202F: aucun (une seule fente)")
                                        : QStringLiteral("Interfrange i = λD/d = %1 mm").arg(length(spacing));
    QCOMPARE(lines.value(1), expectedSpacing);
    QCOMPARE(lines.value(2), (slits >= 3 ? QStringLiteral("Demi-largeur de l'enveloppe λD/a = %1 mm")
                                         : QStringLiteral("Demi-largeur du maximum central λD/a = %1 mm"))
                                 .arg(length(halfWidth)));
    if (slitZeros > 0)
        QCOMPARE(
            lines.value(3),
            QStringLiteral("Zéros voisins des maxima principaux à λD/(Nd) = %1 mm").arg(length(slitZeros)));
    else
        QCOMPARE(lines.size(), 3);

    // The marks at those places.
    w.form.chartTools->showMarks->setChecked(true);
    if (slitZeros > 0)
        w.form.chartTools->showSlitZeros->setChecked(true);
    std::vector<std::vector<double>> theory{window_checks::landmarks(halfWidth, false)};
    if (slits >= 2)
        theory.push_back(window_checks::landmarks(spacing, true));
    if (slitZeros > 0)
        theory.push_back(window_checks::landmarks(slitZeros, false, slits));
    const QString problem = window_checks::compareMarks(chart->marks(), theory);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QVERIFY2(chart->accessibleDescription().contains(described), qPrintable(chart->accessibleDescription()));
    w.form.chartTools->showMarks->setChecked(false);
    w.form.chartTools->showSlitZeros->setChecked(false);
}

void ExperimentTest::oneSlitSaysThatTheSeparationPlaysNoPart()
{
    Window w;
    w.open();
    w.choose(1, 100, w.panel().monochromatic);
    QCOMPARE(w.form.Label2->text(), QStringLiteral("d: 50 micromètres (sans effet)"));
    QTest::keyClick(w.form.dbarre, Qt::Key_Right);
    QCOMPARE(w.form.Label2->text(), QStringLiteral("d: 51 micromètres (sans effet)"));
    w.choose(2, 100, w.panel().monochromatic);
    QCOMPARE(w.form.Label2->text(), QStringLiteral("d: 51 micromètres"));
}

void ExperimentTest::whiteLightReadoutAndMarks()
{
    Window w(10, 100, 233);
    w.open();
    w.form.chartTools->showMarks->setChecked(true);
    QVERIFY(!w.form.Chart1->marks().isEmpty());
    w.choose(2, 100, w.panel().daylight);
    // No theory marks in white light: each wavelength has its own.
    QVERIFY(w.form.Chart1->marks().isEmpty());
    QVERIFY(!w.form.chartTools->showMarks->isEnabled());
    QTest::mouseMove(w.form.Chart1, w.form.Chart1->pixelOf({0, 1}).toPoint());
    ONDAVIX_TRY_VERIFY(!w.form.Chart1->readoutLines().isEmpty());
    const QStringList lines = w.form.Chart1->readoutLines();
    QVERIFY2(lines.constFirst().contains(QStringLiteral("· Y = 1,00")), qPrintable(lines.join('\n')));
    // 380 and 780 nm x 1 m / 100 um, three figures each.
    QCOMPARE(lines[1], QStringLiteral("Interfrange i = λD/d = 3,80 à 7,80 mm (380 à 780 nm)"));
    // Back in monochromatic light the marks come back, with the N-slit zeros on request.
    w.choose(4, 100, w.panel().monochromatic);
    QVERIFY(w.form.chartTools->showMarks->isEnabled());
    const qsizetype withoutZeros = w.form.Chart1->marks().size();
    w.form.chartTools->showSlitZeros->setChecked(true);
    // Three zeros between each pair of bright fringes 6.33 mm apart.
    QVERIFY(w.form.Chart1->marks().size() > withoutZeros + 3 * 20);
    w.form.chartTools->showMarks->setChecked(false);
    w.form.chartTools->showSlitZeros->setChecked(false);
    QVERIFY(w.form.Chart1->marks().isEmpty());
}

void ExperimentTest::backToTwoSlitsAtOneMetreIsThePartsWindowAgain()
{
    Window w;
    const QImage before = window_checks::grabWindow(w.form);
    w.open();
    w.choose(7, 230, w.panel().incandescent);
    QVERIFY(window_checks::grabWindow(w.form) != before);
    QTest::mouseClick(w.panel().reset, Qt::LeftButton);
    w.form.Series1->refresh();
    // The window active again, as it was, with the focus frame on its slider.
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    const QImage after = window_checks::grabWindow(w.form);
    QCOMPARE(after.size(), before.size());
    QVERIFY(after == before);
}

void ExperimentTest::tabIntoTheLightsLandsOnTheCheckedOne_data()
{
    QTest::addColumn<int>("light");
    QTest::newRow("monochromatic") << 0;
    QTest::newRow("daylight") << 1;
    QTest::newRow("lamp") << 2;
}

// Tab and Shift+Tab into the group of lights land on the checked light,
// and the next leave it; the arrows move within it, choosing as they go.
void ExperimentTest::tabIntoTheLightsLandsOnTheCheckedOne()
{
    QFETCH(int, light);
    Window w;
    w.open();
    ExperimentPanel& panel = w.panel();
    QRadioButton* const lights[] = {panel.monochromatic, panel.daylight, panel.incandescent};
    QTest::mouseClick(lights[light], Qt::LeftButton);
    QVERIFY(lights[light]->isChecked());
    panel.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &panel; }, 5000))
        QSKIP("this platform does not activate windows");
    const auto tab = [](bool back) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    };
    // Forwards, from the slider before the group.
    panel.distanceBar->setFocus(Qt::TabFocusReason);
    tab(false);
    QCOMPARE(QApplication::focusWidget(), lights[light]);
    tab(false);
    QCOMPARE(QApplication::focusWidget(), panel.photonMode);
    // Backwards, from the control after it.
    tab(true);
    QCOMPARE(QApplication::focusWidget(), lights[light]);
    tab(true);
    QCOMPARE(QApplication::focusWidget(), panel.distanceBar);
    // The arrows within the group: the next light, focused and chosen; Tab
    // into the group then lands on it.
    lights[light]->setFocus(Qt::TabFocusReason);
    const int next = light == 2 ? 1 : light + 1;
    QTest::keyClick(lights[light], light == 2 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), lights[next]);
    QVERIFY(lights[next]->isChecked());
    QCOMPARE(w.form.experiment().light, light == 2   ? model::Light::daylightD65
                                        : light == 1 ? model::Light::incandescentA
                                                     : model::Light::daylightD65);
    panel.distanceBar->setFocus(Qt::TabFocusReason);
    tab(false);
    QCOMPARE(QApplication::focusWidget(), lights[next]);
    // A light the window sets (a fit applied, a setting restored) is the
    // one Tab lands on too.
    pattern::Setting setting = w.form.setting();
    setting.light = static_cast<model::Light>(light);
    w.form.setSetting(setting);
    QVERIFY(lights[light]->isChecked());
    panel.photonMode->setFocus(Qt::TabFocusReason);
    tab(true);
    QCOMPARE(QApplication::focusWidget(), lights[light]);
    QTest::mouseClick(panel.monochromatic, Qt::LeftButton);
}

void ExperimentTest::overlappingSlitsAreSaidOnTheFootAndInTheDiagram_data()
{
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("separation");
    QTest::addColumn<QString>("foot");
    QTest::addColumn<bool>("overlap");
    const QString said = QStringLiteral(" — les fentes se chevauchent");
    QTest::newRow("twenty slits, 100 um wide, 20 um apart")
        << 20 << 100 << 20 << "Position (mm) — 20 fentes · D = 1,00 m · 633 nm" + said << true;
    QTest::newRow("two slits, 100 um wide, 20 um apart") << 2 << 100 << 20 << "Position (mm)" + said << true;
    QTest::newRow("two slits, 21 um wide, 20 um apart") << 2 << 21 << 20 << "Position (mm)" + said << true;
    // Touching is not overlapping; one slit has nothing to overlap; d = 0
    // is one slit, as the readout says.
    QTest::newRow("two slits as wide as they are apart") << 2 << 20 << 20 << "Position (mm)" << false;
    QTest::newRow("one slit wider than d")
        << 1 << 100 << 20 << "Position (mm) — 1 fente · D = 1,00 m · 633 nm" << false;
    QTest::newRow("two slits, d = 0") << 2 << 50 << 0 << "Position (mm)" << false;
    QTest::newRow("the window's own") << 2 << 12 << 50 << "Position (mm)" << false;
}

// Slits wider than their separation are computed as before and said to
// overlap, under the chart and over the diagram; otherwise nothing is said.
void ExperimentTest::overlappingSlitsAreSaidOnTheFootAndInTheDiagram()
{
    QFETCH(int, slits);
    QFETCH(int, width);
    QFETCH(int, separation);
    QFETCH(QString, foot);
    QFETCH(bool, overlap);
    Window w(width, separation, 233);
    w.open();
    w.choose(slits, 100, w.panel().monochromatic);
    QCOMPARE(w.form.Chart1->footText(), foot);
    auto* note = w.form.Panel1->findChild<QLabel*>(QStringLiteral("overlapNote"));
    QVERIFY(note);
    QCOMPARE(note->isVisible(), overlap);
    QCOMPARE(w.form.Chart1->accessibleDescription().endsWith(QStringLiteral("les fentes se chevauchent")),
             overlap);
    if (overlap) {
        QCOMPARE(note->text(), QStringLiteral("les fentes se chevauchent"));
        // Over the slits, clear of the "a", the row and "Calculer".
        const QRect at = note->geometry();
        QVERIFY(at.bottom() < w.form.f1->geometry().top() + 1);
        QVERIFY(!at.intersects(w.form.Label3->geometry()) || !w.form.Label3->isVisible());
        QVERIFY(!at.intersects(w.form.comcalc->geometry()));
        QVERIFY(at.right() < w.form.comcalc->geometry().left());
    }
    // Computed as the pattern library computes the same setting.
    const pattern::Pattern expected = pattern::computePattern(w.form.setting());
    QCOMPARE(w.form.samples().size(), expected.samples.size());
    for (std::size_t k = 0; k < expected.samples.size(); ++k)
        QCOMPARE(w.form.samples()[k].intensity, expected.samples[k].intensity);
    if (overlap)
        QVERIFY(window_checks::grabWindow(w.form).save(
            outputPath(QStringLiteral("overlap-%1-slits.png").arg(slits))));
}

void ExperimentTest::slitRowKeepsClearOfTheLabels_data()
{
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("separation");
    QTest::newRow("20 slits, 1 um wide, 1 um apart") << 20 << 1 << 1;
    QTest::newRow("20 slits, 100 um wide, 100 um apart") << 20 << 100 << 100;
    QTest::newRow("20 slits, 12 um wide, 50 um apart") << 20 << 12 << 50;
    QTest::newRow("20 slits, 12 um wide, 100 um apart") << 20 << 12 << 100;
    QTest::newRow("20 slits, 100 um wide, 3 um apart") << 20 << 100 << 3;
    QTest::newRow("3 slits, 100 um wide, 100 um apart") << 3 << 100 << 100;
    QTest::newRow("20 slits, 100 um wide, 100 um apart, in presentation") << -20 << 100 << 100;
}

// The row of N slits never touches the labels' text, whichever their
// numbers: on the panel's picture the columns between the labels' right
// end and the first slit are the panel's ground.
void ExperimentTest::slitRowKeepsClearOfTheLabels()
{
    QFETCH(int, slits);
    QFETCH(int, width);
    QFETCH(int, separation);
    Window w(width, separation, 233);
    w.open();
    const bool presenting = slits < 0;
    w.choose(std::abs(slits), 100, w.panel().monochromatic);
    w.panel().close();
    if (presenting) {
        w.form.show();
        w.form.presentation().setOn(true);
    }
    const auto leave = qScopeGuard([&] { w.form.presentation().setOn(false); });
    const QImage panel = w.form.Panel1->grab().toImage();
    const double ratio = panel.devicePixelRatio();
    const int labelsEnd =
        qRound((std::max(w.form.Label1->geometry().right(), w.form.Label2->geometry().right()) + 1) * ratio);
    const QRect row = w.slitRow()->geometry();
    const QRgb ground = panel.pixel(labelsEnd, qRound((row.top() + 2) * ratio));
    // The first column, right of the labels, where a slit is drawn.
    int first = -1;
    for (int x = labelsEnd; x < panel.width() && first < 0; ++x)
        for (int y = qRound((row.top() + 14) * ratio); y < qRound((row.top() + 60) * ratio); ++y)
            if (panel.pixel(x, y) != ground) {
                first = x;
                break;
            }
    QVERIFY2(first >= 0, "no slit drawn");
    // A few pixels of ground between them, not a touch.
    QVERIFY2(
        first - labelsEnd >= 4 * ratio,
        qPrintable(QStringLiteral("the first slit at %1, the labels end at %2").arg(first).arg(labelsEnd)));
    QVERIFY(panel.save(outputPath(QStringLiteral("slit-row-%1.png")
                                      .arg(QString::fromLatin1(QTest::currentDataTag())
                                               .replace(QLatin1Char(' '), QLatin1Char('-'))
                                               .remove(QLatin1Char(','))))));
}

void ExperimentTest::pictures_data()
{
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("centimetres");
    QTest::addColumn<int>("light");
    QTest::addColumn<QString>("file");
    QTest::newRow("one slit") << 1 << 100 << int(model::Light::monochromatic) << "experiment-1-slit.png";
    QTest::newRow("three slits") << 3 << 100 << int(model::Light::monochromatic) << "experiment-3-slits.png";
    QTest::newRow("ten slits") << 10 << 100 << int(model::Light::monochromatic) << "experiment-10-slits.png";
    QTest::newRow("two metres") << 2 << 200 << int(model::Light::monochromatic) << "experiment-2-m.png";
    QTest::newRow("daylight") << 2 << 100 << int(model::Light::daylightD65) << "experiment-white-d65.png";
    QTest::newRow("lamp") << 2 << 100 << int(model::Light::incandescentA) << "experiment-white-a.png";
}

// Pictures to look at: each saved beside the test.
void ExperimentTest::pictures()
{
    QFETCH(int, slits);
    QFETCH(int, centimetres);
    QFETCH(int, light);
    QFETCH(QString, file);
    const bool white = light != int(model::Light::monochromatic);
    Window w(white ? 10 : 12, white ? 100 : 50, 233);
    w.open();
    QRadioButton* const lights[] = {w.panel().monochromatic, w.panel().daylight, w.panel().incandescent};
    w.choose(slits, centimetres, lights[light]);
    const QImage shown = window_checks::grabWindow(w.form);
    QVERIFY(!shown.isNull());
    QVERIFY(shown.save(outputPath(file)));
    if (slits == 1)
        QVERIFY(w.panel().grab().save(outputPath(QStringLiteral("experiment-panel.png"))));
}

ONDAVIX_WIDGET_TEST_MAIN(ExperimentTest)
#include "experiment_test.moc"
