// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technologies and the keyboard get from the windows: names,
// roles and values of every control, the chart's description, the tab
// order with the logo, Enter on the logo, Escape on the dialog, and one
// opening for a double click.
#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <cmath>

#include "platform/url.hpp"
#include "support/wait_for.hpp"
#include "ui/experiment_panel.hpp"
#include "ui/form1.hpp"
#include "ui/form2.hpp"
#include "ui/measurement_panel.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

QAccessibleInterface* describe(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

using window_checks::RecordingOpener;

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFocusableControlIsNamed_data();
    void everyFocusableControlIsNamed();
    void slidersReadTheirValueWithItsUnit_data();
    void slidersReadTheirValueWithItsUnit();
    void chartDescribesThePattern();
    void panelsLabelTheirNumbersWithUnitsInWords();
    void windowsHaveTheirRoles();
    void keysGoToTheFirstSliderAtStartUp();
    void tabVisitsTheControlsInOrderWithTheLogo();
    void enterOnTheLogoOpensTheHomePage();
    void doubleClickOnTheLogoOpensItOnce();
    void escapeClosesTheInformationWindow();
    // Last: it activates a window of its own.
    void chartReadsOutItsCursorAsItsValue();
};

void AccessibilityTest::initTestCase()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    if (!QTest::qWaitForWindowActive(Form1))
        QSKIP("this display activates no windows");
}

void AccessibilityTest::everyFocusableControlIsNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::newRow("slit width") << "abarre" << int(QAccessible::Slider);
    QTest::newRow("separation") << "dbarre" << int(QAccessible::Slider);
    QTest::newRow("Calculer") << "comcalc" << int(QAccessible::Button);
    QTest::newRow("wavelength") << "lambbarre" << int(QAccessible::Slider);
    QTest::newRow("?") << "BitBtn1" << int(QAccessible::Button);
    QTest::newRow("logo") << "Image1" << int(QAccessible::Link);
    QTest::newRow("strip") << "pic" << int(QAccessible::Graphic);
    QTest::newRow("chart") << "Chart1" << int(QAccessible::Chart);
}

void AccessibilityTest::everyFocusableControlIsNamed()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    auto* widget = Form1->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* a = describe(widget);
    QVERIFY(a);
    QCOMPARE(int(a->role()), role);
    QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), "no accessible name");
    QVERIFY(a->text(QAccessible::Name) != control);
    if (role == QAccessible::Link)
        QVERIFY(a->actionInterface() &&
                a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void AccessibilityTest::slidersReadTheirValueWithItsUnit_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The value, its range and step, in the unit the name gives.
    QTest::addColumn<int>("valueBefore");
    QTest::addColumn<int>("valueAfter");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("width") << "abarre"
                           << "Largeur des fentes a, en micromètres" << int(Qt::Key_Right) << "12 micromètres"
                           << "13 micromètres" << 12 << 13 << 10 << 100;
    QTest::newRow("separation") << "dbarre"
                                << "Distance entre les fentes d, en micromètres" << int(Qt::Key_Home)
                                << "50 micromètres"
                                << "0 micromètres" << 50 << 0 << 0 << 100;
    QTest::newRow("wavelength") << "lambbarre"
                                << "Longueur d'onde, en nanomètres" << int(Qt::Key_End) << "633 nm"
                                << "750 nm" << 633 << 750 << 400 << 750;
}

void AccessibilityTest::slidersReadTheirValueWithItsUnit()
{
    QFETCH(QString, slider);
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, valueBefore);
    QFETCH(int, valueAfter);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    TForm1 form;
    emit form.created();
    auto* bar = form.findChild<platform::TrackBar*>(slider);
    QAccessibleInterface* a = describe(bar);
    QCOMPARE(a->text(QAccessible::Name), name);
    QCOMPARE(a->text(QAccessible::Value), before);
    QAccessibleValueInterface* value = a->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), valueBefore);
    QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(a->text(QAccessible::Value), after);
    QCOMPARE(value->currentValue().toInt(), valueAfter);
    QCOMPARE(value->minimumValue().toInt(), minimum);
    QCOMPARE(value->maximumValue().toInt(), maximum);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    // The text as the window shows it, also where a bridge carries no value text.
    QAccessibleTextInterface* text = a->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), after);
}

// A reader names a control by the label that names it (its buddy) before
// its own name: that label too says the unit in words, not as a symbol it
// would spell out.
void AccessibilityTest::panelsLabelTheirNumbersWithUnitsInWords()
{
    ExperimentPanel experiment(Form1);
    MeasurementPanel measurement(Form1);
    const struct {
        QWidget* control;
        QString said;
    } rows[] = {
        {experiment.distanceBar, QStringLiteral("Distance de l'écran, en centimètres")},
        {measurement.centreValue, QStringLiteral("Centre de la figure, point de départ, en millimètres")},
    };
    for (const auto& row : rows) {
        QAccessibleInterface* a = describe(row.control);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), row.said);
        const auto labels = a->relations(QAccessible::Labelled);
        for (const auto& [label, relation] : labels)
            QCOMPARE(label->text(QAccessible::Name), row.said);
    }
}

void AccessibilityTest::chartDescribesThePattern()
{
    TForm1 form;
    emit form.created();
    QAccessibleInterface* a = describe(form.Chart1);
    // 12 um, 50 um, 633 nm: fringes 12.66 mm apart, first zeros at 52.75 mm.
    QCOMPARE(
        a->text(QAccessible::Description),
        QStringLiteral("Interfrange 12,7 millimètres, demi-largeur du maximum central 52,7 millimètres"));
    QTest::keyClick(form.dbarre, Qt::Key_Home);
    QCOMPARE(a->text(QAccessible::Description),
             QStringLiteral("Une seule fente\u202F: pas de franges d'interférences, demi-largeur du maximum "
                            "central 52,7 millimètres"));
    QTest::keyClick(form.abarre, Qt::Key_End);
    QVERIFY(a->text(QAccessible::Description).endsWith(QStringLiteral(" 6,33 millimètres")));
}

void AccessibilityTest::chartReadsOutItsCursorAsItsValue()
{
    TForm1 form;
    emit form.created();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* a = describe(form.Chart1);
    QCOMPARE(a->text(QAccessible::Value), QString());  // no readout yet
    form.activateWindow();
    form.Chart1->setFocus(Qt::TabFocusReason);
    ONDAVIX_TRY_VERIFY(form.Chart1->hasFocus());
    QTest::keyClick(form.Chart1, Qt::Key_Right);
    const QString value = a->text(QAccessible::Value);
    QVERIFY2(value.startsWith(QStringLiteral("x = ")) &&
                 value.contains(QStringLiteral("; Interfrange i = λD/d = 12,7 mm")),
             qPrintable(value));
    QCOMPARE(value, form.Chart1->readoutLines().join(QStringLiteral("; ")));
    // The same as a text, and as a number: the cursor's place over the view.
    QAccessibleTextInterface* text = a->textInterface();
    QAccessibleValueInterface* place = a->valueInterface();
    QVERIFY(text && place);
    QCOMPARE(text->text(0, text->characterCount()), value);
    const QList<QPointF>& points = form.Series1->points();
    QCOMPARE(place->currentValue().toDouble(), points[form.Chart1->cursorSample()].x());
    QCOMPARE(place->minimumValue().toDouble(), -100.0);
    QCOMPARE(place->maximumValue().toDouble(), 100.0);
    // Increase and Decrease step the cursor as the arrows do; a value set
    // puts it on the nearest sample.
    const int sample = form.Chart1->cursorSample();
    a->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(form.Chart1->cursorSample(), sample + 1);
    a->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    a->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(form.Chart1->cursorSample(), sample - 1);
    place->setCurrentValue(50.1);
    QVERIFY(std::fabs(place->currentValue().toDouble() - 50.1) < 0.2);
    // What each step tells the desktop's bridge is checked on the bus
    // itself (ui.atspi): this platform has no bridge to tell.
}

void AccessibilityTest::windowsHaveTheirRoles()
{
    QCOMPARE(describe(Form1)->role(), QAccessible::Window);
    QCOMPARE(describe(Form1)->text(QAccessible::Name), QStringLiteral("Fentes de young"));
    QCOMPARE(describe(Form2)->role(), QAccessible::Dialog);
    QCOMPARE(describe(Form2)->text(QAccessible::Name), QStringLiteral("Informations"));
}

void AccessibilityTest::keysGoToTheFirstSliderAtStartUp()
{
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->abarre));
    // The chart takes the keys for its readout cursor, by Tab or a click.
    QCOMPARE(Form1->Chart1->focusPolicy(), Qt::StrongFocus);
}

void AccessibilityTest::tabVisitsTheControlsInOrderWithTheLogo()
{
    Form1->abarre->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"abarre", "dbarre", "comcalc", "lambbarre", "Chart1", "BitBtn1", "Image1",
                                   "abarre"}));
    // The logo shows where the keyboard is, by the focus frame around it.
    const QRect around =
        QRect(Form1->Image1->mapTo(Form1, QPoint(0, 0)), Form1->Image1->size()).adjusted(-4, -4, 4, 4);
    Form1->Image1->setFocus();
    const QImage focused = Form1->grab(around).toImage();
    Form1->abarre->setFocus();
    const QImage unfocused = Form1->grab(around).toImage();
    QVERIFY(focused != unfocused);
}

void AccessibilityTest::enterOnTheLogoOpensTheHomePage()
{
    RecordingOpener opener;
    Form1->Image1->setFocus();
    QTest::keyClick(Form1->Image1, Qt::Key_Return);
    QTest::keyClick(Form1->Image1, Qt::Key_Space);
    QCOMPARE(opener.opened, QStringList({"http://ondavix.example.org", "http://ondavix.example.org"}));
    describe(Form1->Image1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opener.opened.size(), 3);
    Form1->abarre->setFocus();
}

void AccessibilityTest::doubleClickOnTheLogoOpensItOnce()
{
    // Through the window system, which makes the second press a double click.
    RecordingOpener opener;
    const QPoint logo = Form1->Image1->mapTo(Form1, QPoint(20, 20));
    QTest::mouseDClick(Form1->windowHandle(), Qt::LeftButton, {}, logo);
    QCOMPARE(opener.opened.size(), 1);
    // A single click later still opens it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, logo);
    QCOMPARE(opener.opened.size(), 2);
}

void AccessibilityTest::escapeClosesTheInformationWindow()
{
    const testing_support::ModalWatch::Intended informationWindow(Form2);  // closed below
    bool opened = false, closedByEscape = false;
    QTimer::singleShot(0, [&] {
        opened = Form2->isVisible() && QTest::qWaitForWindowActive(Form2);
        // Escape as the window system delivers it, to the dialog's focus.
        QTest::keyClick(Form2->windowHandle(), Qt::Key_Escape);
        closedByEscape = !Form2->isVisible();
        Form2->close();  // never leave the modal loop running
    });
    Form1->BitBtn1->setFocus();
    QTest::keyClick(Form1->BitBtn1, Qt::Key_Space);  // "?" by key, as a click
    QVERIFY(opened);
    QVERIFY(closedByEscape);
    QVERIFY(!Form2->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The main window takes keys again.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const window_checks::Form1Restorer restorer;
    const QString before = Form1->Label1->text();
    QTest::keyClick(Form1->abarre, Qt::Key_Right);
    QVERIFY(Form1->Label1->text() != before);
}

ONDAVIX_WIDGET_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
