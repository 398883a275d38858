// SPDX-License-Identifier: GPL-3.0-or-later
// A small driver for counting instructions with callgrind: start-up, a few
// warm-up notifications, then N notifications of the width slider counted
// alone (each followed by its window repaint, no grab), or the same N
// frames of the plain-QPainter floor; `white` and `grating` count the same
// notification in daylight and behind twenty slits. `keypress` counts N key
// presses on the width slider as a whole (the press, its window repaint,
// the release, its repaint), `keypress-floor` the same on the plain window
// that does the same job. `startup` and `startup-floor` count a start to
// the end of the first paint, of the program and of the plain window
// (these two with --instr-atstart=yes).
//
//   valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=cg.program
//       build/release/bench/frame_driver program 20
//   valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=cg.floor
//       build/release/bench/frame_driver floor 20
// (each command on one line)
//   callgrind_annotate cg.program | head   # total / 20 = one notification
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <valgrind/callgrind.h>

#include "plain_chart.hpp"
#include "plain_window.hpp"
#include "platform/application.hpp"
#include "ui/experiment_panel.hpp"
#include "ui/form1.hpp"
#include "ui/startup.hpp"

namespace {

void notification()
{
    emit Form1->abarre->changed();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A press of an arrow key and its release, each followed by the repaint it
// asks for, as a person's key press shows two frames.
void keyPress(QWidget* slider, Qt::Key key)
{
    QTest::keyPress(slider, key);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QTest::keyRelease(slider, key);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Right then left, so that the slider stays where it started.
int countKeyPresses(QWidget* slider, int presses)
{
    slider->setFocus();
    for (int i = 0; i < 6; ++i)
        keyPress(slider, i % 2 ? Qt::Key_Left : Qt::Key_Right);
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < presses; ++i)
        keyPress(slider, i % 2 ? Qt::Key_Left : Qt::Key_Right);
    CALLGRIND_STOP_INSTRUMENTATION;
    return 0;
}

// Ends the process as soon as the first paint of `window` has finished
// (painted and flushed: the queued call runs after the paint's event).
class AtFirstPaintEnd : public QObject {
public:
    explicit AtFirstPaintEnd(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                this,
                [] {
                    CALLGRIND_STOP_INSTRUMENTATION;
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
};

// Start-up counted from the first instruction (run with
// --instr-atstart=yes) to the end of the first paint: the program's, or
// the plain window's.
int countStartUp(int argc, char** argv, bool floor)
{
    if (floor) {
        QApplication application(argc, argv);
        const auto window = plain::Window::started();
        AtFirstPaintEnd end(window.get());
        window->show();
        return QApplication::exec();
    }
    platform::Application application(argc, argv);
    startUp(application);
    AtFirstPaintEnd end(Form1);
    return application.run();
}

}  // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "program";
    const bool floor = std::strcmp(mode, "floor") == 0;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 20;
    if (std::strcmp(mode, "startup") == 0 || std::strcmp(mode, "startup-floor") == 0)
        return countStartUp(1, argv, std::strcmp(mode, "startup-floor") == 0);
    platform::Application application(argc, argv);
    startUp(application);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    // Another experiment, as the panel sets it: white light, or a grating.
    if (std::strcmp(mode, "white") == 0 || std::strcmp(mode, "grating") == 0) {
        const bool white = std::strcmp(mode, "white") == 0;
        Form1->dbarre->setPosition(white ? 50 : 100);
        Form1->lambbarre->setPosition(white ? 233 : 0);
        emit Form1->lambbarre->changed();
        Form1->experimentPanel->setExperiment(
            white ? model::Experiment{2, 100, model::Light::daylightD65} : model::Experiment{20, 100, model::Light::monochromatic});
        emit Form1->experimentPanel->changed();
    }
    if (std::strcmp(mode, "keypress") == 0)
        return countKeyPresses(Form1->abarre, frames);
    if (std::strcmp(mode, "keypress-floor") == 0) {
        plain::Window window(Form1->Chart1->plotArea(), Form1->Chart1->font(), Form1->Chart1->titleFont(),
                             Form1->Chart1->footFont(), Form1->Image1->canvas().bitmap());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        return countKeyPresses(window.widthSlider(), frames);
    }
    for (int i = 0; i < 5; ++i)
        notification();

    if (!floor) {
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < frames; ++i)
            notification();
        CALLGRIND_STOP_INSTRUMENTATION;
        return 0;
    }
    // The floor: the stored sweep's points, drawn the plainest way.
    constexpr int kView = model::kViewHalfWidthMillimetres;
    std::vector<QPointF> points;
    const QList<QPointF>& all = Form1->Series1->points();
    for (qsizetype i = 0; i < all.size(); ++i)
        if ((all[i].x() >= -kView || (i + 1 < all.size() && all[i + 1].x() >= -kView)) &&
            (all[i].x() <= kView || (i > 0 && all[i - 1].x() <= kView)))
            points.push_back(all[i]);
    PlainChart chart(Form1->Chart1->plotArea(), Form1->Chart1->font(), Form1->Chart1->titleFont(),
                     Form1->Chart1->footFont());
    chart.resize(Form1->Chart1->size());
    chart.show();
    if (!QTest::qWaitForWindowExposed(&chart))
        return 1;
    for (int i = 0; i < 5; ++i) {
        chart.setPoints(points);
        QCoreApplication::processEvents();
    }
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < frames; ++i) {
        chart.setPoints(points);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    return 0;
}
