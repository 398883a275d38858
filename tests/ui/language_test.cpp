// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language follows the desktop's: run with LANGUAGE set,
// and ONDAVIX_EXPECTED_LANGUAGE saying what the windows must speak.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "ui/chart_tools.hpp"
#include "ui/command_line.hpp"
#include "ui/file_problems.hpp"
#include "ui/form1.hpp"
#include "ui/form2.hpp"
#include "ui/interface_language.hpp"
#include "ui/measurement_tools.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFirstLanguageItSpeaks_data();
    void choosesTheFirstLanguageItSpeaks();
    void windowsSpeakTheDesktopsLanguage();
    void chartMenuEntriesEachHaveTheirOwnLetter();
    void systemsReasonsInTheInterfacesLanguage_data();
    void systemsReasonsInTheInterfacesLanguage();
    void failedExportIsSaidWholeInTheInterfacesLanguage();
    void unreadableMeasurementIsSaidInTheInterfacesLanguage();
    void optionTextsOfTheManualInTheInterfacesLanguage();
};

namespace {

bool speaksEnglish() { return qEnvironmentVariable("ONDAVIX_EXPECTED_LANGUAGE") == QLatin1String("en"); }

// The reasons the window says for the common error numbers, in French and
// in English.
const struct {
    const char* name;
    int error;
    const char* french;
    const char* english;
} kReasons[] = {
    {"EACCES", EACCES, "permission refusée", "permission denied"},
    {"EPERM", EPERM, "opération non permise", "operation not permitted"},
    {"EROFS", EROFS, "système de fichiers en lecture seule", "read-only file system"},
    {"ENOSPC", ENOSPC, "plus de place sur le disque", "no space left on the disk"},
    {"EDQUOT", EDQUOT, "quota de disque dépassé", "disk quota exceeded"},
    {"ENOENT", ENOENT, "aucun fichier ou dossier de ce nom", "no such file or folder"},
    {"ENOTDIR", ENOTDIR, "une partie du chemin n'est pas un dossier", "a part of the path is not a folder"},
    {"EISDIR", EISDIR, "c'est un dossier", "it is a folder"},
    {"EEXIST", EEXIST, "le fichier existe déjà", "the file already exists"},
    {"ELOOP", ELOOP, "trop de liens symboliques", "too many symbolic links"},
    {"ENAMETOOLONG", ENAMETOOLONG, "nom de fichier trop long", "file name too long"},
    {"EFBIG", EFBIG, "fichier trop gros", "file too large"},
    {"EIO", EIO, "erreur d'entrée-sortie", "input/output error"},
    {"EBUSY", EBUSY, "périphérique occupé", "device busy"},
    {"EMFILE", EMFILE, "trop de fichiers ouverts", "too many open files"},
    {"ENOMEM", ENOMEM, "mémoire insuffisante", "out of memory"},
};

QString reasonFor(int error)
{
    for (const auto& r : kReasons)
        if (r.error == error)
            return QString::fromUtf8(speaksEnglish() ? r.english : r.french);
    return {};
}

}  // namespace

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
    QCOMPARE(Form1->abarre->accessibleName(),
             says("Largeur des fentes a, en micromètres", "Slit width a, in micrometres"));
    QCOMPARE(Form1->dbarre->accessibleName(), says("Distance entre les fentes d, en micromètres",
                                                   "Distance between the slits d, in micrometres"));
    QCOMPARE(Form1->lambbarre->accessibleName(),
             says("Longueur d'onde, en nanomètres", "Wavelength, in nanometres"));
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
    // The platform layer's own messages.
    QCOMPARE(QCoreApplication::translate("platform::dispatch", "Erreur inconnue"),
             says("Erreur inconnue", "Unknown error"));
    QCOMPARE(QCoreApplication::translate("platform::Bitmap", "Ressource bitmap introuvable\u202F: %1"),
             says("Ressource bitmap introuvable\u202F: %1", "Bitmap resource not found: %1"));
}

void LanguageTest::systemsReasonsInTheInterfacesLanguage_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    for (const auto& r : kReasons)
        QTest::newRow(r.name) << r.error << QString::fromUtf8(r.french) << QString::fromUtf8(r.english);
    // Beyond the table, the system's own text is the last resort.
    const QString system = QString::fromLocal8Bit(std::strerror(EDOM));
    QTest::newRow("EDOM, the system's text") << EDOM << system << system;
}

void LanguageTest::systemsReasonsInTheInterfacesLanguage()
{
    if (qEnvironmentVariableIsEmpty("ONDAVIX_EXPECTED_LANGUAGE"))
        QSKIP("run with LANGUAGE and ONDAVIX_EXPECTED_LANGUAGE set (CTest does)");
    QFETCH(int, error);
    QFETCH(QString, french);
    QFETCH(QString, english);
    QCOMPARE(FileProblems::reason(error), speaksEnglish() ? english : french);
}

void LanguageTest::failedExportIsSaidWholeInTheInterfacesLanguage()
{
    if (qEnvironmentVariableIsEmpty("ONDAVIX_EXPECTED_LANGUAGE"))
        QSKIP("run with LANGUAGE and ONDAVIX_EXPECTED_LANGUAGE set (CTest does)");
    // A folder no new file goes in: one made read-only, or for root (whom
    // permissions do not stop) the kernel's own, where no one creates files.
    QTemporaryDir made;
    QString folder = made.path();
    if (::geteuid() == 0)
        folder = QStringLiteral("/sys");
    else
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QByteArray probe = QDir(folder).filePath(QStringLiteral(".probe-XXXXXX")).toLocal8Bit();
    const int fd = ::mkstemp(probe.data());
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
        QSKIP("this folder takes new files here: no read-only folder to write into");
    }
    const QString why = reasonFor(error);
    QVERIFY2(!why.isEmpty(), std::strerror(error));
    const QString path = QDir(folder).filePath(QStringLiteral("motif.png"));
    ChartExport& exports = Form1->chartTools->exports();
    const auto kept = exports.chooseFile;
    exports.chooseFile = [&](const QString&, const QString&, const QString&) { return path; };
    window_checks::MessageBoxSeen box;
    window_checks::closeNextMessageBox(box);
    exports.askAndSavePicture();
    exports.chooseFile = kept;
    QFile::setPermissions(made.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString expected =
        speaksEnglish()
            ? QStringLiteral("%1 was not written; a file that was there is left as it was.\ncannot create a "
                             "file in %2: %3")
            : QStringLiteral(
                  "%1 n'a pas été écrit\u202F; un fichier qui s'y trouvait reste tel qu'il était.\n"
                  "impossible de créer un fichier dans %2\u202F: %3");
    QCOMPARE(box.text, expected.arg(path, folder, why));
    QCOMPARE(box.title,
             speaksEnglish() ? QStringLiteral("Save picture") : QStringLiteral("Enregistrer l'image"));
}

void LanguageTest::unreadableMeasurementIsSaidInTheInterfacesLanguage()
{
    if (qEnvironmentVariableIsEmpty("ONDAVIX_EXPECTED_LANGUAGE"))
        QSKIP("run with LANGUAGE and ONDAVIX_EXPECTED_LANGUAGE set (CTest does)");
    const QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("absente.csv"));
    const QString said = speaksEnglish() ? QStringLiteral("cannot open %1: %2")
                                         : QStringLiteral("impossible d'ouvrir %1\u202F: %2");
    QCOMPARE(Form1->measurementTools->load(csv), said.arg(csv, reasonFor(ENOENT)));
    // A photograph, in the refusal's box.
    const QString photo = folder.filePath(QStringLiteral("absente.png"));
    window_checks::MessageBoxSeen box;
    window_checks::closeNextMessageBox(box);
    Form1->measurementTools->open(photo);
    QVERIFY2(box.text.endsWith(QStringLiteral("\n") + said.arg(photo, reasonFor(ENOENT))),
             qPrintable(box.text));
}

void LanguageTest::optionTextsOfTheManualInTheInterfacesLanguage()
{
    // What the manual page says of the window's options beyond --help,
    // which its page in each language is built from.
    const QString expected = qEnvironmentVariable("ONDAVIX_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run with LANGUAGE and ONDAVIX_EXPECTED_LANGUAGE set (CTest does)");
    const QStringList missing = untranslatedOptionTexts(expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QCOMPARE(optionDetails(u"--measurement"),
             speaksEnglish()
                 ? QStringLiteral("Once the window is up, with its panel open; the file is read as "
                                  "\\fBondavix-fit\\fR(1) reads it.")
                 : QStringLiteral("Une fois la fenêtre ouverte, avec son panneau ; le fichier est "
                                  "lu comme \\fBondavix-fit\\fR(1) le lit."));
    QVERIFY(!optionDetails(u"--version").isEmpty());
    QVERIFY(optionDetails(u"--bogus").isEmpty());
    QVERIFY(optionDetails(u"-v").isEmpty());
    // Speaking French, the program has installed no translation: one said
    // to be in use lacks every text of the options, which a page in that
    // language would then hold in French.
    if (!speaksEnglish())
        QCOMPARE(untranslatedOptionTexts(QStringLiteral("en")).size(), 6);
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
