// SPDX-License-Identifier: GPL-3.0-or-later
// The series panel with real input: opened from the chart's menu and its
// shortcut (closed at start-up), values typed with decimal commas, a
// tab-separated block pasted from the clipboard, "Mesurer" at five screen
// distances on the simulated bench, CSV in both styles, each kind of bad
// table said once with the table as it was, the cells' names with their
// units, and the panel's picture.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>

#include "chart/chart.hpp"
#include "support/wait_for.hpp"
#include "ui/chart_tools.hpp"
#include "ui/form1.hpp"
#include "ui/series_panel.hpp"
#include "widget_test_main.hpp"
#include "window_checks.hpp"

namespace {

QString outputPath(const QString& name) { return QStringLiteral(ONDAVIX_TEST_OUTPUT_DIR "/") + name; }

// A panel on a bench of its own: 633 nm, d = 100 um, a = 20 um, the screen
// where the test puts it.
struct Panel {
    Bench bench{model::Experiment{2, 100, model::Light::monochromatic}, {20, 100, 233}};
    SeriesPanel panel{[this] { return bench; }};
    Panel()
    {
        panel.setSeed(35);
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }
    QTableWidget& table() { return panel.table(); }
    QString cell(int row, int column)
    {
        const auto* item = table().item(row, column);
        return item ? item->text() : QString();
    }
    // Types into a cell as a user does: the first key opens its editor,
    // the rest go to the editor, Enter ends it.
    void type(int row, int column, const QString& text)
    {
        table().setCurrentCell(row, column);
        table().setFocus();
        QTest::keyClicks(&table(), text.left(1));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != &table());
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    void fill(const QList<QStringList>& rows)
    {
        table().clearContents();
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                table().setItem(r, c, new QTableWidgetItem(rows[r][c]));
    }
    QStringList contents()
    {
        QStringList all;
        for (int r = 0; r < table().rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                all << cell(r, c);
        return all;
    }
    void fitLine() { QTest::mouseClick(panel.fit, Qt::LeftButton); }
    // A radio button takes a click on its circle.
    static void choose(QRadioButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
};

// "(633,0 ± 1,3) nm" read back: value and uncertainty.
std::pair<double, double> resultOf(const QString& text, const QString& symbol)
{
    const QRegularExpression pattern(QRegularExpression::escape(symbol) +
                                     " = \\((-?[0-9]+(?:,[0-9]+)?) ± ([0-9]+(?:,[0-9]+)?)\\)");
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return {std::nan(""), std::nan("")};
    return {QLocale().toDouble(match.captured(1)), QLocale().toDouble(match.captured(2))};
}

}  // namespace

class SeriesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QLocale().language(), QLocale::French); }
    void closedAtStartAndOpenedFromTheMenuAndItsShortcut();
    void typedWithDecimalCommas();
    void pastedFromASpreadsheet();
    void measuredAtFiveDistances();
    void loadedFromBothStylesOfCsv();
    void exportedInBothStylesAndReadBack();
    void badTablesAreSaidAndKept_data();
    void badTablesAreSaidAndKept();
    void cellsNameTheirUnits();
    void clearingAsksBeforeRowsGo();
    void eachControlHasItsOwnLetter();
};

void SeriesTest::closedAtStartAndOpenedFromTheMenuAndItsShortcut()
{
    QVERIFY(Form1->findChild<SeriesPanel*>() == nullptr);
    window_checks::SetWindow w;
    QCOMPARE(w.form.chartTools->showSeries->text(), QStringLiteral("&Série de mesures…"));
    QCOMPARE(w.form.chartTools->showSeries->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    QVERIFY(w.form.findChild<SeriesPanel*>() == nullptr);
    w.form.show();
    w.form.activateWindow();
    if (!QTest::qWaitForWindowActive(&w.form))
        QSKIP("this platform does not activate windows, so shortcuts cannot reach them");
    QTest::keyClick(&w.form, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ONDAVIX_TRY_VERIFY(w.form.findChild<SeriesPanel*>() && w.form.seriesPanel().isVisible());
    // The bench is the window's: d known from its slider (50 um here).
    QCOMPARE(w.form.seriesPanel().known->value(), 50.0);
    w.form.seriesPanel().close();
    QVERIFY(!w.form.seriesPanel().isVisible());
}

void SeriesTest::typedWithDecimalCommas()
{
    Panel p;
    if (!QTest::qWaitForWindowActive(&p.panel))
        QSKIP("this platform does not activate windows, so keys cannot reach them");
    // i = 6.33 D mm exactly: lambda = 6.33e-3 * 100 um = 633 nm; u(slope) =
    // 0.05 / sqrt(sum D^2) = 0.05 / sqrt(13.75) = 0.01348, so u(lambda) =
    // 1.348 nm.
    const QStringList d{"0,5", "1", "1,5", "2", "2,5"}, i{"3,165", "6,33", "9,495", "12,66", "15,825"};
    for (int row = 0; row < 5; ++row) {
        p.type(row, 0, d[row]);
        p.type(row, 2, i[row]);
        p.type(row, 3, "0,05");
    }
    QCOMPARE(p.cell(2, 0), QStringLiteral("1,5"));
    QCOMPARE(p.cell(4, 2), QStringLiteral("15,825"));
    p.panel.reference->setFocus();
    QTest::keyClicks(p.panel.reference, "633");
    p.fitLine();
    const QString text = p.panel.resultText();
    QVERIFY2(text.contains(QStringLiteral("Pente = 6,330")), qPrintable(text));
    const auto [lambda, u] = resultOf(text, QStringLiteral("λ"));
    QCOMPARE(lambda, 633.0);
    QCOMPARE(u, 1.3);
    QVERIFY2(text.contains(QStringLiteral("z = 0,00 par rapport à 633 nm")), qPrintable(text));
}

void SeriesTest::pastedFromASpreadsheet()
{
    Panel p;
    if (!QTest::qWaitForWindowActive(&p.panel))
        QSKIP("this platform does not activate windows, so keys cannot reach them");
    QApplication::clipboard()->setText(
        QStringLiteral("0,5\t0,005\t3,2\t0,05\n1,0\t0,005\t6,3\t0,05\n1,5\t0,005\t9,5\t0,05\n"
                       "2,0\t0,005\t12,7\t0,05\n2,5\t0,005\t15,8\t0,05\n"));
    p.table().setCurrentCell(0, 0);
    p.table().setFocus();
    QTest::keyClick(&p.table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p.cell(0, 1), QStringLiteral("0,005"));
    QCOMPARE(p.cell(4, 2), QStringLiteral("15,8"));
    QCOMPARE(p.cell(5, 0), QString());
    // Affine, hand-worked: slope 15.8 / 2.5 = 6.32 mm/m, intercept 0.02 mm,
    // u(slope) = 0.05 / sqrt(2.5) = 0.032; lambda = (632 ± 3) nm.
    Panel::choose(p.panel.affine);
    QVERIFY(p.panel.affine->isChecked());
    p.fitLine();
    const QString text = p.panel.resultText();
    QVERIFY2(text.contains(QStringLiteral("Pente = 6,320 ± 0,032 mm/m")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("ordonnée à l'origine = 0,020 ± 0,052 mm")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("λ = (632 ± 3) nm")), qPrintable(text));
    // The plot: five points, ten error bars, the line; five residuals.
    QCOMPARE(p.panel.plot().keptCurves().size(), 5 * 2 + 2);
    QCOMPARE(p.panel.plot().residuals().points.size(), 5);
}

void SeriesTest::measuredAtFiveDistances()
{
    Panel p;
    p.panel.fringes->setValue(5);
    const QList<int> distances{50, 100, 150, 200, 250};
    for (const int centimetres : distances) {
        p.bench.experiment.distanceCentimetres = centimetres;
        QTest::mouseClick(p.panel.measure, Qt::LeftButton);
    }
    for (int row = 0; row < 5; ++row) {
        const double d = distances[row] / 100.0;
        QCOMPARE(QLocale().toDouble(p.cell(row, 0)), d);
        QCOMPARE(p.cell(row, 1), QStringLiteral("0,005"));
        // 5 fringes read with a 1 mm ruler: the spacing to within 1/5 mm of
        // lambda D / d = 6.33 D mm, a whole number of graduations over 5.
        const double spacing = QLocale().toDouble(p.cell(row, 2));
        QVERIFY2(std::fabs(spacing - 6.33 * d) < 0.2, qPrintable(p.cell(row, 2)));
        QCOMPARE(std::round(spacing * 5), spacing * 5);
        // sqrt(2) mm / sqrt(12) / 5
        QVERIFY(std::fabs(QLocale().toDouble(p.cell(row, 3)) - std::sqrt(2.0 / 12) / 5) < 1e-6);
    }
    QCOMPARE(p.cell(5, 0), QString());
    p.fitLine();
    const auto [lambda, u] = resultOf(p.panel.resultText(), QStringLiteral("λ"));
    QVERIFY2(std::fabs(lambda - 633) <= 3 * u, qPrintable(p.panel.resultText()));
    QVERIFY(u > 0.5 && u < 10);
    QVERIFY(p.panel.plot().grab().save(outputPath("series_plot.png")));
    QVERIFY(p.panel.grab().save(outputPath("series_panel.png")));
    // One slit has no fringes: said, and no row added.
    p.bench.experiment.slits = 1;
    QTest::mouseClick(p.panel.measure, Qt::LeftButton);
    QVERIFY(p.panel.resultText().contains(QStringLiteral("Aucune frange à mesurer")));
    QCOMPARE(p.cell(5, 0), QString());
}

void SeriesTest::loadedFromBothStylesOfCsv()
{
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return folder.filePath(name);
    };
    const QString plain =
        write("plain.csv", "D (m),u(D),i (mm),u(i)\n0.5,0.005,3.2,0.05\n1.0,0.005,6.3,0.05\n");
    const QString french =
        write("french.csv", "D (m);u(D);i (mm);u(i)\n0,5;0,005;3,2;0,05\n1,0;0,005;6,3;0,05\n");
    for (const QString& path : {plain, french}) {
        Panel p;
        QVERIFY(p.panel.loadFile(path));
        QCOMPARE(p.cell(0, 0), QStringLiteral("0,5"));
        QCOMPARE(p.cell(1, 2), QStringLiteral("6,3"));
        QCOMPARE(p.cell(1, 3), QStringLiteral("0,05"));
        QCOMPARE(p.cell(2, 0), QString());
    }
    // A file that is no series: said, the table as it was.
    Panel p;
    p.fill({{"1", "", "2", ""}});
    const QStringList before = p.contents();
    QVERIFY(!p.panel.loadFile(write("bad.csv", "D;i\n0,5;3,2\n1,0;abc\n")));
    QCOMPARE(p.panel.resultText(),
             QStringLiteral("Ligne 3 du fichier\u202F: «\u00A0abc\u00A0» n'est pas un nombre."));
    QCOMPARE(p.contents(), before);
}

void SeriesTest::exportedInBothStylesAndReadBack()
{
    QTemporaryDir folder;
    Panel p;
    p.fill({{"0,5", "0,005", "3,2", "0,05"}, {"1", "", "6,3", ""}});
    const QString plain = folder.filePath("plain.csv"), french = folder.filePath("french.csv");
    QVERIFY2(p.panel.exportTable(plain, pattern::CsvStyle::plain), qPrintable(p.panel.resultText()));
    QVERIFY(p.panel.exportTable(french, pattern::CsvStyle::french));
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(bytes(plain), QByteArray("D (m),u(D) (m),i (mm),u(i) (mm)\n0.5,0.005,3.2,0.05\n1,,6.3,\n"));
    QCOMPARE(bytes(french), QByteArray("D (m);u(D) (m);i (mm);u(i) (mm)\n0,5;0,005;3,2;0,05\n1;;6,3;\n"));
    Panel back;
    QVERIFY(back.panel.loadFile(french));
    QCOMPARE(back.contents(), p.contents());
    // A table that is no series writes nothing.
    p.fill({{"0,5", "", "trois", ""}});
    const QString refused = folder.filePath("refused.csv");
    QVERIFY(!p.panel.exportTable(refused, pattern::CsvStyle::plain));
    QVERIFY(!QFile::exists(refused));
    QVERIFY(p.panel.resultText().contains(QStringLiteral("n'est pas un nombre")));
}

void SeriesTest::badTablesAreSaidAndKept_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<bool>("throughOrigin");
    QTest::addColumn<QString>("message");
    const QStringList good{"1", "0,005", "6,3", "0,05"};
    QTest::newRow("not_a_number")
        << QList<QStringList>{good, {"2", "0,005", "douze", "0,05"}} << true
        << QStringLiteral("Ligne 2 du tableau\u202F: «\u00A0douze\u00A0» n'est pas un nombre.");
    QTest::newRow("zero_uncertainty")
        << QList<QStringList>{good, {"2", "0,005", "12,7", "0"}} << true
        << QStringLiteral("Ligne 2 du tableau\u202F: une incertitude-type est positive, pas "
                          "nulle ni négative.");
    QTest::newRow("negative_uncertainty")
        << QList<QStringList>{{"1", "-0,005", "6,3", "0,05"}, good} << true
        << QStringLiteral("Ligne 1 du tableau\u202F: une incertitude-type est "
                          "positive, pas nulle ni négative.");
    QTest::newRow("one_row_affine") << QList<QStringList>{good} << false
                                    << QStringLiteral("Une droite demande au moins deux lignes.");
    QTest::newRow("no_row_through_origin")
        << QList<QStringList>{} << true << QStringLiteral("Le tableau est vide.");
    QTest::newRow("all_x_equal") << QList<QStringList>{good, {"1", "0,005", "6,1", "0,05"}} << false
                                 << QStringLiteral(
                                        "Tous les x sont égaux\u202F: aucune pente ne peut être tracée.");
}

void SeriesTest::badTablesAreSaidAndKept()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(bool, throughOrigin);
    QFETCH(QString, message);
    Panel p;
    p.fill(rows);
    Panel::choose(throughOrigin ? p.panel.throughOrigin : p.panel.affine);
    QCOMPARE(p.panel.throughOrigin->isChecked(), throughOrigin);
    const QStringList before = p.contents();
    p.fitLine();
    QCOMPARE(p.panel.resultText(), message);
    QCOMPARE(p.contents(), before);
    QVERIFY(p.panel.plot().keptCurves().isEmpty() || p.panel.plot().keptCurves().size() == 1);
    QCOMPARE(p.panel.plot().residuals().points.size(), 0);
}

void SeriesTest::cellsNameTheirUnits()
{
    Panel p;
    QCOMPARE(p.table().horizontalHeaderItem(0)->text(), QStringLiteral("D (m)"));
    QCOMPARE(p.table().horizontalHeaderItem(3)->text(), QStringLiteral("u(i) (mm)"));
    p.fill({{"0,5", "0,005", "3,2", "0,05"}});
    emit p.table().itemChanged(p.table().item(0, 0));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&p.table());
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 0);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("ligne 1, D = 0,5 m"));
    QCOMPARE(table->tableInterface()->cellAt(0, 3)->text(QAccessible::Name),
             QStringLiteral("ligne 1, u(i) = 0,05 mm"));
    QCOMPARE(table->tableInterface()->cellAt(1, 2)->text(QAccessible::Name),
             QStringLiteral("ligne 2, i en mm, vide"));
    // Another kind of series: the headers and the names follow.
    p.panel.kind->setCurrentIndex(2);
    QCOMPARE(p.table().horizontalHeaderItem(0)->text(), QStringLiteral("λ (nm)"));
    QCOMPARE(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
             QStringLiteral("ligne 1, λ = 0,5 nm"));
}

void SeriesTest::clearingAsksBeforeRowsGo()
{
    Panel p;
    p.fill({{"0,5", "0,005", "3,2", "0,05"}});
    const QStringList before = p.contents();
    {
        // Closed unanswered: the rows stay.
        window_checks::MessageBoxSeen seen;
        window_checks::closeNextMessageBox(seen);
        QTest::mouseClick(p.panel.clear, Qt::LeftButton);
        QCOMPARE(seen.title, QStringLiteral("Vider le tableau"));
        QVERIFY(seen.text.contains(QStringLiteral("seront perdues")));
    }
    QCOMPARE(p.contents(), before);
    // An empty table is emptied without a question (any box would fail the test).
    p.fill({});
    QTest::mouseClick(p.panel.clear, Qt::LeftButton);
    QCOMPARE(p.cell(0, 0), QString());
}

void SeriesTest::eachControlHasItsOwnLetter()
{
    Panel p;
    QMap<int, QString> taken;
    QStringList texts;
    for (const QAbstractButton* button : p.panel.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : p.panel.findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    for (const QString& text : texts) {
        const QKeySequence letter = QKeySequence::mnemonic(text);
        if (letter.isEmpty())
            continue;
        const int key = letter[0].key();
        QVERIFY2(!taken.contains(key),
                 qPrintable(text + QStringLiteral(" has the letter of ") + taken.value(key)));
        taken.insert(key, text);
    }
    QVERIFY(taken.size() >= 12);
}

ONDAVIX_WIDGET_TEST_MAIN(SeriesTest)
#include "series_test.moc"
