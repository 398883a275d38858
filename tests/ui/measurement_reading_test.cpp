// SPDX-License-Identifier: GPL-3.0-or-later
// What the window reads as a measurement: a sensor's export by its named
// columns; and never anything but a file. A pipe that no program writes
// into is refused at once, in a message box that says why, where reading
// it would have waited for ever; a device is refused too.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "support/pipe_unblocker.hpp"
#include "support/wait_for.hpp"
#include "ui/chart_tools.hpp"
#include "ui/column_dialog.hpp"
#include "ui/comparison.hpp"
#include "ui/form1.hpp"
#include "ui/measurement_panel.hpp"
#include "ui/measurement_tools.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

// A main window of its own whose file chooser answers what the test says.
struct Window : window_checks::SetWindow {
    Window()
    {
        form.measurementTools->chooseFile = [this] { return chosen; };
    }
    MeasurementTools& tools() const { return *form.measurementTools; }
    QTemporaryDir folder;
    QString chosen;
};

}  // namespace

class MeasurementReadingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aSensorsExportIsReadByItsColumns();
    void columnsTheHeaderLeavesOpenAreAsked_data();
    void columnsTheHeaderLeavesOpenAreAsked();
    void theColumnDialogTakesTheKeys();
    void aPipeIsRefusedAtOnce();
    void aDeviceIsRefused();
};

void MeasurementReadingTest::initTestCase() { QCOMPARE(QLocale().language(), QLocale::French); }

void MeasurementReadingTest::aSensorsExportIsReadByItsColumns()
{
    Window w;
    const QString path = QStringLiteral(ONDAVIX_TEST_DATA "/sensor/single_slit_scan.csv");
    QCOMPARE(w.tools().load(path), QString());
    const pattern::Measurement& m = w.tools().comparison().measurement();
    // The file's fourth column in metres, its second in lux: its lines,
    // read by eye, from -0.00200 m (350.1 lux) to 0.03025 m.
    QCOMPARE(m.points.size(), std::size_t(300));
    QVERIFY(std::fabs(m.points.front().xMillimetres + 2.00) < 1e-9);
    QCOMPARE(m.points.front().intensity, 350.1);
    QVERIFY(std::fabs(m.points.back().xMillimetres - 30.25) < 1e-9);
    QVERIFY(m.columns);
    QCOMPARE(m.columns->position, std::size_t(4));
    QCOMPARE(m.columns->intensity, std::size_t(2));
    QCOMPARE(m.columns->positionName, std::string("Position (m)"));
    QCOMPARE(m.columns->unit, std::string("metres"));
    // The report says what was read, to be checked against the file.
    const QString read =
        QStringLiteral("Lu\u202F: la position dans la colonne 4 «\u202FPosition (m)\u202F», en "
                       "mètres\u202F; l'intensité dans la colonne 2 «\u202FLight Intensity (lux)"
                       "\u202F».");
    QVERIFY2(w.tools().panel().report->toPlainText().contains(read),
             qPrintable(w.tools().panel().report->toPlainText()));
}

// Two columns the intensity's names fit, light and voltage, or no header
// at all: the header does not say which to read, and the window asks.
void MeasurementReadingTest::columnsTheHeaderLeavesOpenAreAsked_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("expectedHeaders");
    QTest::newRow("two intensities") << QByteArray("Temps (s);Lumière (lux);Capteur (V);Position (m)\n") << 4;
    QTest::newRow("no header") << QByteArray() << 0;
}

void MeasurementReadingTest::columnsTheHeaderLeavesOpenAreAsked()
{
    QFETCH(QByteArray, header);
    QFETCH(int, expectedHeaders);
    Window w;
    // Time, light, a voltage, then the position in metres (mm without a header).
    QByteArray text = header;
    for (int i = 0; i < 40; ++i)
        text += QByteArray::number(0.05 * i) + ';' + QByteArray::number(100 + (i % 7) * 30) + ';' +
                QByteArray::number(1 + i % 3) + ';' + QByteArray::number(header.isEmpty() ? i : 0.001 * i) +
                '\n';
    const QString path = w.folder.filePath(QStringLiteral("capteur.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    int asked = 0;
    pattern::ReadDetail seen;
    std::optional<pattern::ReadOptions> answer;
    w.tools().askColumns = [&](const QString& name, const pattern::ReadDetail& columns, const QString& why) {
        ++asked;
        seen = columns;
        [&] { QVERIFY2(name == QStringLiteral("capteur.csv") && !why.isEmpty(), qPrintable(why)); }();
        return answer;
    };

    // Cancelled: nothing is loaded, and nothing else is asked.
    w.tools().open(path);
    QCOMPARE(asked, 1);
    QCOMPARE(seen.columnCount, std::size_t(4));
    QCOMPARE(static_cast<int>(seen.headers.size()), expectedHeaders);
    if (expectedHeaders > 0)
        QCOMPARE(seen.headers[3], std::string("Position (m)"));
    QVERIFY(!w.tools().comparison().holdsMeasurement());

    // Answered: the position from the fourth column, the light from the second.
    answer = pattern::ReadOptions{4, 2, 0};
    w.tools().open(path);
    QCOMPARE(asked, 2);
    QVERIFY(w.tools().comparison().holdsMeasurement());
    const pattern::Measurement& m = w.tools().comparison().measurement();
    QCOMPARE(m.points.size(), std::size_t(40));
    QCOMPARE(m.points.back().xMillimetres, 39.0);  // 0.039 m, or 39 mm without a header
    QCOMPARE(m.points.back().intensity, 100.0 + (39 % 7) * 30);
    // The panel holds the choice, to be changed there.
    QVERIFY(w.tools().panel().columnsBox->isVisibleTo(&w.tools().panel()));
    QCOMPARE(w.tools().panel().positionColumn->value(), 4);
    QCOMPARE(w.tools().panel().intensityColumn->value(), 2);
}

// The dialog itself: the columns by their headers, chosen with the keys,
// its button's letter; a choice that gives a column two roles is said in
// the dialog, which stays open.
void MeasurementReadingTest::theColumnDialogTakesTheKeys()
{
    ColumnDialog dialog;
    dialog.setColumns(QStringLiteral("capteur.csv"), 3, {"t (s)", "I (lux)", "x (mm)"},
                      QStringLiteral("Les colonnes pourraient…"));
    QCOMPARE(dialog.position->count(), 4);
    QCOMPARE(dialog.position->itemText(3), QStringLiteral("colonne 3 «\u202Fx (mm)\u202F»"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.position->setFocus();
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(dialog.position, Qt::Key_Down);
    dialog.intensity->setFocus();
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(dialog.intensity, Qt::Key_Down);
    // Both on column 3: refused in the dialog.
    QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.findChildren<QLabel*>().size() > 0);
    QTest::keyClick(dialog.intensity, Qt::Key_Up);
    QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
    ONDAVIX_TRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const pattern::ReadOptions chosen = dialog.chosen();
    QCOMPARE(chosen.positionColumn, std::size_t(3));
    QCOMPARE(chosen.intensityColumn, std::size_t(2));
    QCOMPARE(chosen.sigmaColumn, std::size_t(0));
}

void MeasurementReadingTest::aPipeIsRefusedAtOnce()
{
    Window w;
    w.chosen = w.folder.filePath(QStringLiteral("capteur en direct"));
    QCOMPARE(::mkfifo(QFile::encodeName(w.chosen).constData(), 0600), 0);

    // Chosen from the chart's menu: a message box, closed once it shows.
    window_checks::MessageBoxSeen seen;
    {
        testing_support::PipeUnblocker unblocker(QFile::encodeName(w.chosen).toStdString());
        window_checks::closeNextMessageBox(seen);
        w.form.chartTools->compareMeasurement->trigger();
        QCoreApplication::processEvents();  // the box's closer runs now, were there no box
        QVERIFY2(unblocker.returned(), "the window waited for a program to write into the pipe");
    }
    QCOMPARE(seen.title, QStringLiteral("Comparer avec une mesure"));
    QVERIFY2(seen.text.contains(QStringLiteral("n'a pas été chargé")) &&
                 seen.text.contains(
                     QStringLiteral("capteur en direct n'est pas un fichier ordinaire mais un tube")),
             qPrintable(seen.text));
    QVERIFY(!w.tools().comparison().holdsMeasurement());

    // Read without asking: the same reason, at once.
    testing_support::PipeUnblocker unblocker(QFile::encodeName(w.chosen).toStdString());
    const QString why = w.tools().load(w.chosen);
    QVERIFY2(unblocker.returned(), "the window waited for a program to write into the pipe");
    QVERIFY2(why.contains(QStringLiteral("n'est pas un fichier ordinaire mais un tube")), qPrintable(why));
    QVERIFY(!w.tools().comparison().holdsMeasurement());
}

void MeasurementReadingTest::aDeviceIsRefused()
{
    Window w;
    const QString why = w.tools().load(QStringLiteral("/dev/zero"));
    QVERIFY2(why.contains(QStringLiteral("/dev/zero est un disque ou un périphérique, pas un fichier")),
             qPrintable(why));
    QVERIFY(!w.tools().comparison().holdsMeasurement());
}

ONDAVIX_WIDGET_TEST_MAIN(MeasurementReadingTest)
#include "measurement_reading_test.moc"
