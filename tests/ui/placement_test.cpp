// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows first appear, on a screen smaller than the main window
// (640 x 480): the frame, title bar included, is centred and never starts
// off the screen.
#include <QScreen>

#include "ui/form1.hpp"
#include "ui/form2.hpp"
#include "widget_test_main.hpp"

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowFrameStaysOnTheSmallScreen();
    void dialogFrameIsCentred();
};

namespace {
// Shows a window and returns its frame, or an empty rectangle where the
// platform puts no frame around windows.
QRect shownFrame(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    QCoreApplication::processEvents();
    const QRect frame = window->frameGeometry();
    return frame == window->geometry() ? QRect() : frame;
}
}  // namespace

void PlacementTest::mainWindowFrameStaysOnTheSmallScreen()
{
    const QRect available = Form1->screen()->availableGeometry();
    if (available.height() >= 600)
        QSKIP("this test wants the small offscreen screen of small-screen.json");
    const QRect frame = shownFrame(Form1);
    if (frame.isEmpty())
        QSKIP("this platform reports no window frame");
    QVERIFY2(frame.top() >= available.top(), "the title bar starts above the screen");
    QVERIFY2(frame.left() >= available.left(), "the title bar starts left of the screen");
    // Centred by its whole frame where it fits (vertically here); wider
    // than the screen, it starts at the screen's left edge.
    QCOMPARE(frame.top() - available.top(), (available.height() - frame.height()) / 2);
    QVERIFY(frame.width() > available.width());
    QCOMPARE(frame.left(), available.left());
    Form1->hide();
}

void PlacementTest::dialogFrameIsCentred()
{
    const QRect available = Form2->screen()->availableGeometry();
    const QRect frame = shownFrame(Form2);
    if (frame.isEmpty())
        QSKIP("this platform reports no window frame");
    QVERIFY(available.contains(frame));
    QVERIFY((frame.center() - available.center()).manhattanLength() <= 1);
    Form2->hide();
}

ONDAVIX_WIDGET_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
