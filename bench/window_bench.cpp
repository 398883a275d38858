// SPDX-License-Identifier: GPL-3.0-or-later
// The window end to end, offscreen: what one slider notification costs from
// the handler to the painted window, with and without a grab of it, beside
// its floor (the same chart painted the plainest way) in the same run, the
// same with a measurement, its fit and residuals, or every chart tool on; a
// key press as a whole beside the plain window that does the same job; a
// fast drag; start-up to the end of the first paint beside the plain
// window's; memory with every tool on; and the program's size.
// Run with --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "chart_overlays.hpp"
#include "plain_chart.hpp"
#include "plain_window.hpp"
#include "window_steps.hpp"

#include "model/colour.hpp"
#include "model/state.hpp"
#include "model/sweep.hpp"
#include "platform/application.hpp"
#include "ui/chart_tools.hpp"
#include "ui/experiment_panel.hpp"
#include "ui/form1.hpp"
#include "ui/fringe_model.hpp"
#include "ui/photon_detector.hpp"
#include "ui/startup.hpp"

namespace {

// One notification as the user's slider delivers it, then the repaint
// that shows it: queued refreshes run and the window is painted. With
// `grab`, the window is then rendered once more into a pixmap, as a
// screenshot would.
void notifyAndPaint(platform::TrackBar* slider, bool grab)
{
    emit slider->changed();
    QCoreApplication::processEvents();
    if (grab)
        benchmark::DoNotOptimize(Form1->grab());
}

void setSliders(int width, int separation, int position)
{
    Form1->abarre->setPosition(width);
    Form1->dbarre->setPosition(separation);
    Form1->lambbarre->setPosition(position);
    emit Form1->lambbarre->changed();
    QCoreApplication::processEvents();
}

// The experiment the panel would set, and its notification.
void setExperiment(const model::Experiment& experiment)
{
    Form1->experimentPanel().setExperiment(experiment);
    emit Form1->experimentPanel().changed();
    QCoreApplication::processEvents();
}

void BM_Notification(benchmark::State& state, int width, int position, bool grab)
{
    setSliders(width, 50, position);
    for (auto _ : state)
        notifyAndPaint(Form1->abarre, grab);
}

// What the chart shows over its axes besides the live curve.
enum class Overlays { none, measurement, everyTool };

void showOverlays(Overlays overlays)
{
    if (overlays == Overlays::measurement)
        chart_overlays::showMeasurement(*Form1->chartTools, true, true);
    else if (overlays == Overlays::everyTool)
        chart_overlays::showEveryTool(*Form1->chartTools);
}

// The same slider step with a measurement, its fit and residuals over the
// chart, or with every tool of the chart on (bench/chart_overlays.hpp).
void BM_OverlaidNotification(benchmark::State& state, Overlays overlays)
{
    setSliders(12, 50, 233);
    showOverlays(overlays);
    for (auto _ : state)
        notifyAndPaint(Form1->abarre, false);
    chart_overlays::clearTools(*Form1->chartTools);
}

// The same slider step in another experiment: white light, or a grating.
void BM_ExperimentNotification(benchmark::State& state, int width, int separation, int position,
                               model::Experiment experiment)
{
    setSliders(width, separation, position);
    setExperiment(experiment);
    for (auto _ : state)
        notifyAndPaint(Form1->abarre, false);
    setExperiment(model::Experiment{});
}

// A fast drag: drag steps back to back, each a whole sweep, then one repaint.
void BM_FastDrag500(benchmark::State& state)
{
    setSliders(12, 50, 233);
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) {
            Form1->abarre->setPosition(10 + (i * 7) % 91);
            emit Form1->abarre->changed();
        }
        Form1->abarre->setPosition(12);
        emit Form1->abarre->changed();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(Form1->grab());
    }
}

// The curve points the chart draws for the stored settings: those within
// the axes and the first one beyond each end.
std::vector<QPointF> storedCurve()
{
    setSliders(12, 50, 233);
    const QList<QPointF>& all = Form1->Series1->points();
    std::vector<QPointF> shown;
    for (qsizetype i = 0; i < all.size(); ++i) {
        constexpr int kView = model::kViewHalfWidthMillimetres;
        const bool inside = all[i].x() >= -kView && all[i].x() <= kView;
        const bool neighbour = (i + 1 < all.size() && all[i + 1].x() >= -kView && all[i].x() < -kView) ||
                               (i > 0 && all[i - 1].x() <= kView && all[i].x() > kView);
        if (inside || neighbour)
            shown.push_back(all[i]);
    }
    return shown;
}

// The floor: a bare widget of the chart's size, in a window of its own,
// painting the same picture the plainest way; it is handed the points of
// a sweep, repainted and, like the program, grabbed or not. With
// overlays, the same the program's chart shows over its axes.
void BM_PlainChartFloor(benchmark::State& state, bool grab, Overlays overlays)
{
    const std::vector<QPointF> points = storedCurve();
    PlainChart floor(Form1->Chart1->plotArea(), Form1->Chart1->font(), Form1->Chart1->titleFont(),
                     Form1->Chart1->footFont());
    if (overlays != Overlays::none) {
        showOverlays(overlays);
        floor.setOverlays(chart_overlays::plainOverlays(*Form1->Chart1));
        chart_overlays::clearTools(*Form1->chartTools);
    }
    floor.resize(Form1->Chart1->size());
    floor.show();
    if (!QTest::qWaitForWindowExposed(&floor)) {
        state.SkipWithError("the floor's window was never shown");
        return;
    }
    for (auto _ : state) {
        floor.setPoints(points);
        QCoreApplication::processEvents();
        if (grab)
            benchmark::DoNotOptimize(floor.grab());
    }
}

void BM_KeyPress(benchmark::State& state)
{
    setSliders(12, 50, 233);
    Form1->abarre->setFocus();
    int i = 0;
    for (auto _ : state)
        window_steps::pressAndRelease(Form1->abarre, i++);
}

// The same while photons arrive at the fastest rate, 100,000 a second:
// each press shows a new pattern (the detector starts again), and the
// detector's timer adds its photons and repaints between presses.
void BM_KeyPressWithPhotons(benchmark::State& state)
{
    setSliders(12, 50, 233);
    Form1->chartTools->photonMode->setChecked(true);
    Form1->photons()->setRate(PhotonDetector::kFastest);
    Form1->photons()->setRunning(true);
    // The photons that arrived during the run, across the detector's restarts.
    std::uint64_t arrived = 0, last = 0;
    const QMetaObject::Connection counting =
        QObject::connect(Form1->photons(), &PhotonDetector::photonsAdded, [&] {
            const std::uint64_t now = Form1->photons()->count();
            arrived += now > last ? now - last : 0;
            last = now;
        });
    Form1->abarre->setFocus();
    QElapsedTimer clock;
    clock.start();
    int i = 0;
    for (auto _ : state)
        window_steps::pressAndRelease(Form1->abarre, i++);
    QObject::disconnect(counting);
    state.counters["photons_per_s"] =
        static_cast<double>(arrived) / (static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    Form1->chartTools->photonMode->setChecked(false);
    setSliders(12, 50, 233);
}

// The floor: the plain window, the same job done the plainest way.
void BM_PlainWindowKeyPress(benchmark::State& state)
{
    plain::Window window(Form1->Chart1->plotArea(), Form1->Chart1->font(), Form1->Chart1->titleFont(),
                         Form1->Chart1->footFont(), Form1->Image1->canvas().bitmap());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the plain window was never shown");
        return;
    }
    window.widthSlider()->setFocus();
    int i = 0;
    for (auto _ : state)
        window_steps::pressAndRelease(window.widthSlider(), i++);
}

// Resident memory now and at its peak, from the same counter of the kernel.
struct Resident {
    double nowMB = 0, peakMB = 0;
};
Resident resident()
{
    std::ifstream status("/proc/self/status");
    Resident r;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            r.nowMB = std::stod(line.substr(6)) / 1024;
        else if (line.rfind("VmHWM:", 0) == 0)
            r.peakMB = std::stod(line.substr(6)) / 1024;
    }
    return r;
}

// Memory over many notifications with every tool of the chart on (theory
// marks and the zeros of N slits, three frozen curves, the readout under a
// pointer): resident size after 1,000 and after 10,000, and the peak of
// the same counter; the tools are turned off again after.
void BM_Memory10000Notifications(benchmark::State& state)
{
    ChartTools& tools = *Form1->chartTools;
    tools.showMarks->setChecked(true);
    tools.showSlitZeros->setChecked(true);
    for (int width : {20, 30, 40}) {
        setSliders(width, 50, 233);
        tools.freeze->trigger();
    }
    QTest::mouseMove(Form1->Chart1, Form1->Chart1->plotArea().center());
    Resident after1000, after10000;
    for (auto _ : state) {
        for (int i = 1; i <= 10000; ++i) {
            Form1->abarre->setPosition(10 + i % 91);
            emit Form1->abarre->changed();
            if (i % 100 == 0) {
                QCoreApplication::processEvents();
                benchmark::DoNotOptimize(Form1->grab());
            }
            if (i == 1000)
                after1000 = resident();
        }
        after10000 = resident();
    }
    tools.clearFrozen->trigger();
    tools.showSlitZeros->setChecked(false);
    tools.showMarks->setChecked(false);
    state.counters["rss_after_1000_MB"] = after1000.nowMB;
    state.counters["rss_after_10000_MB"] = after10000.nowMB;
    state.counters["rss_peak_MB"] = after10000.peakMB;
}

// Start-up to the first painted window, a fresh process each time: the
// program's, or with "--plain-window-probe" the plain window's,
// measured the same way.
void BM_StartUpToFirstPaint(benchmark::State& state, const char* self, const char* probeName)
{
    for (auto _ : state) {
        QProcess probe;
        QElapsedTimer clock;
        clock.start();
        probe.start(QString::fromLocal8Bit(self), {QString::fromLatin1(probeName)});
        if (!probe.waitForReadyRead(10000)) {
            state.SkipWithError("the probe did not paint");
            return;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        probe.waitForFinished(10000);
    }
}

// Says the probe has painted, and ends it.
void sayPainted()
{
    std::puts("painted");
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// The probe: main()'s start-up, then exit at the end of the main window's
// first paint.
int firstPaintProbe(int argc, char** argv)
{
    platform::Application application(argc, argv);
    startUp(application);
    window_steps::AtFirstPaintEnd watcher(Form1, sayPainted);
    return application.run();
}

// The same for the plain window of the same widgets and texts, built the
// plainest way, its information window with it.
int plainWindowProbe(int argc, char** argv)
{
    QApplication application(argc, argv);
    const auto window = plain::Window::started();
    window_steps::AtFirstPaintEnd watcher(window.get(), sayPainted);
    window->show();
    return QApplication::exec();
}

// The size of the program's file on disk, beside the benchmarks' folder.
void BM_ProgramSize(benchmark::State& state, const char* self)
{
    const QFileInfo program(
        QFileInfo(QString::fromLocal8Bit(self)).dir().filePath(QStringLiteral("../ondavix")));
    for (auto _ : state)
        benchmark::DoNotOptimize(program.size());
    state.counters["ondavix_bytes"] = static_cast<double>(program.size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--first-paint-probe") == 0)
        return firstPaintProbe(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--plain-window-probe") == 0)
        return plainWindowProbe(argc, argv);

    platform::Application application(argc, argv);
    startUp(application);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        std::fputs("window_bench: the main window was never shown\n", stderr);
        return 1;
    }

    // A real slider step (the window repaints; nothing grabs it), then the
    // same with a grab of the window, each beside its floor.
    for (const bool grab : {false, true}) {
        const std::string how = grab ? "/grabbed" : "/repainted";
        benchmark::RegisterBenchmark(("Notification/stored_12um_633nm" + how).c_str(), BM_Notification, 12,
                                     233, grab)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Notification/widest_10um_750nm" + how).c_str(), BM_Notification, 10,
                                     350, grab)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Notification/narrowest_100um_400nm" + how).c_str(), BM_Notification,
                                     100, 0, grab)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("PlainChartFloor/stored_points" + how).c_str(), BM_PlainChartFloor,
                                     grab, Overlays::none)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // The same step with the chart's tools over it, beside the plain chart with the same.
    for (const auto& [name, overlays] : {std::pair{"measurement_fit_residuals", Overlays::measurement},
                                         std::pair{"every_tool", Overlays::everyTool}}) {
        benchmark::RegisterBenchmark(("Notification/" + std::string(name) + "/repainted").c_str(),
                                     BM_OverlaidNotification, overlays)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("PlainChartFloor/" + std::string(name) + "/repainted").c_str(),
                                     BM_PlainChartFloor, false, overlays)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("ExperimentNotification/white_D65_12um_50um/repainted",
                                 BM_ExperimentNotification, 12, 50, 233,
                                 model::Experiment{2, 100, model::Light::daylightD65})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("ExperimentNotification/twenty_slits_12um_100um_400nm/repainted",
                                 BM_ExperimentNotification, 12, 100, 0,
                                 model::Experiment{20, 100, model::Light::monochromatic})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("KeyPress/press_and_release", BM_KeyPress)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("KeyPress/press_and_release_photons_arriving", BM_KeyPressWithPhotons)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("PlainWindowFloor/key_press", BM_PlainWindowKeyPress)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("FastDrag/500_notifications", BM_FastDrag500)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("StartUp/first_painted_window", BM_StartUpToFirstPaint, argv[0],
                                 "--first-paint-probe")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark("StartUp/plain_window_floor", BM_StartUpToFirstPaint, argv[0],
                                 "--plain-window-probe")
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark("Size/program", BM_ProgramSize, argv[0])->Iterations(1)->Repetitions(1);
    benchmark::RegisterBenchmark("Memory/10000_notifications", BM_Memory10000Notifications)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
