// SPDX-License-Identifier: GPL-3.0-or-later
// The information dialog, shown modally by "?", and the logo's home-page link.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFocusFrame>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

#include "platform/url.hpp"
#include "support/wait_for.hpp"
#include "ui/form1.hpp"
#include "ui/form2.hpp"
#include "ui/homepage.hpp"
#include "widget_test_main.hpp"

#ifdef ONDAVIX_HAVE_XCB
#include <xcb/xcb.h>
#endif
#include "window_checks.hpp"

namespace {

const QStringList kNote = {
    QStringLiteral("- Les calculs sont effectués sur la base d'un "),
    QStringLiteral("écran situé à 1 m des fentes."),
    QString(),
    QStringLiteral("- Les couleurs affichées ne sont "),
    QStringLiteral("qu'indicatives. Inutile d'en prendre un spectre "),
    QStringLiteral("pour vérifier si elles ont la bonne longueur "),
    QStringLiteral("d'onde, ce n'est pas le cas."),
};

// The note's lines as the dialog holds them.
QStringList noteLines() { return Form2->Memo1->toPlainText().split(QLatin1Char('\n')); }

// Presses "?" and runs `whileOpen` inside the dialog's modal loop, then
// closes the dialog with its close box. False if the dialog never opened.
bool withDialogOpen(const std::function<void()>& whileOpen)
{
    // As for a user, "?" is pressed in the active main window.
    if (!QTest::qWaitForWindowActive(Form1))
        return false;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = Form2->isVisible() && QApplication::activeModalWidget() == Form2 &&
                 QTest::qWaitForWindowExposed(Form2);
        whileOpen();
        Form2->close();
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    return opened;
}

using window_checks::RecordingOpener;

}  // namespace

class DialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogHoldsTheNote();
    void noteNamesTheScreensDistance();
    void questionMarkShowsItModallyAndClosingHidesIt();
    void reopensWhereAndAtTheSizeItWasLeft();
    void mainWindowTakesNoInputWhileItIsOpen();
    void itsWindowDestroyedFromOutsideEndsIt();
    void openurlPutsHttpInFrontOnlyWhenAbsent_data();
    void openurlPutsHttpInFrontOnlyWhenAbsent();
    void logoOpensTheHomePage();
    void failedOpenChangesNothingAndSaysNothing();
    void savesAPictureOfTheDialog();
    void openedAndClosedAThousandTimesBuildsNothingNew();

private:
    // Every case opens the information window modally and closes it itself.
    const testing_support::ModalWatch::Intended informationWindow_{Form2};
};

namespace {
// A display without a window manager activates no window; the cases that
// need the main window active skip there.
bool displayActivatesWindows = false;
}  // namespace

#define REQUIRE_WINDOW_ACTIVATION()                                                                          \
    if (!displayActivatesWindows)                                                                            \
    QSKIP("this display activates no windows (is there a window manager?)")

void DialogTest::initTestCase()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    displayActivatesWindows = QTest::qWaitForWindowActive(Form1);
}

void DialogTest::dialogHoldsTheNote()
{
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Informations"));
    QCOMPARE(Form2->size(), QSize(234, 123));
    const Qt::WindowFlags flags = Form2->windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    QPlainTextEdit* memo = Form2->Memo1;
    QCOMPARE(memo->geometry(), QRect(9, 8, 221, 107));
    QCOMPARE(noteLines(), kNote);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
    // The note reads like printed text on the dialog's grey.
    QCOMPARE(memo->palette().color(QPalette::Base), Form2->palette().color(QPalette::Window));
    QCOMPARE(memo->font().pixelSize(), 11);
}

// The note says the distance the calculations use: "?" shows it at the
// distance the experiment has; at 1 m the note is as it always was.
void DialogTest::noteNamesTheScreensDistance()
{
    const window_checks::Form1Restorer restorer;
    Form2->showScreenDistance(300);
    QStringList expected = kNote;
    expected[1] = QStringLiteral("écran situé à 3,00 m des fentes.");
    QCOMPARE(noteLines(), expected);
    Form2->showScreenDistance(100);
    QCOMPARE(noteLines(), kNote);

    REQUIRE_WINDOW_ACTIVATION();
    pattern::Setting setting = Form1->setting();
    setting.distanceCentimetres = 55;
    Form1->setSetting(setting);
    QStringList shown;
    QVERIFY(withDialogOpen([&] { shown = noteLines(); }));
    expected[1] = QStringLiteral("écran situé à 0,55 m des fentes.");
    QCOMPARE(shown, expected);
    setting.distanceCentimetres = 100;
    Form1->setSetting(setting);
    QVERIFY(withDialogOpen([&] { shown = noteLines(); }));
    QCOMPARE(shown, kNote);
}

void DialogTest::questionMarkShowsItModallyAndClosingHidesIt()
{
    REQUIRE_WINDOW_ACTIVATION();
    TForm2* const dialog = Form2;
    bool focused = false;
    QPoint centre;
    const bool opened = withDialogOpen([&] {
        focused = Form2->Memo1->hasFocus() || QApplication::focusWidget() == Form2->Memo1;
        centre = Form2->frameGeometry().center();
    });
    QVERIFY(opened);
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form2, dialog);  // hidden, never rebuilt
    QVERIFY(focused);
    const QPoint desktopCentre = Form2->screen()->availableGeometry().center();
    QVERIFY2((centre - desktopCentre).manhattanLength() <= 4, "first showing is centred on the desktop");
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The main window is active again.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void DialogTest::reopensWhereAndAtTheSizeItWasLeft()
{
    REQUIRE_WINDOW_ACTIVATION();
    QVERIFY(withDialogOpen([] {
        Form2->move(40, 30);
        Form2->resize(300, 200);
        QCoreApplication::processEvents();
    }));
    QRect seen;
    QStringList lines;
    QVERIFY(withDialogOpen([&] {
        seen = Form2->geometry();
        lines = noteLines();
    }));
    QCOMPARE(seen.size(), QSize(300, 200));
    QCOMPARE(Form2->pos(), QPoint(40, 30));
    QCOMPARE(lines, kNote);
    // The memo keeps its place and size when the dialog is resized.
    QCOMPARE(Form2->Memo1->geometry(), QRect(9, 8, 221, 107));
    Form2->resize(234, 123);
}

void DialogTest::mainWindowTakesNoInputWhileItIsOpen()
{
    REQUIRE_WINDOW_ACTIVATION();
    const window_checks::Form1Restorer restorer;
    QSignalSpy slider(Form1->abarre, &platform::TrackBar::changed),
        calculer(Form1->comcalc, &QPushButton::clicked), logo(Form1->Image1, &platform::Image::clicked);
    const auto runs = [&] { return slider.count() + calculer.count() + logo.count(); };
    RecordingOpener opener;

    QWindow* window = Form1->windowHandle();
    const auto centreOf = [](QWidget* w) { return w->mapTo(Form1, w->rect().center()); };
    QVERIFY(withDialogOpen([&] {
        Form1->abarre->setFocus();
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(Form1->comcalc));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(Form1->Image1));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(Form1->abarre));
        QTest::keyClick(window, Qt::Key_Right);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(runs(), 0);
    QVERIFY(opener.opened.isEmpty());

    // Once it is closed the same input reaches the main window again.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(Form1->comcalc));
    QCOMPARE(runs(), 1);
}

void DialogTest::itsWindowDestroyedFromOutsideEndsIt()
{
#ifndef ONDAVIX_HAVE_XCB
    QSKIP("built without X11's event structures");
#else
    REQUIRE_WINDOW_ACTIVATION();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // What the X server tells every client when another one destroys the
    // dialog's window (xdotool windowclose, say).
    const auto destroyFromOutside = [] {
        xcb_destroy_notify_event_t event{};
        event.response_type = XCB_DESTROY_NOTIFY;
        event.event = event.window = static_cast<xcb_window_t>(Form2->internalWinId());
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
    };
    // Should the modal loop not end, the test ends it after a while and fails.
    bool stuck = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, [&] {
        stuck = Form2->isVisible();
        Form2->close();
    });
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = Form2->isVisible() && QTest::qWaitForWindowExposed(Form2);
        destroyFromOutside();
        rescue.start(testing_support::kPatientMilliseconds);
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    QVERIFY(opened);
    QVERIFY2(!stuck, "the modal loop went on after the dialog's window was destroyed");
    QVERIFY(!Form2->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // The main window takes input again, and the dialog opens again.
    QSignalSpy calculer(Form1->comcalc, &QPushButton::clicked);
    QTest::mouseClick(Form1->comcalc, Qt::LeftButton);
    QCOMPARE(calculer.count(), 1);
    QVERIFY(withDialogOpen([] {}));
#endif
}

void DialogTest::openurlPutsHttpInFrontOnlyWhenAbsent_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("passed");  // empty: nothing opened
    QTest::newRow("none") << "ondavix.example.org"
                          << "http://ondavix.example.org";
    QTest::newRow("lower") << "http://ondavix.example.org/"
                           << "http://ondavix.example.org/";
    QTest::newRow("upper, case kept") << "HTTP://ONDAVIX.EXAMPLE.ORG"
                                      << "HTTP://ONDAVIX.EXAMPLE.ORG";
    QTest::newRow("mixed") << "hTtP://Ondavix.Example.org"
                           << "hTtP://Ondavix.Example.org";
    QTest::newRow("anywhere") << "www.example.org/?next=HTTP://x"
                              << "www.example.org/?next=HTTP://x";
    QTest::newRow("own letters unchanged") << "Ondavix.Example.ORG/Aide"
                                           << "http://Ondavix.Example.ORG/Aide";
    QTest::newRow("255 with prefix") << QString(248, QLatin1Char('a'))
                                     << "http://" + QString(248, QLatin1Char('a'));
    QTest::newRow("256 with prefix, refused") << QString(249, QLatin1Char('a')) << QString();
    QTest::newRow("long with its own prefix, refused")
        << "http://" + QString(249, QLatin1Char('b')) << QString();
}

void DialogTest::openurlPutsHttpInFrontOnlyWhenAbsent()
{
    QFETCH(QString, address);
    QFETCH(QString, passed);
    RecordingOpener opener;
    const bool result = openurl(address);
    QCOMPARE(result, !passed.isEmpty());
    QCOMPARE(opener.opened, passed.isEmpty() ? QStringList() : QStringList{passed});
}

void DialogTest::logoOpensTheHomePage()
{
    RecordingOpener opener;
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(opener.opened, QStringList{QStringLiteral("http://ondavix.example.org")});
    QCOMPARE(Form1->Image1->cursor().shape(), Qt::PointingHandCursor);
    // A press on the logo released elsewhere is no click.
    QTest::mousePress(Form1->Image1, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(Form1->Image1, Qt::LeftButton, {}, QPoint(80, 20));
    QCOMPARE(opener.opened.size(), 1);
}

void DialogTest::failedOpenChangesNothingAndSaysNothing()
{
    REQUIRE_WINDOW_ACTIVATION();
    QStringList reported;
    const auto reporter = platform::setErrorReporter([&](const QString& m) { reported << m; });
    // Let the window settle after the dialogs of earlier cases (the focus
    // comes back once it is active again), and rest the pointer on the logo
    // for both pictures.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::mouseMove(Form1->Image1, QPoint(20, 20));
    const QImage before = window_checks::grabWindow(*Form1);
    {
        RecordingOpener failing(false);
        QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(failing.opened.size(), 1);
        QVERIFY(!openurl(kHomePageAddress));
    }
    platform::setErrorReporter(reporter);
    QVERIFY(reported.isEmpty());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(window_checks::grabWindow(*Form1), before);
}

void DialogTest::savesAPictureOfTheDialog()
{
    REQUIRE_WINDOW_ACTIVATION();
    QImage picture;
    QVERIFY(withDialogOpen([&] {
        Form2->resize(234, 123);  // as designed, whatever earlier cases left
        picture = Form2->grab().toImage();
    }));
    QVERIFY(!picture.isNull());
    QVERIFY(picture.save(QStringLiteral(ONDAVIX_TEST_OUTPUT_DIR "/information-dialog.png")));
}

void DialogTest::openedAndClosedAThousandTimesBuildsNothingNew()
{
    REQUIRE_WINDOW_ACTIVATION();
    // The program's one focus frame goes into whichever window has the
    // keys: it is not the dialog's.
    const auto objects = [] {
        return Form2->findChildren<QObject*>().size() - Form2->findChildren<QFocusFrame*>().size();
    };
    const qsizetype children = objects();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    int shown = 0;
    for (int i = 0; i < 1000; ++i) {
        QTimer::singleShot(0, [&shown] {
            shown += Form2->isVisible();
            Form2->close();
        });
        Form1->BitBtn1Click(Form1->BitBtn1);
    }
    QCOMPARE(shown, 1000);
    QCOMPARE(objects(), children);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QCOMPARE(noteLines(), kNote);
    // What the heap keeps is checked by the leak sanitizer in its build.
}

ONDAVIX_WIDGET_TEST_MAIN(DialogTest)
#include "dialog_test.moc"
