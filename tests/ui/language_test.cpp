// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language follows the desktop's: run with LANGUAGE set,
// and ONDAVIX_EXPECTED_LANGUAGE saying what the windows must speak.
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMap>

#include "ui/form1.hpp"
#include "ui/form2.hpp"
#include "ui/interface_language.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFirstLanguageItSpeaks_data();
    void choosesTheFirstLanguageItSpeaks();
    void windowsSpeakTheDesktopsLanguage();
    void chartMenuEntriesEachHaveTheirOwnLetter();
};

void LanguageTest::choosesTheFirstLanguageItSpeaks_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    const QStringList english{"en"};
    QTest::newRow("English first") << QStringList{"en-GB", "fr"} << "en";
    QTest::newRow("French first") << QStringList{"fr-FR", "en"} << "fr";
    QTest::newRow("unknown, then English") << QStringList{"de-DE", "en-US"} << "en";
    QTest::newRow("unknown only") << QStringList{"de-DE"} << "fr";
    QTest::newRow("none") << QStringList{} << "fr";
    QTest::newRow("written with an underscore") << QStringList{"EN_us"} << "en";
}

void LanguageTest::choosesTheFirstLanguageItSpeaks()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    QCOMPARE(interfaceLanguage(desktop, {QStringLiteral("en")}), chosen);
}

void LanguageTest::windowsSpeakTheDesktopsLanguage()
{
    const QString expected = qEnvironmentVariable("ONDAVIX_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run with LANGUAGE and ONDAVIX_EXPECTED_LANGUAGE set (CTest does)");
    const bool english = expected == QLatin1String("en");
    const auto says = [english](const char* french, const char* inEnglish) {
        return QString::fromUtf8(english ? inEnglish : french);
    };
    QCOMPARE(Form1->windowTitle(), says("Fentes de young", "Young's slits"));
    QCOMPARE(Form1->Label1->text(), says("a: 12 micromètres", "a: 12 micrometres"));
    QCOMPARE(Form1->Label2->text(), says("d: 50 micromètres", "d: 50 micrometres"));
    QCOMPARE(Form1->etiklamb->text(), QStringLiteral("633 nm"));
    QCOMPARE(Form1->comcalc->text(), says("Calculer", "Compute"));
    QCOMPARE(Form1->Chart1->titleText(), says("Franges d'interférences", "Interference fringes"));
    QCOMPARE(Form1->Chart1->footText(), QStringLiteral("Position (mm)"));
    QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("?"));
    // What a screen reader names the sliders, with their units.
    QCOMPARE(Form1->abarre->accessibleName(), says("Largeur des fentes a (µm)", "Slit width a (µm)"));
    QCOMPARE(Form1->dbarre->accessibleName(), says("Distance entre les fentes d (µm)", "Distance between the slits d (µm)"));
    QCOMPARE(Form1->lambbarre->accessibleName(), says("Longueur d'onde (nm)", "Wavelength (nm)"));
    QCOMPARE(Form2->windowTitle(), says("Informations", "Information"));
    QCOMPARE(Form2->Memo1->toPlainText().split(QLatin1Char('\n')).value(0),
             says("- Les calculs sont effectués sur la base d'un ", "- The calculations assume a screen "));
    QCOMPARE(Form2->Memo1->toPlainText().split(QLatin1Char('\n')).size(), 7);
    // Moving a slider writes its label in the same language.
    {
        const window_checks::Form1Restorer restorer;
        QTest::keyClick(Form1->abarre, Qt::Key_Right);
        QCOMPARE(Form1->Label1->text(), says("a: 13 micromètres", "a: 13 micrometres"));
    }
    // Numbers and Qt's own texts follow too.
    QCOMPARE(QLocale().decimalPoint(), english ? QStringLiteral(".") : QStringLiteral(","));
    QCOMPARE(Form1->Chart1->labelText(0.5), english ? QStringLiteral("0.5") : QStringLiteral("0,5"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), says("Annuler", "Cancel"));
}

void LanguageTest::chartMenuEntriesEachHaveTheirOwnLetter()
{
    // In the open menu a letter picks its entry at once only where no
    // other entry has it; in every language, every entry has one.
    QMap<int, QString> taken;
    for (const QAction* action : Form1->Chart1->actions()) {
        if (action->isSeparator())
            continue;
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(action->text() + QStringLiteral(": no letter (&)")));
        const int key = letter[0].key();
        QVERIFY2(!taken.contains(key),
                 qPrintable(action->text() + QStringLiteral(" has the letter of ") + taken.value(key)));
        taken.insert(key, action->text());
    }
    QVERIFY(taken.size() >= 11);
}

ONDAVIX_WIDGET_TEST_MAIN(LanguageTest)
#include "language_test.moc"
