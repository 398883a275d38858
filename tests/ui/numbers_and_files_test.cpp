// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the readout writes and the files the window writes: the
// readout's decimals follow the chart's view, a PNG's density matches its
// pixels and its text says the setting, and the file dialogs start in the
// folder last chosen on a name that says the setting; a FIFO no program
// reads never holds the window.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <thread>

#include "support/pipe_unblocker.hpp"
#include "support/wait_for.hpp"
#include "ui/chart_tools.hpp"
#include "ui/form1.hpp"
#include "ui/measurement_tools.hpp"
#include "ui/pattern_texts.hpp"
#include "ui/program_settings.hpp"
#include "ui/recent_folder.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

struct Window : window_checks::SetWindow {
    using SetWindow::SetWindow;
    chart::Chart* chart() const { return form.Chart1; }
    ChartExport& exports() const { return form.chartTools->exports(); }
};

// The decimals of each number followed by " mm" in the readout's lines.
QList<int> decimalsOfLengths(const QStringList& lines)
{
    QList<int> decimals;
    const QRegularExpression length(QStringLiteral("(-?[0-9]+)(?:,([0-9]+))? mm"));
    for (const QString& line : lines)
        for (auto m = length.globalMatch(line); m.hasNext();)
            decimals << static_cast<int>(m.next().captured(2).size());
    return decimals;
}

// What a PNG holds once read back from its bytes.
struct ReadBack {
    QImage image;
    QString description, software;
};
ReadBack readBack(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "PNG");
    ReadBack got;
    // The text chunks, read before the pixels.
    got.description = reader.text(QStringLiteral("Description"));
    got.software = reader.text(QStringLiteral("Software"));
    got.image = reader.read();
    return got;
}

}  // namespace

class NumbersAndFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readoutDecimalsFollowTheView_data();
    void readoutDecimalsFollowTheView();
    void pngDensityMatchesItsPixelsAndItsTextSaysTheSetting_data();
    void pngDensityMatchesItsPixelsAndItsTextSaysTheSetting();
    void fileNameSaysTheSetting_data();
    void fileNameSaysTheSetting();
    void dialogsStartInTheFolderLastChosen();
    void aPipeNoProgramReadsIsRefusedAndTheWindowAnswers();
};

void NumbersAndFilesTest::init()
{
    // Each case starts with nothing remembered.
    QFile::remove(program_settings::filePath());
}

void NumbersAndFilesTest::readoutDecimalsFollowTheView_data()
{
    QTest::addColumn<double>("halfWidth");  // of the view shown, in mm; 0: the full view
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("halfWidthLine");
    // The keyboard cursor starts on the sample nearest the centre: 0.00029
    // mm from it in the full view's sweep, on it in a zoom's finer curve;
    // lambda D / a = 633 nm x 1 m / 12 um = 52.75 mm exactly. A pixel of
    // the full view is a third of a millimetre and its samples 0.2 mm
    // apart: tenths; zoomed, a pixel's width gives the decimals, down to
    // the narrowest view (1 mm) however narrow the zoom asked for.
    QTest::newRow("full view") << 0.0 << "x = 0,0 mm · I = 1,00"
                               << "Demi-largeur du maximum central λD/a = 52,8 mm";
    QTest::newRow("zoomed to 20 mm") << 10.0 << "x = 0,00 mm · I = 1,00"
                                     << "Demi-largeur du maximum central λD/a = 52,75 mm";
    QTest::newRow("zoomed to 2 mm") << 1.0 << "x = 0,000 mm · I = 1,00"
                                    << "Demi-largeur du maximum central λD/a = 52,750 mm";
    QTest::newRow("zoomed to 20 um, shown as the narrowest")
        << 0.01 << "x = 0,000 mm · I = 1,00"
        << "Demi-largeur du maximum central λD/a = 52,750 mm";
}

void NumbersAndFilesTest::readoutDecimalsFollowTheView()
{
    QFETCH(double, halfWidth);
    QFETCH(QString, x);
    QFETCH(QString, halfWidthLine);
    Window w;
    chart::Chart* chart = w.chart();
    if (halfWidth > 0)
        chart->zoomTo(QRectF(-halfWidth, 1.1, 2 * halfWidth, -1.2));
    QCOMPARE(chart->isZoomed(), halfWidth > 0);
    w.form.activateWindow();
    chart->setFocus(Qt::TabFocusReason);
    ONDAVIX_TRY_VERIFY(!chart->readoutLines().isEmpty());
    const QStringList lines = chart->readoutLines();
    QCOMPARE(lines.value(0), x);
    QCOMPARE(lines.value(2), halfWidthLine);
    // One number of decimals for every length: the finest the view tells
    // apart, a pixel of it (or the samples' step where finer), no finer.
    const QList<int> decimals = decimalsOfLengths(lines);
    QCOMPARE(decimals.size(), 3);
    QCOMPARE(decimals.count(decimals.constFirst()), decimals.size());
    const QPointF range = chart->bottomRange();
    const double pixel = (range.y() - range.x()) / chart->plotArea().width();
    const double digit = std::pow(10.0, -decimals.constFirst());
    QVERIFY2(
        digit <= pixel && (decimals.constFirst() == 0 || 10 * digit > std::min(pixel, 0.2)),
        qPrintable(QStringLiteral("a pixel of %1 mm, %2 decimals").arg(pixel).arg(decimals.constFirst())));
    // Hovered, with the keyboard elsewhere: the same decimals.
    w.form.abarre->setFocus();
    // Moved within the window: a pointer left where it was over another
    // window is no hover.
    const QRect area = chart->plotArea();
    QTest::mouseMove(chart, area.center());
    QTest::mouseMove(chart, QPoint(area.left() + area.width() / 3, area.center().y()));
    ONDAVIX_TRY_VERIFY(!chart->readoutLines().isEmpty());
    QVERIFY(chart->readoutLines().value(0) != x);
    QCOMPARE(decimalsOfLengths(chart->readoutLines()), decimals);
    chart->repaint();
    const QString picture =
        QStringLiteral(ONDAVIX_TEST_OUTPUT_DIR "/readout-%1.png")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(chart->grab().save(picture));
}

void NumbersAndFilesTest::pngDensityMatchesItsPixelsAndItsTextSaysTheSetting_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("dotsPerMetre");
    // 96 pixels to the inch of the window, 0.0254 m to the inch.
    QTest::newRow("the window's density") << 1.0 << 3780;
    QTest::newRow("twice the window's density") << 2.0 << 7559;
}

void NumbersAndFilesTest::pngDensityMatchesItsPixelsAndItsTextSaysTheSetting()
{
    QFETCH(double, ratio);
    QFETCH(int, dotsPerMetre);
    Window w(20, 50, 233);
    const QString setting = QStringLiteral("a = 20 µm, d = 50 µm, 633 nm");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&buffer, "PNG").write(w.exports().pngPicture(ratio)));
    const ReadBack png = readBack(buffer.data());
    QCOMPARE(png.image.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(png.image.dotsPerMeterY(), dotsPerMetre);
    QCOMPARE(png.description, setting);
    QCOMPARE(png.software, QStringLiteral("Ondavix ") + QCoreApplication::applicationVersion());
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    // Shown at its density, it is the window's size: 96 r pixels to the inch.
    const QSize pixels = png.image.size();
    QVERIFY(std::fabs(png.image.dotsPerMeterX() * 0.0254 - 96 * ratio) < 0.05);

    // The file the menu saves: at twice the screen's density, said so.
    if (ratio == 2 && w.form.screen()->devicePixelRatio() == 1) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("motif.png"));
        QCOMPARE(w.exports().savePicture(path).error, QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ReadBack saved = readBack(file.readAll());
        QCOMPARE(saved.image.size(), pixels);
        QCOMPARE(saved.image.dotsPerMeterX(), dotsPerMetre);
        QCOMPARE(saved.description, setting);
    }
}

void NumbersAndFilesTest::fileNameSaysTheSetting_data()
{
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("light");
    QTest::addColumn<QString>("name");
    const int mono = static_cast<int>(model::Light::monochromatic);
    QTest::newRow("two slits at 1 m") << 2 << 100 << mono << "fentes-a12-d50-633nm";
    QTest::newRow("three slits at 1.5 m") << 3 << 150 << mono << "fentes3-a12-d50-633nm-D150cm";
    QTest::newRow("one slit: no separation") << 1 << 100 << mono << "fente-a12-633nm";
    QTest::newRow("daylight") << 2 << 100 << static_cast<int>(model::Light::daylightD65)
                              << "fentes-a12-d50-D65";
    QTest::newRow("lamp, 40 cm") << 2 << 40 << static_cast<int>(model::Light::incandescentA)
                                 << "fentes-a12-d50-A-D40cm";
}

void NumbersAndFilesTest::fileNameSaysTheSetting()
{
    QFETCH(int, slits);
    QFETCH(int, distance);
    QFETCH(int, light);
    QFETCH(QString, name);
    pattern::Setting setting;
    setting.slits = slits;
    setting.distanceCentimetres = distance;
    setting.light = static_cast<model::Light>(light);
    const QString stem = PatternTexts::fileStem(setting);
    QCOMPARE(stem, name);
    // Letters, digits and hyphens: a name any file system takes.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9-]+$")).match(stem).hasMatch());
}

void NumbersAndFilesTest::dialogsStartInTheFolderLastChosen()
{
    Window w(20, 40, 233);
    QTemporaryDir pictures, data, measurements;
    QString suggested;
    QString answer;
    w.exports().chooseFile = [&](const QString&, const QString& proposed, const QString&) {
        suggested = proposed;
        return answer;
    };
    // Nothing chosen yet: the working folder, the setting's name.
    w.exports().askAndSavePicture();
    QCOMPARE(suggested, QDir::current().filePath(QStringLiteral("fentes-a20-d40-633nm.png")));
    // Cancelled: nothing remembered.
    w.exports().askAndExportCsv(pattern::CsvStyle::plain);
    QCOMPARE(suggested, QDir::current().filePath(QStringLiteral("fentes-a20-d40-633nm.csv")));

    // An SVG saved: the next picture starts there, as an SVG; the data too.
    answer = pictures.filePath(QStringLiteral("figure.svg"));
    w.exports().askAndSavePicture();
    QVERIFY(QFile::exists(answer));
    answer.clear();
    w.exports().askAndSavePicture();
    QCOMPARE(suggested, QDir(pictures.path()).filePath(QStringLiteral("fentes-a20-d40-633nm.svg")));
    answer = data.filePath(QStringLiteral("donnees.csv"));
    w.exports().askAndExportCsv(pattern::CsvStyle::plain);
    QVERIFY(QFile::exists(answer));
    answer.clear();
    w.exports().askAndExportCsv(pattern::CsvStyle::french);
    QCOMPARE(suggested, QDir(data.path()).filePath(QStringLiteral("fentes-a20-d40-633nm.csv")));

    // A measurement opened: the next dialog starts in its folder, and so
    // does the next run, which reads the same settings.
    const QString measured = measurements.filePath(QStringLiteral("capteur.csv"));
    w.form.measurementTools->chooseFile = [&] { return measured; };
    window_checks::MessageBoxSeen box;
    window_checks::closeNextMessageBox(box);  // the file is not there: refused
    w.form.measurementTools->askAndOpen();
    QCOMPARE(recentFolder(), measurements.path());
    w.exports().askAndSavePicture();
    QCOMPARE(suggested, QDir(measurements.path()).filePath(QStringLiteral("fentes-a20-d40-633nm.svg")));

    // A folder since removed is no place to start.
    QVERIFY(measurements.remove());
    QCOMPARE(recentFolder(), QDir::currentPath());
}

// The data exported into a FIFO that no program reads: refused in a
// message box after the window's short wait, never a window held until
// something reads (the unblocker's reader would come after ten seconds),
// and a real click on "Calculer" taken at once after. With a program
// reading it, the data reaches that program.
void NumbersAndFilesTest::aPipeNoProgramReadsIsRefusedAndTheWindowAnswers()
{
    Window w(20, 40, 233);
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("tube.csv"));
    const std::string fifoName = QFile::encodeName(fifo).toStdString();
    QCOMPARE(::mkfifo(fifoName.c_str(), 0600), 0);
    w.exports().chooseFile = [&](const QString&, const QString&, const QString&) { return fifo; };
    QSignalSpy calculer(w.form.comcalc, &QPushButton::clicked);

    window_checks::MessageBoxSeen seen;
    {
        testing_support::PipeUnblocker unblocker(fifoName, O_RDONLY);
        window_checks::closeNextMessageBox(seen);
        w.exports().askAndExportCsv(pattern::CsvStyle::plain);
        QCoreApplication::processEvents();  // the box's closer runs now, were there no box
        QVERIFY2(unblocker.returned(), "the window waited for a program to read the pipe");
    }
    QCOMPARE(seen.title, QStringLiteral("Exporter les données"));
    QVERIFY2(seen.text.contains(QStringLiteral("aucun programme ne lit ")) &&
                 seen.text.contains(QStringLiteral("tube.csv\u202F: rien n'a été écrit")),
             qPrintable(seen.text));
    const QPoint centre = w.form.comcalc->mapTo(&w.form, w.form.comcalc->rect().center());
    QTest::mouseClick(w.form.windowHandle(), Qt::LeftButton, {}, centre);
    QTRY_COMPARE_WITH_TIMEOUT(calculer.count(), 1, 2000);
    struct stat status {};
    QVERIFY(::stat(fifoName.c_str(), &status) == 0 && S_ISFIFO(status.st_mode));

    // A program reading it, as `cat tube.csv` would.
    std::string received;
    std::thread reader([&] {
        std::ifstream in(fifoName, std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), {});
    });
    w.exports().askAndExportCsv(pattern::CsvStyle::plain);
    reader.join();
    QCOMPARE(QByteArray::fromStdString(received), w.exports().patternCsv(pattern::CsvStyle::plain));
}

ONDAVIX_WIDGET_TEST_MAIN(NumbersAndFilesTest)
#include "numbers_and_files_test.moc"
