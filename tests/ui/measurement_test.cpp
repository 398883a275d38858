// SPDX-License-Identifier: GPL-3.0-or-later
// A measurement in the window: opened from the chart's menu, laid over the
// chart as dots, fitted and applied to the sliders; every bad file told in
// a message box with the chart and the previous measurement left as they
// were; the marks on a photograph.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <random>

#include "chart/chart.hpp"
#include "model/slit_pattern.hpp"
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QThread>
#include <QTranslator>
#include <atomic>
#include <thread>

#include "support/wait_for.hpp"
#include "ui/chart_tools.hpp"
#include "ui/comparison.hpp"
#include "ui/experiment_panel.hpp"
#include "ui/form1.hpp"
#include "ui/measurement_panel.hpp"
#include "ui/measurement_tools.hpp"
#include "ui/photo_dialog.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

QString outputPath(const QString& name) { return QStringLiteral(ONDAVIX_TEST_OUTPUT_DIR "/") + name; }

// What a sensor moved across the fringes of two slits writes: position
// in mm and a voltage, the model's pattern times 2.5 V over 0.3 V, centred
// 0.6 mm off, with 2 % noise.
constexpr double kTrueA = 18, kTrueD = 70;  // micrometres
QByteArray sensorCsv(unsigned seed = 5)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, 0.02 * 2.5);
    const model::Slits slits{kTrueA * 1e-6, kTrueD * 1e-6, 2};
    QByteArray csv = "x_mm;U (V)\n";
    for (int i = 0; i <= 400; ++i) {
        const double x = -60 + 0.3 * i;
        const double u = (x - 0.6) * 1e-3 / (633e-9 * 1.0);
        const double volts = 2.5 * model::slitPattern(slits, u).value + 0.3 + noise(random);
        // A French spreadsheet's export: decimal commas.
        csv += QByteArray::number(x, 'f', 2).replace('.', ',') + ';' +
               QByteArray::number(volts, 'f', 5).replace('.', ',') + '\n';
    }
    return csv;
}

// However loaded the machine, a fit of a few hundred points ends well
// within this, and the window shows what it is told to well within the other.
constexpr int kFitWaitMilliseconds = 120000;
constexpr int kShowWaitMilliseconds = 20000;

// A main window of its own whose file chooser answers what the test says.
struct Window : window_checks::SetWindow {
    Window()
    {
        form.measurementTools->chooseFile = [this] { return chosen; };
    }
    // "Ajuster" clicked, and the fit waited for.
    [[nodiscard]] bool fit()
    {
        QTest::mouseClick(panel().fitButton, Qt::LeftButton);
        return QTest::qWaitFor([this] { return !tools().fitRunning(); }, kFitWaitMilliseconds);
    }
    MeasurementTools& tools() const { return *form.measurementTools; }
    MeasurementPanel& panel() const { return form.measurementTools->panel(); }
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        return path;
    }
    // The chart menu's entry, a file chosen, the panel open.
    void compare(const QString& path)
    {
        chosen = path;
        form.chartTools->compareMeasurement->trigger();
    }
    QList<chart::KeptCurve> shownCurves() const { return form.Chart1->keptCurves(); }

    QTemporaryDir folder;
    QString chosen;
};

// The setups a fit was given, from the fit's thread.
struct SetupsSeen {
    void add(const pattern::FringeFitSetup& setup)
    {
        const QMutexLocker lock(&mutex);
        setups.push_back(setup);
    }
    std::vector<pattern::FringeFitSetup> all()
    {
        const QMutexLocker lock(&mutex);
        return setups;
    }
    QMutex mutex;
    std::vector<pattern::FringeFitSetup> setups;
};

// A fit held on its thread until the test lets it go or it is cancelled:
// what the window does meanwhile does not hang on the machine's speed.
// When let go it fits some 2,000 of the measurement's points, evenly
// picked (the fit's own work on the same pattern, in little time), or,
// the first time, gives `firstAnswer`.
struct HeldFit {
    pattern::FringeFit operator()(const pattern::Measurement& m, const pattern::FringeFitSetup& setup,
                                  const pattern::FitControl& control)
    {
        const int call = ++started;
        seen.add(setup);
        // Held on the window's thread, it would hold the window: noted, not held.
        const bool windowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        if (windowThread)
            ranOnWindowThread = true;
        control.progress(0.25);
        const auto letGo = [&] { return call == 1 && firstAnswer ? releaseFirst.load() : release.load(); };
        while (!windowThread && !letGo() && !(control.cancel->load() && !ignoreCancel))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pattern::FringeFit fit;
        if (control.cancel->load() && !ignoreCancel) {
            fit.cancelled = true;
        } else if (call == 1 && firstAnswer) {
            fit = *firstAnswer;
        } else {
            pattern::Measurement fewer;
            const std::size_t step = std::max<std::size_t>(1, m.points.size() / 2000);
            for (std::size_t i = 0; i < m.points.size(); i += step)
                fewer.points.push_back(m.points[i]);
            fit = pattern::fitFringes(fewer, setup);
        }
        ++ended;
        return fit;
    }
    std::atomic<bool> release{false};
    std::atomic<bool> releaseFirst{false};  // the first, when it has its own answer
    std::atomic<bool> ignoreCancel{false};
    std::atomic<bool> ranOnWindowThread{false};
    std::atomic<int> started{0}, ended{0};
    std::optional<pattern::FringeFit> firstAnswer;  // set before any fit starts
    SetupsSeen seen;
};

// A sensor's file of a million points (the model's pattern, 2 % noise).
QByteArray millionPointCsv()
{
    std::mt19937 random(9);
    std::normal_distribution<double> noise(0, 0.02 * 2.5);
    const model::Slits slits{kTrueA * 1e-6, kTrueD * 1e-6, 2};
    QByteArray csv = "x_mm,U\n";
    csv.reserve(24 * 1000000);
    for (int i = 0; i < 1000000; ++i) {
        const double x = -60 + 120.0 * i / 999999;
        const double u = (x - 0.6) * 1e-3 / 633e-9;
        csv += QByteArray::number(x, 'f', 6) + ',' +
               QByteArray::number(2.5 * model::slitPattern(slits, u).value + 0.3 + noise(random), 'f', 4) +
               '\n';
    }
    return csv;
}

// Every test that expects no message box says so with this.

}  // namespace

class MeasurementTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sensorFileIsLaidOverFittedAndApplied();
    void badFilesAreToldAndChangeNothing_data();
    void badFilesAreToldAndChangeNothing();
    void freeLengthsThePatternCannotGiveAreRefusedWithWhy_data();
    void freeLengthsThePatternCannotGiveAreRefusedWithWhy();
    void tooFewPointsAreToldInTheReport();
    void aFitOfNoSlitsIsRefusedAndNotApplied();
    void anotherExperimentDropsTheFitNotTheMeasurement();
    void photoMarksAreDrawnTypedAndChecked();
    void staleFitFollowsTheExperimentsControls();
    void heldSeparationFollowsItsSliderUnlessTyped();
    void panelFieldsReachTheFitAndTheReader();
    void windowAnswersWhileAMillionPointFitRuns();
    void aSecondFitReplacesTheFirst();
    void experimentChangedWhileFittingComesStale();
    void closingRemovingOrQuittingStopsARunningFit_data();
    void closingRemovingOrQuittingStopsARunningFit();
    void photoScaleIsTheTypedOneHoweverConfirmed_data();
    void photoScaleIsTheTypedOneHoweverConfirmed();
    void photoReportGivesTheScaleAndTheLine();
    void raisedPanelTakesNoKeysTypedNext();
    void pictures_data();
    void pictures();
};

void MeasurementTest::initTestCase() { QCOMPARE(QLocale().language(), QLocale::French); }

void MeasurementTest::sensorFileIsLaidOverFittedAndApplied()
{
    Window w;
    QCOMPARE(w.form.chartTools->compareMeasurement->text(), QStringLiteral("Comparer avec une &mesure…"));
    QVERIFY(!w.panel().isVisible());
    w.compare(w.write(QStringLiteral("capteur.csv"), sensorCsv()));
    QVERIFY(QTest::qWaitForWindowExposed(&w.panel()));
    QCOMPARE(w.panel().source->text(), QStringLiteral("capteur.csv, 401 points"));

    // Before the fit: the measured points alone, as dots, named in the legend.
    QList<chart::KeptCurve> curves = w.shownCurves();
    QCOMPARE(curves.size(), 1);
    QVERIFY(curves[0].dots);
    QCOMPARE(curves[0].legend, QStringLiteral("Mesure (capteur.csv)"));
    QCOMPARE(curves[0].points.size(), 401);
    QVERIFY(!w.panel().applyButton->isEnabled());

    // Defaults: a and d free, lambda and D held at the window's values.
    QVERIFY(w.panel().aFree->isChecked() && w.panel().dFree->isChecked());
    QVERIFY(!w.panel().lambdaFree->isChecked() && !w.panel().distanceFree->isChecked());
    QCOMPARE(w.panel().lambdaValue->value(), 633.0);
    QCOMPARE(w.panel().distanceValue->value(), 100.0);
    QVERIFY(w.fit());
    const auto& fit = w.tools().comparison().fitted();
    QVERIFY(fit && fit->converged);
    QVERIFY2(std::fabs(fit->a.value - kTrueA) <= 3 * fit->a.uncertainty,
             qPrintable(QString::number(fit->a.value)));
    QVERIFY2(std::fabs(fit->d.value - kTrueD) <= 3 * fit->d.uncertainty,
             qPrintable(QString::number(fit->d.value)));
    QCOMPARE(w.panel().aValue->value(), std::round(fit->a.value * 100) / 100);
    const QString report = w.panel().report->toPlainText();
    // The measurement and its points said once, the report's first line.
    QCOMPARE(report.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Mesure\u202F: capteur.csv, 401 points"));
    QCOMPARE(report.count(QStringLiteral("401 points")), 1);
    QVERIFY2(report.contains(QStringLiteral("a = ")) && report.contains(QStringLiteral("± ")) &&
                 report.contains(QStringLiteral("χ² par degré de liberté")) &&
                 report.contains(QStringLiteral("Corrélation de a et d")) &&
                 report.contains(QStringLiteral("λ = 633 nm (tenue)")),
             qPrintable(report));

    // The fit joins the measurement in the legend and in the readout.
    curves = w.shownCurves();
    QCOMPARE(curves.size(), 2);
    QVERIFY(!curves[1].dots);
    QCOMPARE(curves[1].legend,
             QStringLiteral("Ajustement (a = %1 µm, d = %2 µm)")
                 .arg(QLocale().toString(fit->a.value, 'f', 1), QLocale().toString(fit->d.value, 'f', 1)));
    // The measured points lie on the fit, about its centre, in the model's terms.
    const QPointF peak = *std::max_element(curves[0].points.begin(), curves[0].points.end(),
                                           [](QPointF p, QPointF q) { return p.y() < q.y(); });
    QVERIFY2(std::fabs(peak.x()) < 0.5 && std::fabs(peak.y() - 1) < 0.1,
             qPrintable(QStringLiteral("%1, %2").arg(peak.x()).arg(peak.y())));
    const QPoint onAPoint = w.form.Chart1->pixelOf(curves[0].points[200]).toPoint();
    QTest::mouseMove(w.form.Chart1, onAPoint);
    ONDAVIX_TRY_VERIFY(!w.form.Chart1->readoutLines().isEmpty());
    QVERIFY2(w.form.Chart1->readoutLines().filter(QStringLiteral("Mesure (capteur.csv) · I = ")).size() == 1,
             qPrintable(w.form.Chart1->readoutLines().join(QLatin1Char('|'))));

    // Residuals on request.
    QVERIFY(w.form.Chart1->residuals().points.isEmpty());
    QTest::mouseClick(w.panel().residualsBox, Qt::LeftButton);
    QCOMPARE(w.form.Chart1->residuals().points.size(), 401);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.form.Chart1, &leave);
    QImage shown = window_checks::grabWindow(w.form);
    QVERIFY(shown.save(outputPath(QStringLiteral("measurement-fit.png"))));
    QTest::mouseClick(w.panel().residualsBox, Qt::LeftButton);
    QVERIFY(w.form.Chart1->residuals().points.isEmpty());
    QVERIFY(w.panel().grab().save(outputPath(QStringLiteral("measurement-panel.png"))));

    // "Appliquer": the sliders move to the rounded fit, and the report says
    // from where to where; the held lengths stay.
    QVERIFY(w.panel().applyButton->isEnabled());
    QTest::mouseClick(w.panel().applyButton, Qt::LeftButton);
    QCOMPARE(w.form.abarre->position(), static_cast<int>(std::lround(fit->a.value)));
    QCOMPARE(w.form.dbarre->position(), static_cast<int>(std::lround(fit->d.value)));
    QCOMPARE(w.form.Label1->caption(), QStringLiteral("a: %1 micromètres").arg(std::lround(fit->a.value)));
    QCOMPARE(w.form.setting().widthMicrometres, w.form.abarre->position());
    QVERIFY2(w.panel().report->toPlainText().contains(
                 QStringLiteral("Appliqué aux curseurs\u202F: a = 12 → 18 µm (")),
             qPrintable(w.panel().report->toPlainText()));
    QVERIFY2(w.panel().report->toPlainText().contains(QStringLiteral("\u202F; d = 50 → 70 µm (")),
             qPrintable(w.panel().report->toPlainText()));
    QVERIFY(!w.panel().report->toPlainText().contains(QStringLiteral("λ = 633 →")));
    QVERIFY(w.tools().comparison().fitted()->converged);
    // Applying moved only the fit's own lengths: the fit still holds.
    QVERIFY(!w.tools().fitStale());
    QVERIFY(w.panel().applyButton->isEnabled());
    QCOMPARE(w.shownCurves().size(), 2);

    // Taken away: the chart as before, the panel empty.
    QTest::mouseClick(w.panel().removeButton, Qt::LeftButton);
    QVERIFY(w.shownCurves().isEmpty());
    QCOMPARE(w.panel().source->text(), QStringLiteral("Aucune mesure"));
    QVERIFY(!w.panel().fitButton->isEnabled());
}

void MeasurementTest::badFilesAreToldAndChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // none: no file there
    QTest::addColumn<QString>("said");
    QTest::newRow("empty") << "vide.csv" << QByteArray("") << "aucune mesure";
    QTest::newRow("one column") << "col.csv" << QByteArray("1\n2\n3\n")
                                << "La ligne 1 ne contient qu'un nombre";
    QTest::newRow("text in a number") << "texte.csv" << QByteArray("x,I\n1,2\n2,abc\n3,4\n")
                                      << "La ligne 3 n'est pas faite de deux nombres";
    QTest::newRow("several bad lines") << "lignes.csv" << QByteArray("x;I\n1;2\n2\n3;x\n")
                                       << "Les lignes 3 et 4 ne sont pas faites de deux nombres";
    QTest::newRow("not a number") << "nan.csv" << QByteArray("x,I\n1,2\n2,nan\n") << "NaN ou infini";
    QTest::newRow("infinite") << "inf.csv" << QByteArray("1 2\ninf 3\n")
                              << "La ligne 2 contient un nombre qui n'est pas fini";
    QTest::newRow("header only") << "entete.csv" << QByteArray("x_mm,I\n") << "qu'un en-tête";
    QTest::newRow("every intensity equal")
        << "plat.csv" << QByteArray("x,I\n1,5\n2,5\n3,5\n") << "Toutes les intensités sont égales";
    QTest::newRow("no such file") << "absent.csv" << QByteArray() << "absent.csv";
    QTest::newRow("not a picture") << "photo.png" << QByteArray("not a PNG at all") << "photo.png";
    // Grown past the largest measurement (sparse: nothing is written).
    QTest::newRow("too large") << "enorme.csv" << QByteArray("grow") << "dépasse 64 Mio";
}

void MeasurementTest::badFilesAreToldAndChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    Window w;
    w.compare(w.write(QStringLiteral("bonne.csv"), sensorCsv()));
    QVERIFY(w.fit());
    const QList<chart::KeptCurve> before = w.shownCurves();
    const QString reportBefore = w.panel().report->toPlainText();
    QCOMPARE(before.size(), 2);

    w.chosen = content.isNull() ? w.folder.filePath(name) : w.write(name, content);
    if (content == "grow")
        QVERIFY(QFile::resize(w.chosen, 65 * 1024 * 1024));
    window_checks::MessageBoxSeen seen;
    window_checks::closeNextMessageBox(seen);
    QTest::mouseClick(w.panel().openButton, Qt::LeftButton);
    QCOMPARE(seen.title, QStringLiteral("Comparer avec une mesure"));
    QVERIFY2(seen.text.contains(said) && seen.text.contains(name), qPrintable(seen.text));
    QVERIFY(seen.text.contains(QStringLiteral("n'a pas été chargé")));
    // Nothing changed: the same curves, the same measurement and its fit.
    const QList<chart::KeptCurve> after = w.shownCurves();
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        QCOMPARE(after[i].points, before[i].points);
        QCOMPARE(after[i].legend, before[i].legend);
    }
    QCOMPARE(w.tools().comparison().name(), QStringLiteral("bonne.csv"));
    QCOMPARE(w.panel().report->toPlainText(), reportBefore);
}

void MeasurementTest::freeLengthsThePatternCannotGiveAreRefusedWithWhy_data()
{
    QTest::addColumn<QList<bool>>("free");  // a, d, lambda, D
    QTest::addColumn<int>("slits");
    QTest::addColumn<bool>("white");
    QTest::addColumn<QString>("why");  // empty: fittable
    QTest::newRow("a and d") << QList<bool>{true, true, false, false} << 2 << false << QString();
    QTest::newRow("d and lambda") << QList<bool>{false, true, true, false} << 2 << false << QString();
    QTest::newRow("all four") << QList<bool>{true, true, true, true} << 2 << false
                              << "ne peuvent sortir ensemble";
    QTest::newRow("three") << QList<bool>{true, true, true, false} << 2 << false
                           << "deux longueurs libres au plus";
    QTest::newRow("lambda and D") << QList<bool>{false, false, true, true} << 2 << false << "λ et D";
    QTest::newRow("one slit: a") << QList<bool>{true, true, false, false} << 1 << false << QString();
    QTest::newRow("white: a and d") << QList<bool>{true, true, true, false} << 2 << true << QString();
}

void MeasurementTest::freeLengthsThePatternCannotGiveAreRefusedWithWhy()
{
    QFETCH(QList<bool>, free);
    QFETCH(int, slits);
    QFETCH(bool, white);
    QFETCH(QString, why);
    Window w;
    w.compare(w.write(QStringLiteral("m.csv"), sensorCsv()));
    const model::Experiment experiment{slits, 100,
                                       white ? model::Light::daylightD65 : model::Light::monochromatic};
    w.form.experimentPanel().setExperiment(experiment);
    w.form.experimentChange(nullptr);
    MeasurementPanel& panel = w.panel();
    // One slit has no d to free, white light no lambda: their boxes are off.
    QCOMPARE(panel.dFree->isEnabled(), slits != 1);
    QCOMPARE(panel.lambdaFree->isEnabled(), !white);
    QCheckBox* boxes[] = {panel.aFree, panel.dFree, panel.lambdaFree, panel.distanceFree};
    for (int i = 0; i < 4; ++i)
        boxes[i]->setChecked(free[i]);
    QCOMPARE(panel.why->isVisible(), !why.isEmpty());
    QCOMPARE(panel.fitButton->isEnabled(), why.isEmpty());
    QVERIFY2(panel.why->text().contains(why), qPrintable(panel.why->text()));
    // A free length's box shows the fit's value; a held a is typed in, a
    // held D is the experiment's.
    QCOMPARE(panel.aValue->isReadOnly(), free[0]);
    QVERIFY(panel.distanceValue->isReadOnly());
}

void MeasurementTest::tooFewPointsAreToldInTheReport()
{
    Window w;
    w.compare(w.write(QStringLiteral("court.csv"), "x,I\n-1,0.5\n0,1\n1,0.4\n2,0.1\n"));
    QVERIFY(w.panel().fitButton->isEnabled());
    QVERIFY(w.fit());
    QVERIFY(!w.tools().comparison().fitted()->converged);
    QVERIFY2(w.panel().report->toPlainText().contains(
                 QStringLiteral("Pas d'ajustement\u202F: trop peu de points")),
             qPrintable(w.panel().report->toPlainText()));
    // No fit curve, nothing to apply; the points stay.
    QCOMPARE(w.shownCurves().size(), 1);
    QVERIFY(!w.panel().applyButton->isEnabled());
}

void MeasurementTest::aFitOfNoSlitsIsRefusedAndNotApplied()
{
    // A sensor whose reading falls as the light grows: the fit converges
    // on a scale below zero, which no light gives.
    QByteArray upsideDown = "x_mm;U (V)\n";
    const model::Slits slits{kTrueA * 1e-6, kTrueD * 1e-6, 2};
    for (int i = 0; i <= 400; ++i) {
        const double x = -60 + 0.3 * i;
        const double volts = 2.8 - 2.5 * model::slitPattern(slits, x * 1e-3 / 633e-9).value;
        upsideDown += QByteArray::number(x, 'f', 2).replace('.', ',') + ';' +
                      QByteArray::number(volts, 'f', 5).replace('.', ',') + '\n';
    }
    Window w;
    w.compare(w.write(QStringLiteral("envers.csv"), upsideDown));
    const int abarre = w.form.abarre->position();
    QVERIFY(w.fit());
    QVERIFY(!w.tools().comparison().fitted()->converged);
    QVERIFY(w.tools().comparison().fitted()->refused);
    QVERIFY2(w.panel().report->toPlainText().contains(QStringLiteral(
                 "Pas d'ajustement\u202F: ajustement refusé\u202F: l'échelle trouvée est sous zéro")),
             qPrintable(w.panel().report->toPlainText()));
    // No fit curve, nothing to apply, the sliders as they were.
    QCOMPARE(w.shownCurves().size(), 1);
    QVERIFY(!w.panel().applyButton->isEnabled());
    w.tools().applyFit();
    QCOMPARE(w.form.abarre->position(), abarre);
}

void MeasurementTest::anotherExperimentDropsTheFitNotTheMeasurement()
{
    Window w;
    w.compare(w.write(QStringLiteral("m.csv"), sensorCsv()));
    QVERIFY(w.fit());
    QCOMPARE(w.shownCurves().size(), 2);
    // Three slits: the fit was of two, and is no longer drawn.
    w.form.experimentPanel().setExperiment({3, 100, model::Light::monochromatic});
    w.form.experimentChange(nullptr);
    QCOMPARE(w.shownCurves().size(), 1);
    QCOMPARE(w.tools().comparison().name(), QStringLiteral("m.csv"));
    QVERIFY(!w.panel().applyButton->isEnabled());
    QVERIFY2(
        w.panel().report->toPlainText().startsWith(QStringLiteral(
            "L'ajustement était fait pour 2 fentes\u202F; l'expérience a changé\u202F: ajustez à nouveau.")),
        qPrintable(w.panel().report->toPlainText()));
    // Back to two: the fit holds again.
    w.form.experimentPanel().setExperiment({2, 100, model::Light::monochromatic});
    w.form.experimentChange(nullptr);
    QCOMPARE(w.shownCurves().size(), 2);
    QVERIFY(w.panel().applyButton->isEnabled());
}

void MeasurementTest::photoMarksAreDrawnTypedAndChecked()
{
    // Vertical fringes, 40 pixels apart.
    QImage photo(400, 240, QImage::Format_RGB32);
    for (int x = 0; x < photo.width(); ++x) {
        const int level = static_cast<int>(std::lround(127 + 120 * std::cos(2 * M_PI * x / 40.0)));
        for (int y = 0; y < photo.height(); ++y)
            photo.setPixel(x, y, qRgb(level, level / 4, level / 4));
    }
    Window w;
    PhotoDialog& dialog = w.tools().photoDialog();
    dialog.setPhoto(photo, QStringLiteral("franges.png"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The line starts across the middle; the scale is not marked.
    QCOMPARE(dialog.marks().from.y, 120.0);
    QCOMPARE(dialog.marks().to.y, 120.0);

    // Dragging with the scale chosen marks the scale.
    QTest::mouseClick(dialog.markScale, Qt::LeftButton);
    PhotoView& view = *dialog.view;
    const auto drag = [&](QPointF from, QPointF to) {
        const QPoint a = view.widgetPointOf({from.x(), from.y()}).toPoint();
        const QPoint b = view.widgetPointOf({to.x(), to.y()}).toPoint();
        QTest::mousePress(&view, Qt::LeftButton, {}, a);
        QMouseEvent move(QEvent::MouseMove, b, view.mapToGlobal(b), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, b);
    };
    drag({40, 200}, {360, 200});
    const double perPixel = view.width() > 0 ? photo.width() / view.widgetPointOf({400, 0}).x() : 1;
    const double reach = 1.5 * std::max(1.0, perPixel);  // a widget pixel, in the photograph's
    QVERIFY(std::fabs(dialog.marks().scaleFrom.x - 40) <= reach);
    QVERIFY(std::fabs(dialog.marks().scaleTo.x - 360) <= reach);
    QCOMPARE(dialog.marks().from.x, 40.0);  // the line did not move
    QVERIFY(dialog.grab().save(outputPath(QStringLiteral("photo-dialog.png"))));

    // Two clicks place two ends: the first one waits for the second.
    const auto click = [&](QPointF at) {
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.widgetPointOf({at.x(), at.y()}).toPoint());
    };
    const auto near = [&](pattern::PhotoPoint p, QPointF q) {
        return std::fabs(p.x - q.x()) <= reach && std::fabs(p.y - q.y()) <= reach;
    };
    const pattern::ProfileRequest beforeClicks = dialog.marks();
    click({60, 30});
    QVERIFY(view.pendingEnd() && near(*view.pendingEnd(), {60, 30}));
    QCOMPARE(dialog.marks().scaleFrom.x, beforeClicks.scaleFrom.x);
    QCOMPARE(dialog.marks().scaleTo.x, beforeClicks.scaleTo.x);
    click({300, 50});
    QVERIFY(!view.pendingEnd());
    QVERIFY(near(dialog.marks().scaleFrom, {60, 30}) && near(dialog.marks().scaleTo, {300, 50}));
    QCOMPARE(dialog.marks().from.x, 40.0);  // the line did not move
    // And the line's, with the line chosen.
    QTest::mouseClick(dialog.markLine, Qt::LeftButton);
    click({30, 100});
    click({370, 140});
    QVERIFY(near(dialog.marks().from, {30, 100}) && near(dialog.marks().to, {370, 140}));
    QVERIFY(near(dialog.marks().scaleFrom, {60, 30}));

    // Typed in: the scale's two points on one another, then the profile refused, the dialog still open.
    pattern::ProfileRequest marks = dialog.marks();
    marks.scaleTo = marks.scaleFrom;
    dialog.setMarks(marks);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QVERIFY2(dialog.problem().contains(QStringLiteral("Les deux points de l'échelle sont confondus")),
             qPrintable(dialog.problem()));
    // A line out of the photograph is refused too.
    marks.scaleTo = {360, 200};
    marks.to = {420, 120};
    dialog.setMarks(marks);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.problem().contains(QStringLiteral("sort de la photographie")));

    // Good marks: 320 pixels of scale are 16 mm, so the fringes are 2 mm apart.
    marks.scaleFrom = {40, 200};
    marks.from = {40, 120};
    marks.to = {380, 120};
    marks.scaleMillimetres = 16;
    dialog.setMarks(marks);
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.profile());
    const auto& points = dialog.profile()->points;
    QCOMPARE(points.size(), std::size_t(341));
    QCOMPARE(points[40].xMillimetres, 2.0);
    // Maxima where the cosine peaks: x = 40, 80 … pixels, that is every 2 mm from the start.
    QVERIFY(points[40].intensity > points[20].intensity && points[40].intensity > points[60].intensity);
}

void MeasurementTest::staleFitFollowsTheExperimentsControls()
{
    SetupsSeen seen;
    Window w;
    w.tools().fitter = [&seen](const pattern::Measurement& m, const pattern::FringeFitSetup& setup,
                               const pattern::FitControl& control) {
        seen.add(setup);
        return pattern::fitFringes(m, setup, control);
    };
    w.compare(w.write(QStringLiteral("capteur.csv"), sensorCsv()));
    QVERIFY(w.fit());
    QVERIFY(w.tools().comparison().fitted()->converged);
    QCOMPARE(w.shownCurves().size(), 2);
    QCOMPARE(seen.all().back().distance.value, 100.0);

    // D to 2 m by the Experiment panel's own slider, ten steps of 10 cm.
    w.form.chartTools->showExperiment->trigger();
    ExperimentPanel& experiment = w.form.experimentPanel();
    QVERIFY(QTest::qWaitForWindowExposed(&experiment));
    experiment.distanceBar->setFocus();
    for (int step = 0; step < 10; ++step)
        QTest::keyClick(experiment.distanceBar, Qt::Key_PageUp);
    QCOMPARE(w.form.experiment().distanceCentimetres, 200);
    // The fit was for 1 m: no longer drawn, not applied, and the report says why.
    QVERIFY(w.tools().fitStale());
    QCOMPARE(w.shownCurves().size(), 1);
    QVERIFY(w.form.Chart1->residuals().points.isEmpty());
    QVERIFY(!w.panel().applyButton->isEnabled());
    QVERIFY2(w.panel().report->toPlainText().startsWith(
                 QStringLiteral("L'ajustement était fait pour D = 1,00 m\u202F; l'expérience a changé\u202F: "
                                "ajustez à nouveau.")),
             qPrintable(w.panel().report->toPlainText()));
    QCOMPARE(w.panel().distanceValue->value(), 200.0);
    QTest::mouseClick(w.panel().applyButton, Qt::LeftButton);
    QCOMPARE(w.form.abarre->position(), 12);
    QCOMPARE(w.form.dbarre->position(), 50);

    // Fitted again: at 2 m. The pattern depends on a / (lambda D) and
    // d / (lambda D) only, so with D doubled a and d come out doubled.
    QVERIFY(w.fit());
    const pattern::FringeFitSetup given = seen.all().back();
    QCOMPARE(given.distance.value, 200.0);
    QVERIFY(!given.distance.free);
    QCOMPARE(given.lambda.value, 633.0);
    const pattern::FringeFit fit = *w.tools().comparison().fitted();
    QVERIFY(fit.converged && !w.tools().fitStale());
    QVERIFY2(std::fabs(fit.a.value - 2 * kTrueA) < 0.05 * 2 * kTrueA,
             qPrintable(QString::number(fit.a.value)));
    QVERIFY2(std::fabs(fit.d.value - 2 * kTrueD) < 0.02 * 2 * kTrueD,
             qPrintable(QString::number(fit.d.value)));
    QVERIFY2(w.panel().report->toPlainText().contains(QStringLiteral("D = 200 cm (tenue)")),
             qPrintable(w.panel().report->toPlainText()));
    QCOMPARE(w.shownCurves().size(), 2);

    // Applied: D stays 2 m; a moves, d stops at its slider's end (100 µm),
    // and the report says both, from and to.
    QTest::mouseClick(w.panel().applyButton, Qt::LeftButton);
    QCOMPARE(w.form.experiment().distanceCentimetres, 200);
    QCOMPARE(experiment.distanceBar->position(), 200);
    QCOMPARE(w.form.abarre->position(), static_cast<int>(std::lround(fit.a.value)));
    QCOMPARE(w.form.dbarre->position(), 100);
    const QString report = w.panel().report->toPlainText();
    QVERIFY2(
        report.contains(
            QStringLiteral("Appliqué aux curseurs\u202F: a = 12 → %1 µm (").arg(std::lround(fit.a.value))),
        qPrintable(report));
    QVERIFY2(
        report.contains(QStringLiteral("d = 50 → 100 µm (%1 ajusté, ramené au bout du curseur, 0 à 100 µm)")
                            .arg(QLocale().toString(fit.d.value, 'f', 2))),
        qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("D = 200 →")) && !report.contains(QStringLiteral("λ = 633 →")),
             qPrintable(report));
    QVERIFY(!w.tools().fitStale());

    // Lambda one step on by its slider's key: the fit held 633 nm.
    w.form.lambbarre->setFocus();
    QTest::keyClick(w.form.lambbarre, Qt::Key_Right);
    QCOMPARE(w.form.setting().wavelengthNanometres, 634);
    QVERIFY(w.tools().fitStale());
    QCOMPARE(w.shownCurves().size(), 1);
    QCOMPARE(w.shownCurves()[0].legend, QStringLiteral("Mesure (capteur.csv)"));
    QVERIFY2(w.panel().report->toPlainText().startsWith(
                 QStringLiteral("L'ajustement était fait pour λ = 633 nm\u202F;")),
             qPrintable(w.panel().report->toPlainText()));
    QVERIFY(!w.panel().applyButton->isEnabled());
}

void MeasurementTest::heldSeparationFollowsItsSliderUnlessTyped()
{
    SetupsSeen seen;
    Window w;
    w.tools().fitter = [&seen](const pattern::Measurement& m, const pattern::FringeFitSetup& setup,
                               const pattern::FitControl& control) {
        seen.add(setup);
        return pattern::fitFringes(m, setup, control);
    };
    w.compare(w.write(QStringLiteral("capteur.csv"), sensorCsv()));
    MeasurementPanel& panel = w.panel();
    // d held: its box shows its slider, and follows it.
    QTest::mouseClick(panel.dFree, Qt::LeftButton);
    QVERIFY(!panel.dFree->isChecked());
    QCOMPARE(panel.dValue->value(), 50.0);
    w.form.dbarre->setFocus();
    for (int step = 0; step < 20; ++step)
        QTest::keyClick(w.form.dbarre, Qt::Key_Right);
    QCOMPARE(w.form.dbarre->position(), 70);
    QCOMPARE(panel.dValue->value(), 70.0);
    QVERIFY(!panel.dFollow->isVisible());
    QVERIFY(w.fit());
    QCOMPARE(seen.all().back().d.value, 70.0);
    QVERIFY(!seen.all().back().d.free);
    QVERIFY(!w.tools().fitStale());

    // A value typed in holds instead: the slider no longer moves it, and
    // the fit made for 70 µm is stale.
    panel.dValue->setFocus();
    panel.dValue->selectAll();
    QTest::keyClicks(panel.dValue, QStringLiteral("72,5"));
    QTest::keyClick(panel.dValue, Qt::Key_Return);
    QCOMPARE(panel.dValue->value(), 72.5);
    QVERIFY(panel.dFollow->isVisible());
    QVERIFY(w.tools().fitStale());
    QVERIFY2(panel.report->toPlainText().startsWith(
                 QStringLiteral("L'ajustement était fait pour d = 70 µm\u202F;")),
             qPrintable(panel.report->toPlainText()));
    QTest::keyClick(w.form.dbarre, Qt::Key_Left);
    QCOMPARE(w.form.dbarre->position(), 69);
    QCOMPARE(panel.dValue->value(), 72.5);
    QVERIFY(w.fit());
    QCOMPARE(seen.all().back().d.value, 72.5);
    QVERIFY(!w.tools().fitStale());
    // Applied: a moves, the held d stays where its slider is.
    QTest::mouseClick(panel.applyButton, Qt::LeftButton);
    QCOMPARE(w.form.dbarre->position(), 69);
    QVERIFY2(!panel.report->toPlainText().contains(QStringLiteral("d = 69 →")),
             qPrintable(panel.report->toPlainText()));
    QVERIFY(!w.tools().fitStale());
    // The slider's again.
    QTest::mouseClick(panel.dFollow, Qt::LeftButton);
    QCOMPARE(panel.dValue->value(), 69.0);
    QVERIFY(!panel.dFollow->isVisible());
    QVERIFY(w.tools().fitStale());
}

void MeasurementTest::panelFieldsReachTheFitAndTheReader()
{
    SetupsSeen seen;
    std::vector<pattern::ReadOptions> asked;
    Window w;
    w.tools().fitter = [&seen](const pattern::Measurement& m, const pattern::FringeFitSetup& setup,
                               const pattern::FitControl& control) {
        seen.add(setup);
        return pattern::fitFringes(m, setup, control);
    };
    // A reader that takes any columns: the sensor's points, each with a
    // sigma of 0.05 V, whatever the file holds.
    const pattern::MeasurementRead sensor = pattern::readMeasurement(sensorCsv().toStdString());
    QVERIFY(sensor.measurement);
    w.tools().readText = [&](std::string_view text, const pattern::ReadOptions& columns) {
        asked.push_back(columns);
        pattern::MeasurementRead read = sensor;
        for (pattern::MeasuredPoint& p : read.measurement->points)
            p.sigma = 0.05;
        read.measurement->hasSigma = columns.sigmaColumn != 0;
        // As many columns as the file's first line has fields (these files' fields are apart by ';').
        const std::string_view first = text.substr(0, text.find('\n'));
        read.measurement->columns = pattern::MeasurementColumns{};
        read.measurement->columns->count =
            static_cast<std::size_t>(std::count(first.begin(), first.end(), ';')) + 1;
        return read;
    };
    MeasurementPanel& panel = w.panel();
    // Two columns: no choice of columns.
    w.compare(w.write(QStringLiteral("deux.csv"), "x;U\n1;2\n2;3\n"));
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(!panel.columnsBox->isVisible());
    // Four: the choice, each column up to the fourth, 0 for the header's.
    w.chosen = w.write(QStringLiteral("quatre.csv"), "x;U;sigma;t\n1;2;0,1;0\n2;3;0,1;1\n");
    QTest::mouseClick(panel.openButton, Qt::LeftButton);
    QVERIFY(panel.columnsBox->isVisible());
    QCOMPARE(panel.sigmaColumn->maximum(), 4);
    QCOMPARE(asked.size(), std::size_t{2});
    QCOMPARE(asked.back().sigmaColumn, std::size_t{0});
    // Without sigmas the file's own uncertainties cannot weigh the points.
    auto* weightings = qobject_cast<QStandardItemModel*>(panel.weighting->model());
    QVERIFY(weightings && !weightings->item(2)->isEnabled());

    // Columns chosen: the file read again with them.
    panel.sigmaColumn->setFocus();
    panel.sigmaColumn->selectAll();
    QTest::keyClicks(panel.sigmaColumn, QStringLiteral("3"));
    QTest::keyClick(panel.sigmaColumn, Qt::Key_Return);
    QCOMPARE(asked.size(), std::size_t{3});
    QCOMPARE(asked.back().sigmaColumn, std::size_t{3});
    QCOMPARE(asked.back().positionColumn, std::size_t{0});
    QVERIFY(w.tools().comparison().measurement().hasSigma);
    QVERIFY(weightings->item(2)->isEnabled());

    // The centre and the weighting reach the fit's setup.
    QTest::keyClicks(panel.centreValue, QStringLiteral("0,5"));
    panel.weighting->setFocus();
    QTest::keyClick(panel.weighting, Qt::Key_End);  // the file's uncertainties
    QCOMPARE(panel.weighting->currentIndex(), 2);
    QVERIFY(w.fit());
    pattern::FringeFitSetup setup = seen.all().back();
    QVERIFY(setup.centreStart.has_value());
    QCOMPARE(*setup.centreStart, 0.5);
    QVERIFY(setup.weighting == pattern::Weighting::givenSigma);
    // Emptied: the fit finds the centre. Not a number: no fit, and why.
    panel.centreValue->clear();
    panel.weighting->setCurrentIndex(1);
    QVERIFY(w.fit());
    setup = seen.all().back();
    QVERIFY(!setup.centreStart.has_value());
    QVERIFY(setup.weighting == pattern::Weighting::poisson);
    QTest::keyClicks(panel.centreValue, QStringLiteral("-"));
    QVERIFY(!panel.fitButton->isEnabled());
    QVERIFY2(panel.why->text().contains(QStringLiteral("Le centre est un nombre de millimètres")),
             qPrintable(panel.why->text()));
}

void MeasurementTest::windowAnswersWhileAMillionPointFitRuns()
{
    HeldFit held;
    Window w;
    w.tools().fitter = std::ref(held);
    w.compare(w.write(QStringLiteral("million.csv"), millionPointCsv()));
    QCOMPARE(w.tools().comparison().measurement().points.size(), std::size_t{1000000});
    // A first fit, let go at once: the one to keep.
    held.release = true;
    QVERIFY(w.fit());
    QVERIFY(w.tools().comparison().fitted()->converged);
    const QString reportBefore = w.panel().report->toPlainText();
    const QList<chart::KeptCurve> curvesBefore = w.shownCurves();
    QCOMPARE(curvesBefore.size(), 2);

    // The second is held on its thread.
    held.release = false;
    QTest::mouseClick(w.panel().fitButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return held.started == 2; }, kFitWaitMilliseconds));
    QVERIFY(!held.ranOnWindowThread);
    QVERIFY(w.tools().fitRunning());
    // A real click on "Calculer" runs its handler meanwhile.
    bool calculated = false, fitRanThen = false;
    QObject::connect(w.form.comcalc, &QPushButton::clicked, &w.form, [&] {
        calculated = true;
        fitRanThen = held.ended == 1 && w.tools().fitRunning();
    });
    QTest::mouseClick(w.form.comcalc, Qt::LeftButton);
    QVERIFY(calculated);
    QVERIFY(fitRanThen);
    // After 0.2 s: the bar, at the fit's word (a quarter), and "Annuler".
    QVERIFY(QTest::qWaitFor([&] { return w.panel().fitProgress->isVisible(); }, kShowWaitMilliseconds));
    QVERIFY(w.panel().cancelFitButton->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return w.panel().fitProgress->value() == 250; }, kShowWaitMilliseconds));
    QCOMPARE(w.panel().fitProgress->accessibleName(), QStringLiteral("Avancement de l'ajustement"));
    QCOMPARE(w.panel().cancelFitButton->accessibleName(), QStringLiteral("Annuler l'ajustement"));
    QVERIFY(w.panel().grab().save(outputPath(QStringLiteral("measurement-panel-fitting.png"))));

    // Cancelled: the fit before, its report and its curves, exactly as they were.
    QTest::mouseClick(w.panel().cancelFitButton, Qt::LeftButton);
    QVERIFY(!w.tools().fitRunning());
    QVERIFY(!w.panel().fitProgress->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return held.ended == 2; }, kFitWaitMilliseconds));
    QTest::qWait(50);  // whatever the cancelled fit says, it says by now
    QCOMPARE(w.panel().report->toPlainText(), reportBefore);
    const QList<chart::KeptCurve> curvesAfter = w.shownCurves();
    QCOMPARE(curvesAfter.size(), curvesBefore.size());
    for (qsizetype i = 0; i < curvesAfter.size(); ++i) {
        QCOMPARE(curvesAfter[i].legend, curvesBefore[i].legend);
        QCOMPARE(curvesAfter[i].points, curvesBefore[i].points);
    }
    QVERIFY(w.panel().applyButton->isEnabled());
}

void MeasurementTest::aSecondFitReplacesTheFirst()
{
    HeldFit held;
    // The first finds a = 99 µm however it is stopped, as a fit that ends
    // just as it is replaced: never to be shown.
    pattern::FringeFit stray;
    stray.converged = true;
    stray.a = {99, 1, true};
    stray.d = {99, 1, true};
    stray.scale = {1, 0, true};
    held.firstAnswer = stray;
    held.ignoreCancel = true;
    Window w;
    w.tools().fitter = std::ref(held);
    w.compare(w.write(QStringLiteral("capteur.csv"), sensorCsv()));
    QTest::mouseClick(w.panel().fitButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return held.started == 1; }, kFitWaitMilliseconds));
    QTest::mouseClick(w.panel().fitButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return held.started == 2; }, kFitWaitMilliseconds));
    // The second fits and ends; then the first gives its stray answer, last.
    held.release = true;
    QVERIFY(
        QTest::qWaitFor([&] { return !w.tools().fitRunning() && held.ended == 1; }, kFitWaitMilliseconds));
    QVERIFY(w.tools().comparison().fitted());
    held.releaseFirst = true;
    QVERIFY(QTest::qWaitFor([&] { return held.ended == 2; }, kFitWaitMilliseconds));
    QTest::qWait(50);
    const auto& fit = w.tools().comparison().fitted();
    QVERIFY(fit && fit->converged);
    QVERIFY2(std::fabs(fit->a.value - kTrueA) < 3, qPrintable(QString::number(fit->a.value)));
    QVERIFY(!w.panel().report->toPlainText().contains(QStringLiteral("99")));
}

void MeasurementTest::experimentChangedWhileFittingComesStale()
{
    HeldFit held;
    Window w;
    w.tools().fitter = std::ref(held);
    w.compare(w.write(QStringLiteral("capteur.csv"), sensorCsv()));
    QTest::mouseClick(w.panel().fitButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return held.started == 1; }, kFitWaitMilliseconds));
    // The wavelength one step on while the fit of 633 nm runs: the window answers ...
    w.form.lambbarre->setFocus();
    QTest::keyClick(w.form.lambbarre, Qt::Key_Right);
    QCOMPARE(w.form.setting().wavelengthNanometres, 634);
    QVERIFY(w.tools().fitRunning());
    // ... and the fit, once it ends, is of 633 nm: stale, not drawn, not applied.
    held.release = true;
    QVERIFY(QTest::qWaitFor([&] { return !w.tools().fitRunning(); }, kFitWaitMilliseconds));
    QVERIFY(w.tools().comparison().fitted() && w.tools().comparison().fitted()->converged);
    QCOMPARE(w.tools().comparison().fitMadeFor().lambda.value, 633.0);
    QVERIFY(w.tools().fitStale());
    QCOMPARE(w.shownCurves().size(), 1);
    QVERIFY(!w.panel().applyButton->isEnabled());
    QVERIFY2(w.panel().report->toPlainText().startsWith(
                 QStringLiteral("L'ajustement était fait pour λ = 633 nm\u202F;")),
             qPrintable(w.panel().report->toPlainText()));
}

void MeasurementTest::closingRemovingOrQuittingStopsARunningFit_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("panel closed") << "close";
    QTest::newRow("measurement removed") << "remove";
    QTest::newRow("another measurement") << "another";
    QTest::newRow("window destroyed") << "quit";
}

void MeasurementTest::closingRemovingOrQuittingStopsARunningFit()
{
    QFETCH(QString, how);
    HeldFit held;
    {
        Window w;
        w.tools().fitter = std::ref(held);
        const QString path = w.write(QStringLiteral("capteur.csv"), sensorCsv());
        w.compare(path);
        QTest::mouseClick(w.panel().fitButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return held.started == 1; }, kFitWaitMilliseconds));
        QVERIFY(w.tools().fitRunning());
        if (how == QLatin1String("close"))
            QTest::mouseClick(w.panel().closeButton, Qt::LeftButton);
        else if (how == QLatin1String("remove"))
            QTest::mouseClick(w.panel().removeButton, Qt::LeftButton);
        else if (how == QLatin1String("another"))
            QTest::mouseClick(w.panel().openButton, Qt::LeftButton);
        if (how != QLatin1String("quit")) {
            QVERIFY(!w.tools().fitRunning());
            QVERIFY(!w.panel().fitProgress->isVisible());
            QVERIFY(QTest::qWaitFor([&] { return held.ended == 1; }, kFitWaitMilliseconds));
            QTest::qWait(50);
            QVERIFY(!w.tools().comparison().fitted());
        }
    }
    // The window gone, its fit has ended, not left running on freed memory.
    QCOMPARE(held.ended.load(), 1);
}

namespace {
// Vertical fringes, 40 pixels apart, on 400 x 240 pixels.
QImage fringesPhoto()
{
    QImage photo(400, 240, QImage::Format_RGB32);
    for (int x = 0; x < photo.width(); ++x) {
        const int level = static_cast<int>(std::lround(127 + 120 * std::cos(2 * M_PI * x / 40.0)));
        for (int y = 0; y < photo.height(); ++y)
            photo.setPixel(x, y, qRgb(level, level / 4, level / 4));
    }
    return photo;
}
}  // namespace

void MeasurementTest::photoScaleIsTheTypedOneHoweverConfirmed_data()
{
    QTest::addColumn<QString>("confirm");
    QTest::newRow("Alt+P") << "letter";
    QTest::newRow("Enter in the distance") << "enter";
    QTest::newRow("Enter in the band") << "enter elsewhere";
    QTest::newRow("the button clicked") << "click";
}

void MeasurementTest::photoScaleIsTheTypedOneHoweverConfirmed()
{
    QFETCH(QString, confirm);
    Window w;
    PhotoDialog& dialog = w.tools().photoDialog();
    dialog.setPhoto(fringesPhoto(), QStringLiteral("franges.png"));
    // A line of 340 pixels; the scale's two points 320 pixels apart, said 10 mm.
    pattern::ProfileRequest marks = dialog.marks();
    marks.from = {40, 120};
    marks.to = {380, 120};
    marks.scaleFrom = {40, 200};
    marks.scaleTo = {360, 200};
    marks.scaleMillimetres = 10;
    dialog.setMarks(marks);
    // The main window's own activation first, then the dialog's: the keys go to the dialog.
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }, 10000));

    // 16 typed over the 10, not confirmed in the box.
    QDoubleSpinBox* distance = dialog.scaleDistanceBox();
    distance->setFocus();
    distance->selectAll();
    QTest::keyClicks(distance, QStringLiteral("16"));
    QCOMPARE(dialog.marks().scaleMillimetres, 10.0);
    QPushButton* read = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    if (confirm == QLatin1String("letter")) {
        // As a keyboard sends it: to the focused box, still being typed in.
        QTest::keyClick(distance, Qt::Key_P, Qt::AltModifier);
    } else if (confirm == QLatin1String("enter")) {
        QTest::keyClick(distance, Qt::Key_Return);
    } else if (confirm == QLatin1String("enter elsewhere")) {
        auto* band = dialog.findChild<QDoubleSpinBox*>(QString(), Qt::FindChildrenRecursively);
        const QList<QDoubleSpinBox*> boxes = dialog.findChildren<QDoubleSpinBox*>();
        for (QDoubleSpinBox* box : boxes)
            if (box->accessibleName() == QStringLiteral("Largeur de la bande (pixels)"))
                band = box;
        band->setFocus();
        QTest::keyClick(band, Qt::Key_Return);
    } else {
        QTest::mouseClick(read, Qt::LeftButton);
    }
    // A button's letter clicks it as a click shows, a moment later.
    QVERIFY2(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000), qPrintable(dialog.problem()));
    QVERIFY(dialog.profile());
    // 341 points a pixel apart along 340 pixels at 16 mm / 320 pixels:
    // 0.05 mm apart, 17 mm from end to end (10 mm would give 10.625).
    const auto& points = dialog.profile()->points;
    QCOMPARE(points.size(), std::size_t{341});
    QVERIFY2(std::fabs(points.back().xMillimetres - points.front().xMillimetres - 17.0) < 1e-9,
             qPrintable(QString::number(points.back().xMillimetres)));
    QCOMPARE(dialog.profileMarks().scaleMillimetres, 16.0);
    // Done: nothing of the photograph is kept.
    QVERIFY(!dialog.holdsPhoto());
}

void MeasurementTest::photoReportGivesTheScaleAndTheLine()
{
    Window w;
    const QString path = w.folder.filePath(QStringLiteral("franges.png"));
    QVERIFY(fringesPhoto().save(path));
    // The marks as a user would give them in the dialog, shown for real.
    w.tools().askProfile = [&w](const QImage& photo, const QString& name) -> std::optional<PhotoProfile> {
        PhotoDialog& dialog = w.tools().photoDialog();
        dialog.setPhoto(photo, name);
        pattern::ProfileRequest marks = dialog.marks();
        marks.from = {40, 120};
        marks.to = {380, 120};
        marks.scaleFrom = {40, 200};
        marks.scaleTo = {360, 200};
        marks.scaleMillimetres = 16;
        dialog.setMarks(marks);
        dialog.accept();
        return PhotoProfile{*dialog.profile(), dialog.profileMarks()};
    };
    w.compare(path);
    QVERIFY(w.tools().comparison().holdsMeasurement());
    // 16 mm over 320 pixels: 0.05 mm a pixel; the line 340 pixels, 17 mm.
    const QString scale = QStringLiteral("Échelle de la photographie\u202F: 0,05 mm par pixel (16,00 mm sur "
                                         "320,0 pixels)\u202F; ligne de 340,0 "
                                         "pixels, soit 17,00 mm.");
    QVERIFY2(w.panel().report->toPlainText().contains(scale), qPrintable(w.panel().report->toPlainText()));
    QVERIFY(w.fit());
    QVERIFY2(w.panel().report->toPlainText().contains(scale), qPrintable(w.panel().report->toPlainText()));
}

// Ctrl+Shift+O on a panel already open raises it; the letters typed next
// trigger none of its entries: they go to the control that has the focus.
void MeasurementTest::raisedPanelTakesNoKeysTypedNext()
{
    Window w;
    w.form.show();
    w.compare(w.write(QStringLiteral("capteur.csv"), sensorCsv()));
    QVERIFY(QTest::qWaitForWindowExposed(&w.panel()));
    // Opened, the panel has the keyboard.
    ONDAVIX_TRY_VERIFY(QApplication::activeWindow() == &w.panel());
    w.form.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.form; }, 5000))
        QSKIP("this platform does not activate windows, so shortcuts cannot reach them");
    w.form.abarre->setFocus();
    const int width = w.form.abarre->position();
    const bool aFree = w.panel().aFree->isChecked(), dFree = w.panel().dFree->isChecked();
    QSignalSpy raised(w.form.chartTools->compareMeasurement, &QAction::triggered);
    QTest::keyClick(&w.form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(raised.count(), 1);
    QVERIFY(w.panel().isVisible());
    // Given the time an activation takes, the main window is still the active one.
    QTest::qWait(300);
    QCOMPARE(QApplication::activeWindow(), &w.form);
    // The panel's letters, with Alt and without, reach none of its entries;
    // the slider that has the focus takes its own keys.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_F, Qt::Key_T}) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCoreApplication::processEvents();
    QCOMPARE(w.panel().aFree->isChecked(), aFree);
    QCOMPARE(w.panel().dFree->isChecked(), dFree);
    QVERIFY(w.panel().isVisible());                      // not closed by its "Fermer"
    QVERIFY(w.tools().comparison().holdsMeasurement());  // not withdrawn
    QCOMPARE(QApplication::focusWidget(), w.form.abarre);
    QCOMPARE(w.form.abarre->position(), width + 1);
    w.panel().close();
}

void MeasurementTest::pictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << "fr";
    QTest::newRow("English") << "en";
}

// The panel and the photograph's dialog as they look, in both languages,
// saved for a person to look at.
void MeasurementTest::pictures()
{
    QFETCH(QString, language);
    QTranslator english;
    if (language == QLatin1String("en")) {
        QVERIFY(english.load(QStringLiteral("ondavix_en"), QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&english);
    }
    HeldFit held;
    {
        Window w;
        w.tools().fitter = std::ref(held);
        w.tools().readText = [](std::string_view text, const pattern::ReadOptions&) {
            pattern::MeasurementRead read = pattern::readMeasurement(sensorCsv().toStdString());
            read.measurement->hasSigma = text.size() > 0;
            return read;
        };
        w.compare(w.write(QStringLiteral("capteur.csv"), "x;U;sigma\n1;2;0,1\n"));
        QVERIFY(QTest::qWaitForWindowExposed(&w.panel()));
        held.release = true;
        QVERIFY(w.fit());
        QVERIFY(w.panel().grab().save(outputPath(QStringLiteral("measurement-panel-%1.png").arg(language))));
        held.release = false;
        QTest::mouseClick(w.panel().fitButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return w.panel().fitProgress->isVisible(); }, kShowWaitMilliseconds));
        QVERIFY(
            QTest::qWaitFor([&] { return w.panel().fitProgress->value() == 250; }, kShowWaitMilliseconds));
        QVERIFY(w.panel().grab().save(
            outputPath(QStringLiteral("measurement-panel-fitting-%1.png").arg(language))));
        w.tools().cancelFit();

        PhotoDialog& dialog = w.tools().photoDialog();
        dialog.setPhoto(fringesPhoto(), QStringLiteral("franges.png"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.markScale, Qt::LeftButton);
        const QPoint first = dialog.view->widgetPointOf({40, 200}).toPoint();
        QTest::mouseClick(dialog.view, Qt::LeftButton, {}, first);
        const QPoint pointer = dialog.view->widgetPointOf({300, 210}).toPoint();
        QMouseEvent move(QEvent::MouseMove, pointer, dialog.view->mapToGlobal(pointer), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dialog.view, &move);
        QVERIFY(dialog.grab().save(outputPath(QStringLiteral("photo-dialog-%1.png").arg(language))));
        dialog.reject();
    }
    QCoreApplication::removeTranslator(&english);
}

ONDAVIX_WIDGET_TEST_MAIN(MeasurementTest)
#include "measurement_test.moc"
