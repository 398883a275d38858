// SPDX-License-Identifier: GPL-3.0-or-later
// "Photons un par un" in the window: off at start-up, turned on from the
// chart's menu by its keys, its panel driven by clicks and keys, the same
// photons as the pattern tool's for the same seed, the timer's rate, a
// zoom, and the window as it was once the mode is off again; pictures of
// the detector as the hits add up.
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "model/photon_histogram.hpp"
#include "platform/announcer.hpp"
#include "support/wait_for.hpp"
#include "ui/chart_tools.hpp"
#include "ui/experiment_panel.hpp"
#include "ui/photon_detector.hpp"
#include "ui/photon_panel.hpp"
#include "ui/presentation.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

QString outputPath(const QString& name) { return QStringLiteral(ONDAVIX_TEST_OUTPUT_DIR "/") + name; }

struct Window : window_checks::SetWindow {
    using SetWindow::SetWindow;
    // On by the menu entry's keys, as a user turns it on; then paused.
    void turnOn()
    {
        form.activateWindow();
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(form.chartTools->photonMode->isChecked());
        QVERIFY(QTest::qWaitForWindowExposed(panel()));
        QTest::mouseClick(panel()->pause, Qt::LeftButton);
        QVERIFY(!form.photons()->running());
    }
    PhotonPanel* panel() const { return form.photonPanel(); }
    PhotonDetector& photons() const { return *form.photons(); }
    // Lit pixels of the detector's picture.
    int litPixels() const
    {
        const QImage& hits = photons().hits();
        int lit = 0;
        for (int y = 0; y < hits.height(); ++y)
            for (int x = 0; x < hits.width(); ++x)
                lit += (hits.pixel(x, y) & 0xFFFFFF) != 0;
        return lit;
    }
};

}  // namespace

class PhotonTest : public QObject {
    Q_OBJECT
private slots:
    void offAtStartUp();
    void panelButtonsByClicks();
    void theCountIsToldWhenAskedAndWhileRunningIfChosen();
    void theToolsPhotonsForTheSameSeed();
    void theTimerBringsPhotonsAtTheRate();
    void aZoomGetsHitsOnlyWithinIt();
    void offAgainTheStripIsThePatterns();
    void experimentPanelsBoxIsTheSameSwitch();
    void whiteLightsCentralFringeBuildsUpWhite_data();
    void whiteLightsCentralFringeBuildsUpWhite();
    void pictures_data();
    void pictures();
};

void PhotonTest::offAtStartUp()
{
    QVERIFY(!Form1->chartTools->photonMode->isChecked());
    QVERIFY(Form1->photons() == nullptr);
    QCOMPARE(Form1->chartTools->photonMode->text(), QStringLiteral("P&hotons un par un"));
}

void PhotonTest::panelButtonsByClicks()
{
    Window w;
    w.turnOn();
    QCOMPARE(w.photons().count(), 0u);
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(w.panel()->onePhoton, Qt::LeftButton);
    QCOMPARE(w.photons().count(), 10u);
    QVERIFY(w.panel()->count->text().contains(QStringLiteral("10")));
    QVERIFY(w.litPixels() >= 1);
    QVERIFY(w.litPixels() <= 10);
    // The keys of a focused button do what a click does.
    w.panel()->onePhoton->setFocus();
    QTest::keyClick(w.panel()->onePhoton, Qt::Key_Space);
    QCOMPARE(w.photons().count(), 11u);
    QTest::mouseClick(w.panel()->clear, Qt::LeftButton);
    QCOMPARE(w.photons().count(), 0u);
    QCOMPARE(w.litPixels(), 0);
    // The histogram goes on the chart, scaled to the curve.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(w.panel()->onePhoton, Qt::LeftButton);
    const auto& kept = w.form.Chart1->keptCurves();
    QVERIFY(!kept.isEmpty());
    QCOMPARE(kept.constLast().label, QStringLiteral("Photons détectés"));
    // Closing the panel ends the mode: the histogram goes, the strip is the pattern's.
    QTest::mouseClick(w.panel()->closeButton, Qt::LeftButton);
    QVERIFY(!w.form.chartTools->photonMode->isChecked());
    QVERIFY(w.form.Chart1->keptCurves().isEmpty());
}

// For a screen reader: the count said by its button, and every few
// seconds while photons arrive once that is chosen.
void PhotonTest::theCountIsToldWhenAskedAndWhileRunningIfChosen()
{
    Window w;
    w.turnOn();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w.panel()->onePhoton, Qt::LeftButton);
    QTest::mouseClick(w.panel()->tellCount, Qt::LeftButton);
    QCOMPARE(w.form.announcer().lastSaid(), QStringLiteral("3 photons"));
    QVERIFY(!w.panel()->tellWhileRunning->isChecked());  // off until chosen
    QTest::mouseClick(w.panel()->tellWhileRunning, Qt::LeftButton);
    QTest::mouseClick(w.panel()->pause, Qt::LeftButton);  // running again
    QVERIFY(w.photons().running());
    // Told again by the timer alone, with the count grown and chi-squared.
    ONDAVIX_TRY_VERIFY(w.form.announcer().lastSaid().contains(QStringLiteral("khi deux")));
    const QString told = w.form.announcer().lastSaid();
    QVERIFY2(!told.startsWith(QStringLiteral("3 photons")), qPrintable(told));
    QTest::mouseClick(w.panel()->closeButton, Qt::LeftButton);
}

// The window's first photons of seed 5 are the tool's, column by column.
void PhotonTest::theToolsPhotonsForTheSameSeed()
{
    Window w;
    w.turnOn();
    w.panel()->seed->setFocus();
    w.panel()->seed->selectAll();
    QTest::keyClicks(w.panel()->seed, QStringLiteral("5"));
    QCOMPARE(w.photons().seed(), 5u);
    constexpr int kPhotons = 300;
    for (int i = 0; i < kPhotons; ++i)
        QTest::mouseClick(w.panel()->onePhoton, Qt::LeftButton);
    QCOMPARE(w.photons().count(), std::uint64_t(kPhotons));

    QProcess tool;
    tool.start(QStringLiteral(ONDAVIX_PATTERN_TOOL),
               {QStringLiteral("--photons=%1").arg(kPhotons), QStringLiteral("--seed=5")});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    const QList<QByteArray> lines = tool.readAllStandardOutput().split('\n');
    QCOMPARE(lines.first(), QByteArray("x_mm"));
    const int columns = w.photons().hits().width();
    model::PhotonHistogram fromTool(model::kWholeView, columns);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            fromTool.add(lines[i].toDouble() / 1000);
    QCOMPARE(fromTool.total(), std::uint64_t(kPhotons));
    const QList<QPointF> shown = w.photons().histogramCurve();
    QCOMPARE(shown.size(), qsizetype(columns));
    // The window's scaled counts are the tool's counts times one factor.
    double factor = 0;
    for (int c = 0; c < columns; ++c) {
        if (fromTool.count(c) == 0) {
            QCOMPARE(shown[c].y(), 0.0);
            continue;
        }
        const double ratio = shown[c].y() / static_cast<double>(fromTool.count(c));
        if (factor == 0)
            factor = ratio;
        QVERIFY2(std::fabs(ratio - factor) <= 1e-12 * factor, qPrintable(QString::number(c)));
    }
    QVERIFY(factor > 0);
}

void PhotonTest::theTimerBringsPhotonsAtTheRate()
{
    Window w;
    w.turnOn();
    // The fastest rate by the slider's End key, then running again.
    w.panel()->rate->setFocus();
    QTest::keyClick(w.panel()->rate, Qt::Key_End);
    QCOMPARE(w.photons().rate(), PhotonDetector::kFastest);
    QTest::keyClick(w.panel()->rate, Qt::Key_Home);
    QCOMPARE(w.photons().rate(), PhotonDetector::kSlowest);
    QTest::keyClick(w.panel()->rate, Qt::Key_End);
    QTest::mouseClick(w.panel()->pause, Qt::LeftButton);
    QVERIFY(w.photons().running());
    ONDAVIX_TRY_VERIFY(w.photons().count() > 20000);
    QTest::mouseClick(w.panel()->pause, Qt::LeftButton);
    const std::uint64_t stopped = w.photons().count();
    QTest::qWait(200);
    QCOMPARE(w.photons().count(), stopped);
    // Many photons: the chi-squared against the pattern is shown, near 1.
    const auto chi = w.photons().chiSquare();
    QVERIFY(chi.has_value());
    QVERIFY2(*chi > 0.5 && *chi < 2, qPrintable(QString::number(*chi)));
}

void PhotonTest::aZoomGetsHitsOnlyWithinIt()
{
    Window w;
    w.turnOn();
    w.form.chartTools->zoomIn->trigger();
    w.form.chartTools->zoomIn->trigger();
    const QPointF range = w.form.Chart1->bottomRange();
    QVERIFY(range.y() - range.x() < 60);
    QCOMPARE(w.photons().count(), 0u);
    w.photons().addPhotons(20000);
    const QList<QPointF> shown = w.photons().histogramCurve();
    QVERIFY(shown.first().x() >= range.x() - 1e-9);
    QVERIFY(shown.last().x() <= range.y() + 1e-9);
    // The columns past the zoom's edges get none: every hit is on the strip.
    double seen = 0;
    for (const QPointF& p : shown)
        seen += p.y();
    QVERIFY(seen > 0);
    QVERIFY(w.litPixels() > 100);
}

// Off again, the strip and the curve are as if it had never been on.
void PhotonTest::offAgainTheStripIsThePatterns()
{
    Window w;
    w.form.abarre->setFocus();
    const QImage before = window_checks::grabWindow(w.form);
    w.turnOn();
    w.photons().addPhotons(1000);
    QVERIFY(window_checks::grabWindow(w.form) != before);
    w.form.chartTools->photonMode->trigger();
    QVERIFY(!w.form.chartTools->photonMode->isChecked());
    QVERIFY(!w.panel()->isVisible());
    QVERIFY(w.form.Chart1->keptCurves().isEmpty());
    // The keys back on the first slider, where they were (the panel had them).
    w.form.activateWindow();
    w.form.abarre->setFocus();
    const QImage after = window_checks::grabWindow(w.form);
    QRect differ;
    for (int y = 0; y < std::min(after.height(), before.height()); ++y)
        for (int x = 0; x < std::min(after.width(), before.width()); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                differ |= QRect(x, y, 1, 1);
    QVERIFY2(differ.isEmpty() && after.size() == before.size(),
             qPrintable(QStringLiteral("differs within %1,%2 %3x%4")
                            .arg(differ.x())
                            .arg(differ.y())
                            .arg(differ.width())
                            .arg(differ.height())));
}

void PhotonTest::experimentPanelsBoxIsTheSameSwitch()
{
    Window w;
    w.form.chartTools->showExperiment->trigger();
    ExperimentPanel& panel = w.form.experimentPanel();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(!panel.photonMode->isChecked());
    // On its box's own square (the box is as wide as the panel).
    QTest::mouseClick(panel.photonMode, Qt::LeftButton, {}, QPoint(6, panel.photonMode->height() / 2));
    QVERIFY(w.form.chartTools->photonMode->isChecked());
    QVERIFY(w.form.photons() != nullptr);
    QVERIFY(w.panel()->isVisible());
    // Off from the menu: the box follows.
    w.form.chartTools->photonMode->trigger();
    QVERIFY(!panel.photonMode->isChecked());
    QVERIFY(!w.panel()->isVisible());
}

void PhotonTest::pictures_data()
{
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("light");
    QTest::addColumn<bool>("presenting");
    QTest::newRow("two_slits_633nm") << 2 << int(model::Light::monochromatic) << false;
    QTest::newRow("two_slits_d65") << 2 << int(model::Light::daylightD65) << false;
    QTest::newRow("two_slits_633nm_presenting") << 2 << int(model::Light::monochromatic) << true;
}

// The detector after 10, 100, ... 100,000 photons, for the eye: saved
// beside the test (photons_<row>_<count>.png).
void PhotonTest::whiteLightsCentralFringeBuildsUpWhite_data()
{
    QTest::addColumn<int>("light");
    QTest::newRow("daylight D65") << int(model::Light::daylightD65);
    QTest::newRow("lamp A") << int(model::Light::incandescentA);
}

// At the centre every wavelength's paths are equal: the hits there add up
// to the lamp's own light, which the eye adapted to it sees white, as the
// strip paints it; however coloured each single hit.
void PhotonTest::whiteLightsCentralFringeBuildsUpWhite()
{
    QFETCH(int, light);
    Window w(20, 80, 233);
    pattern::Setting setting = w.form.setting();
    setting.light = static_cast<model::Light>(light);
    w.form.setSetting(setting);
    w.turnOn();
    w.photons().addPhotons(2000000);
    const QImage& hits = w.photons().hits();
    // The central fringe's columns, every row, in linear light.
    const auto linear = [](int encoded) {
        const double v = encoded / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    double sum[3] = {0, 0, 0};
    const int centre = hits.width() / 2;
    for (int y = 0; y < hits.height(); ++y)
        for (int x = centre - 2; x <= centre + 2; ++x) {
            const QRgb pixel = hits.pixel(x, y);
            sum[0] += linear(qRed(pixel));
            sum[1] += linear(qGreen(pixel));
            sum[2] += linear(qBlue(pixel));
        }
    const double brightest = std::max({sum[0], sum[1], sum[2]}), dimmest = std::min({sum[0], sum[1], sum[2]});
    QVERIFY(brightest > 0);
    QVERIFY2(dimmest / brightest > 0.8,
             qPrintable(QStringLiteral("the central fringe's light: r %1, g %2, b %3")
                            .arg(sum[0] / brightest)
                            .arg(sum[1] / brightest)
                            .arg(sum[2] / brightest)));
    QTest::mouseClick(w.panel()->closeButton, Qt::LeftButton);
}

void PhotonTest::pictures()
{
    QFETCH(int, slits);
    QFETCH(int, light);
    QFETCH(bool, presenting);
    Window w(20, 80, 233);
    pattern::Setting setting = w.form.setting();
    setting.slits = slits;
    setting.light = static_cast<model::Light>(light);
    w.form.setSetting(setting);
    if (presenting)
        w.form.chartTools->presentationMode->trigger();
    w.turnOn();
    std::uint64_t added = 0;
    for (const std::uint64_t count : {10u, 100u, 1000u, 10000u, 100000u}) {
        w.photons().addPhotons(count - added);
        added = count;
        QCOMPARE(w.photons().count(), count);
        const QImage grab = w.form.grab().toImage();
        QVERIFY(grab.save(
            outputPath(QStringLiteral("photons_%1_%2.png").arg(QTest::currentDataTag()).arg(count))));
    }
    if (presenting)
        w.form.chartTools->presentationMode->trigger();
}

ONDAVIX_WIDGET_TEST_MAIN(PhotonTest)
#include "photon_test.moc"
