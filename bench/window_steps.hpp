// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <utility>

// What the window benchmarks do to a window, the program's or the plain
// one, in the same way for both.
namespace window_steps {

// The queued refreshes a step leaves, then the repaint they ask for.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The i-th press of an arrow key and its release, right then left so that
// the slider stays where it started, each followed by the repaint it asks
// for, as a person's key press shows two frames.
inline void pressAndRelease(QWidget* slider, int i)
{
    const Qt::Key key = i % 2 ? Qt::Key_Left : Qt::Key_Right;
    QTest::keyPress(slider, key);
    settle();
    QTest::keyRelease(slider, key);
    settle();
}

// Runs `then` once the first paint of `window` has finished (painted and
// flushed): the queued call runs after the paint's event.
class AtFirstPaintEnd : public QObject {
public:
    AtFirstPaintEnd(QWidget* window, std::function<void()> then) : window_(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace window_steps
