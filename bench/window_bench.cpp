// SPDX-License-Identifier: GPL-3.0-or-later
// The window end to end, offscreen: what one slider notification costs from
// the handler to the painted window, a fast drag, start-up, and memory.
// Run with --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>

#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QProcess>
#include <QTest>
#include <QValueAxis>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "model/colour.hpp"
#include "model/state.hpp"
#include "model/sweep.hpp"
#include "platform/application.hpp"
#include "ui/form1.hpp"
#include "ui/fringe_model.hpp"
#include "ui/startup.hpp"

namespace {

// One notification as the user's slider delivers it, then the repaint
// that shows it: queued refreshes run and the window is painted.
void notifyAndPaint(platform::TrackBar* slider)
{
    platform::dispatch(slider->OnChange, slider);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(Form1->grab());
}

void setSliders(int width, int separation, int position)
{
    Form1->abarre->setPosition(width);
    Form1->dbarre->setPosition(separation);
    Form1->lambbarre->setPosition(position);
    platform::dispatch(Form1->lambbarre->OnChange, Form1->lambbarre);
    QCoreApplication::processEvents();
}

void BM_Notification(benchmark::State& state, int width, int position)
{
    setSliders(width, 50, position);
    for (auto _ : state)
        notifyAndPaint(Form1->abarre);
}

// A fast drag: drag steps back to back, each a whole sweep, then one repaint.
void BM_FastDrag500(benchmark::State& state)
{
    setSliders(12, 50, 233);
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) {
            Form1->abarre->setPosition(10 + (i * 7) % 91);
            platform::dispatch(Form1->abarre->OnChange, Form1->abarre);
        }
        Form1->abarre->setPosition(12);
        platform::dispatch(Form1->abarre->OnChange, Form1->abarre);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(Form1->grab());
    }
}

// The floor: a bare chart view of the same size that is handed 1000 points
// and painted, with no model work at all.
void BM_BareChartFloor(benchmark::State& state)
{
    QChartView view;
    auto* chart = new QChart;
    auto* series = new QLineSeries;
    chart->addSeries(series);
    chart->createDefaultAxes();
    chart->axes(Qt::Horizontal).first()->setRange(-100, 100);
    chart->axes(Qt::Vertical).first()->setRange(0, 1);
    chart->legend()->hide();
    view.setChart(chart);
    view.resize(656, 327);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("the chart view was never shown");
        return;
    }
    QList<QPointF> points;
    for (int i = 0; i < 1000; ++i)
        points.append({-158.25 + i * 0.3165, 0.5 + 0.5 * std::sin(i * 0.1)});
    for (auto _ : state) {
        series->replace(points);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.grab());
    }
}

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Memory over many notifications: resident size after 1,000 and after
// 10,000, and the peak.
void BM_Memory10000Notifications(benchmark::State& state)
{
    long after1000 = 0, after10000 = 0;
    for (auto _ : state) {
        for (int i = 1; i <= 10000; ++i) {
            Form1->abarre->setPosition(10 + i % 91);
            platform::dispatch(Form1->abarre->OnChange, Form1->abarre);
            if (i % 100 == 0) {
                QCoreApplication::processEvents();
                benchmark::DoNotOptimize(Form1->grab());
            }
            if (i == 1000)
                after1000 = residentKilobytes();
        }
        after10000 = residentKilobytes();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["rss_after_1000_MB"] = after1000 / 1024.0;
    state.counters["rss_after_10000_MB"] = after10000 / 1024.0;
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}

// Start-up to the first painted window, a fresh process each time.
void BM_StartUpToFirstPaint(benchmark::State& state, const char* self)
{
    for (auto _ : state) {
        QProcess probe;
        QElapsedTimer clock;
        clock.start();
        probe.start(QString::fromLocal8Bit(self), {QStringLiteral("--first-paint-probe")});
        if (!probe.waitForReadyRead(10000)) {
            state.SkipWithError("the probe did not paint");
            return;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        probe.waitForFinished(10000);
    }
}

// The probe: main()'s start-up, then exit at the main window's first paint.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Form1 && event->type() == QEvent::Paint) {
            std::puts("painted");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return false;
    }
};

int firstPaintProbe(int argc, char** argv)
{
    platform::Application application(argc, argv);
    startUp(application);
    FirstPaint watcher;
    Form1->installEventFilter(&watcher);
    return application.Run();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--first-paint-probe") == 0)
        return firstPaintProbe(argc, argv);

    platform::Application application(argc, argv);
    startUp(application);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        std::fputs("window_bench: the main window was never shown\n", stderr);
        return 1;
    }

    benchmark::RegisterBenchmark("Notification/stored_12um_633nm", BM_Notification, 12, 233)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Notification/widest_10um_750nm", BM_Notification, 10, 350)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Notification/narrowest_100um_400nm", BM_Notification, 100, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BareChartFloor/replace_1000_and_grab", BM_BareChartFloor)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("FastDrag/500_notifications", BM_FastDrag500)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("StartUp/first_painted_window", BM_StartUpToFirstPaint, argv[0])
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark("Memory/10000_notifications", BM_Memory10000Notifications)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
