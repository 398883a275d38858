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
    void spacingHasThreeSignificantFiguresAtLeast_data();
    void spacingHasThreeSignificantFiguresAtLeast();
    void spacingReadsTheSameForAnyNumberOfSlits_data();
    void spacingReadsTheSameForAnyNumberOfSlits();
    void numbersWithAPowerOfTenAreWrittenAsEachLanguageWritesThem_data();
    void numbersWithAPowerOfTenAreWrittenAsEachLanguageWritesThem();
    void fitReportCountsThePointsOnce();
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

void NumbersAndFilesTest::spacingHasThreeSignificantFiguresAtLeast_data()
{
    QTest::addColumn<int>("slits");
    QTest::addColumn<int>("centimetres");
    QTest::addColumn<int>("light");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("separation");
    QTest::addColumn<int>("wavelength");  // nm
    QTest::addColumn<double>("pixel");    // of the chart's view, in mm
    QTest::addColumn<QStringList>("lengths");
    const int mono = static_cast<int>(model::Light::monochromatic);
    // The full view: 200 mm over the window's 594 columns, a third of a
    // millimetre, tenths; zoomed to 20 mm, hundredths; to 2 mm, thousandths.
    const double full = 200.0 / 594, twenty = 20.0 / 594, two = 2.0 / 594;
    // Worked by hand: i = lambda D / d, lambda D / a (and lambda D / (N d)),
    // three significant figures at least, the view's decimals at least.
    // 633 nm x 1 m / 50 um = 12.66 mm; / 12 um = 52.75 mm (half up: 52,8).
    QTest::newRow("633 nm, 50 um, 1 m, full view")
        << 2 << 100 << mono << 12 << 50 << 633 << full
        << QStringList{"Interfrange i = λD/d = 12,7 mm", "Demi-largeur du maximum central λD/a = 52,8 mm"};
    // 633 nm x 0.5 m / 50 um = 6.33 mm: two figures in tenths, three needed.
    // / 12 um: 26.375 mm, 26,4.
    QTest::newRow("633 nm, 50 um, 50 cm, full view")
        << 2 << 50 << mono << 12 << 50 << 633 << full
        << QStringList{"Interfrange i = λD/d = 6,33 mm", "Demi-largeur du maximum central λD/a = 26,4 mm"};
    // 633 nm x 3 m / 50 um = 37.98 mm, rounded up to 38,0 (the 0 a figure).
    QTest::newRow("633 nm, 50 um, 3 m, full view")
        << 2 << 300 << mono << 12 << 50 << 633 << full
        << QStringList{"Interfrange i = λD/d = 38,0 mm", "Demi-largeur du maximum central λD/a = 158,3 mm"};
    QTest::newRow("633 nm, 50 um, 1 m, zoomed to 20 mm")
        << 2 << 100 << mono << 12 << 50 << 633 << twenty
        << QStringList{"Interfrange i = λD/d = 12,66 mm", "Demi-largeur du maximum central λD/a = 52,75 mm"};
    QTest::newRow("633 nm, 50 um, 1 m, zoomed to 2 mm")
        << 2 << 100 << mono << 12 << 50 << 633 << two
        << QStringList{"Interfrange i = λD/d = 12,660 mm",
                       "Demi-largeur du maximum central λD/a = 52,750 mm"};
    // 750 nm / 100 um = 7.5 mm and / 10 um = 75 mm: their third figure a 0.
    QTest::newRow("750 nm, 100 um, 1 m, full view")
        << 2 << 100 << mono << 10 << 100 << 750 << full
        << QStringList{"Interfrange i = λD/d = 7,50 mm", "Demi-largeur du maximum central λD/a = 75,0 mm"};
    // 400 nm / 1 um = 400 mm, the view's tenth; / 100 um = 4 mm, 4,00.
    QTest::newRow("400 nm, 1 um, 1 m, full view")
        << 2 << 100 << mono << 100 << 1 << 400 << full
        << QStringList{"Interfrange i = λD/d = 400,0 mm", "Demi-largeur du maximum central λD/a = 4,00 mm"};
    // Twenty slits: the same spacing as two, the zeros 12.66 / 20 = 0.633 mm;
    // lambda D / a is the envelope's half-width, the central maximum's
    // being lambda D / (N d).
    QTest::newRow("twenty slits, 633 nm, 50 um, 1 m, full view")
        << 20 << 100 << mono << 12 << 50 << 633 << full
        << QStringList{"Interfrange i = λD/d = 12,7 mm", "Demi-largeur de l'enveloppe λD/a = 52,8 mm",
                       "Zéros voisins des maxima principaux à λD/(Nd) = 0,633 mm"};
    // Three slits, the first with principal maxima: 12.66 / 3 = 4.22 mm.
    QTest::newRow("three slits, 633 nm, 50 um, 1 m, full view")
        << 3 << 100 << mono << 12 << 50 << 633 << full
        << QStringList{"Interfrange i = λD/d = 12,7 mm", "Demi-largeur de l'enveloppe λD/a = 52,8 mm",
                       "Zéros voisins des maxima principaux à λD/(Nd) = 4,22 mm"};
    // One slit: its central maximum is the envelope's, named as it always was.
    QTest::newRow("one slit, 633 nm, 1 m, full view")
        << 1 << 100 << mono << 12 << 50 << 633 << full
        << QStringList{"Interfrange\u202F: aucun (une seule fente)",
                       "Demi-largeur du maximum central λD/a = 52,8 mm"};
    QTest::newRow("five slits in daylight, 50 um, 1 m, full view")
        << 5 << 100 << static_cast<int>(model::Light::daylightD65) << 12 << 50 << 633 << full
        << QStringList{"Interfrange i = λD/d = 7,60 à 15,60 mm (380 à 780 nm)",
                       "Demi-largeur de l'enveloppe λD/a = 31,7 à 65,0 mm (380 à 780 nm)"};
    // White light, 380 to 780 nm: 7.6 to 15.6 mm over 50 um, both ends in
    // hundredths for the shorter; 31.67 to 65 mm over 12 um, tenths.
    QTest::newRow("daylight, 50 um, 1 m, full view")
        << 2 << 100 << static_cast<int>(model::Light::daylightD65) << 12 << 50 << 633 << full
        << QStringList{"Interfrange i = λD/d = 7,60 à 15,60 mm (380 à 780 nm)",
                       "Demi-largeur du maximum central λD/a = 31,7 à 65,0 mm (380 à 780 nm)"};
}

void NumbersAndFilesTest::spacingHasThreeSignificantFiguresAtLeast()
{
    QFETCH(int, slits);
    QFETCH(int, centimetres);
    QFETCH(int, light);
    QFETCH(int, width);
    QFETCH(int, separation);
    QFETCH(int, wavelength);
    QFETCH(double, pixel);
    QFETCH(QStringList, lengths);
    pattern::Setting setting;
    setting.slits = slits;
    setting.distanceCentimetres = centimetres;
    setting.light = static_cast<model::Light>(light);
    setting.widthMicrometres = width;
    setting.separationMicrometres = separation;
    setting.wavelengthNanometres = wavelength;
    const QStringList lines = PatternTexts::readout(setting, 1.0, 0.5, {}, pixel, pixel);
    QCOMPARE(lines.mid(1), lengths);
}

void NumbersAndFilesTest::spacingReadsTheSameForAnyNumberOfSlits_data()
{
    QTest::addColumn<double>("halfWidth");  // of the view shown, in mm; 0: the full view
    QTest::addColumn<QString>("spacing");
    // 12.66 mm: tenths in the full view, hundredths zoomed to 20 mm.
    QTest::newRow("full view") << 0.0 << "Interfrange i = λD/d = 12,7 mm";
    QTest::newRow("zoomed to 20 mm") << 10.0 << "Interfrange i = λD/d = 12,66 mm";
}

// The same experiment but for the number of slits reads the same spacing
// in the window, whose curve is sampled more finely behind twenty slits.
void NumbersAndFilesTest::spacingReadsTheSameForAnyNumberOfSlits()
{
    QFETCH(double, halfWidth);
    QFETCH(QString, spacing);
    for (const int slits : {2, 3, 20}) {
        Window w;
        pattern::Setting setting = w.form.setting();
        setting.slits = slits;
        w.form.setSetting(setting);
        chart::Chart* chart = w.chart();
        if (halfWidth > 0)
            chart->zoomTo(QRectF(-halfWidth, 1.1, 2 * halfWidth, -1.2));
        w.form.activateWindow();
        chart->setFocus(Qt::TabFocusReason);
        ONDAVIX_TRY_VERIFY(!chart->readoutLines().isEmpty());
        QCOMPARE(chart->readoutLines().value(1), spacing);
    }
}

void NumbersAndFilesTest::numbersWithAPowerOfTenAreWrittenAsEachLanguageWritesThem_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("figures");
    QTest::addColumn<QString>("written");
    // French: a decimal comma, "·10" and the exponent in superscript
    // (U+207B the minus, U+2077 the seven); English: C's e-notation.
    QTest::newRow("French, 2.317e-7") << false << 2.317e-7 << 4 << "2,317\u00B710\u207B\u2077";
    QTest::newRow("French, -3.5e-12") << false << -3.5e-12 << 4 << "-3,5\u00B710\u207B\u00B9\u00B2";
    QTest::newRow("French, 12345678 to 4 figures") << false << 12345678.0 << 4 << "1,235\u00B710\u2077";
    QTest::newRow("French, 1.234: no power") << false << 1.234 << 4 << "1,234";
    QTest::newRow("French, 65535 to 6 figures") << false << 65535.0 << 6 << "65\u202F535";
    QTest::newRow("English, 2.317e-7") << true << 2.317e-7 << 4 << "2.317e-07";
    QTest::newRow("English, 12345678 to 4 figures") << true << 12345678.0 << 4 << "1.235e+07";
    QTest::newRow("English, 0.5: no power") << true << 0.5 << 4 << "0.5";
}

void NumbersAndFilesTest::numbersWithAPowerOfTenAreWrittenAsEachLanguageWritesThem()
{
    QFETCH(bool, english);
    QFETCH(double, value);
    QFETCH(int, figures);
    QFETCH(QString, written);
    const QLocale before;
    if (english)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QString got = PatternTexts::significant(value, figures);
    QLocale::setDefault(before);
    // The French group separator is the locale's own (a no-break space of
    // one width or another, as the locale data has it).
    QString expected = written;
    expected.replace(QChar(u'\u202F'), QLocale(QLocale::French).groupSeparator());
    QCOMPARE(got, expected);
}

// The report names the measurement and its points once, its chi^2 as
// French writes a power of ten.
void NumbersAndFilesTest::fitReportCountsThePointsOnce()
{
    pattern::FringeFit fit;
    fit.converged = true;
    fit.points = fit.pointsUsed = 801;
    fit.iterations = 12;
    fit.evaluations = 40;
    fit.chiSquaredPerDegreeOfFreedom = 2.317e-7;
    fit.a = {12.1, 0.2, true};
    fit.d = {50.2, 0.3, true};
    fit.lambda = {633, 0, false};
    fit.distance = {100, 0, false};
    const QStringList lines = PatternTexts::fitReport(fit, QStringLiteral("capteur.csv"), {}).split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("Mesure\u202F: capteur.csv, 801 points"));
    QCOMPARE(lines.join('\n').count(QStringLiteral("801")), 1);
    QVERIFY2(lines.contains(QStringLiteral("χ² par degré de liberté\u202F: 2,317\u00B710\u207B\u2077")),
             qPrintable(lines.join('\n')));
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
    // The caption under the picture's strip.
    const QString setting = QStringLiteral("a = 20 µm · d = 50 µm · λ = 633 nm · N = 2 · D = 1,00 m");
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
    // The French spreadsheet's CSV beside the plain one, not over it.
    w.exports().askAndExportCsv(pattern::CsvStyle::french);
    QCOMPARE(suggested, QDir(data.path()).filePath(QStringLiteral("fentes-a20-d40-633nm-fr.csv")));
    w.exports().askAndExportCsv(pattern::CsvStyle::plain);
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
    // The window answers: a frozen one would never see the click.
    ONDAVIX_TRY_COMPARE(calculer.count(), 1);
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
