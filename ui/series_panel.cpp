// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/series_panel.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "chart/chart.hpp"
#include "fit/fit_report.hpp"
#include "fit/series_file.hpp"
#include "fit/series_measure.hpp"
#include "pattern/atomic_file.hpp"
#include "pattern/file_read.hpp"
#include "platform/dispatch.hpp"
#include "ui/file_problems.hpp"
#include "ui/recent_folder.hpp"
#include "ui/series_plot.hpp"
#include "ui/series_texts.hpp"

namespace {

// Runs the dialog where a series is entered, fitted and exported. The cells' texts are the one
// store of the rows: typing, pasting, loading and measuring write there, and fitting and exporting
// read them back through tableText() and the series reader, so both judge the rows alike. The kind
// chosen sets the headers, the lengths that can be sought and the default u(x); the length sought
// then sets which known length is asked for. Outcomes go to result_, and input that is refused
// also empties the plot.
constexpr int kColumns = 4;
// The least number of rows shown, whether the table is new, cleared or filled from a short file.
constexpr int kFirstRows = 8;

pattern::SeriesKind kindAt(const QComboBox& box)
{
    // Holds only while the box's entries stand in the order of seriesTheories(), as the
    // constructor adds them. A box with no choice has index -1, taken here as 0.
    return pattern::seriesTheories()[static_cast<std::size_t>(std::max(box.currentIndex(), 0))].kind;
}

// The value a known length takes from the bench, in its unit.
double benchValue(pattern::Quantity quantity, const Bench& bench)
{
    const model::Lengths lengths = model::lengthsOf(bench.experiment, bench.sliders);
    // The factors bring the bench's metres to the units that SeriesTexts::quantityName() shows: a
    // lambda of 6.5e-7 becomes 650 nm, a distance of 1.5 becomes 150 cm. A change of unit must be
    // made in both places.
    switch (quantity) {
    case pattern::Quantity::wavelength:
        return lengths.lambda * 1e9;
    case pattern::Quantity::separation:
        return lengths.d * 1e6;
    case pattern::Quantity::width:
        return lengths.a * 1e6;
    case pattern::Quantity::distance:
        return lengths.distance * 100;
    }
    return 0;
}

// What u(x) a measured row takes by default, in the x unit: D to 0.5 cm,
// lambda to 1 nm, 1/d as exact.
double defaultXUncertainty(pattern::SeriesKind kind)
{
    switch (kind) {
    case pattern::SeriesKind::spacingAgainstDistance:
    case pattern::SeriesKind::centralWidthAgainstDistance:
        // D counts in metres on the x axis, whence 0.005 for 0.5 cm, while benchValue() gives the
        // same length in centimetres.
        return 0.005;
    case pattern::SeriesKind::spacingAgainstWavelength:
        return 1;
    case pattern::SeriesKind::spacingAgainstInverseSeparation:
        return 0;
    }
    return 0;
}

// Six significant digits with the locale's decimal sign: 0.0123456789 becomes 0.0123457. Cells
// filled by loading or measuring hold this rounded text, and a later fit works from it, not from
// the number it came from.
QString written(double value) { return QLocale().toString(value, 'g', 6); }

}  // namespace

// Controls are made first, laid out next and connected last, so no handler runs on a control that
// does not exist yet. The random source is seeded afresh for each panel, until setSeed() fixes its
// draws.
SeriesPanel::SeriesPanel(std::function<Bench()> bench, QWidget* parent)
    : platform::Dialog(parent), bench_(std::move(bench)), random_(std::random_device{}())
{
    setModal(false);
    setBorderIcons(platform::biSystemMenu);
    setWindowTitle(tr("Série de mesures"));
    setObjectName("SeriesPanel");

    kind = new QComboBox;
    // Adding the first entry selects it, but nothing is connected yet: kindChanged() is called by
    // hand at the end instead.
    for (const pattern::SeriesTheory& t : pattern::seriesTheories())
        kind->addItem(SeriesTexts::kindName(t.kind));
    kind->setAccessibleName(tr("Série"));

    table_ = new QTableWidget(kFirstRows, kColumns);
    table_->setAccessibleName(tr("Mesures"));
    // Lets eventFilter() see the paste key before the table does.
    table_->installEventFilter(this);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    throughOrigin = new QRadioButton(tr("Droite passant par l'&origine"));
    affine = new QRadioButton(tr("Droite a&ffine"));
    throughOrigin->setChecked(true);

    target = new QComboBox;
    target->setAccessibleName(tr("Longueur cherchée"));
    known = new QDoubleSpinBox;
    // The lower bound keeps the known length above zero. A bench value outside the range is
    // brought to the nearest bound by the spin box, and one inside is rounded to three decimals.
    known->setRange(0.001, 100000);
    known->setDecimals(3);
    knownUncertainty = new QDoubleSpinBox;
    knownUncertainty->setRange(0, 10000);
    knownUncertainty->setDecimals(3);
    knownUncertainty->setAccessibleName(tr("Incertitude-type de la longueur connue"));
    // May stay empty or hold text that is no number: fitLine() then leaves the z-score out.
    reference = new QLineEdit;
    reference->setAccessibleName(tr("Valeur de référence"));
    reference->setPlaceholderText(tr("aucune"));
    knownLabel_ = new QLabel;
    knownLabel_->setBuddy(known);

    fringes = new QSpinBox;
    fringes->setRange(1, 20);
    fringes->setValue(5);
    resolution = new QDoubleSpinBox;
    resolution->setRange(0.1, 5);
    resolution->setSingleStep(0.5);
    resolution->setDecimals(1);
    resolution->setValue(1);
    resolution->setSuffix(" mm");
    share = new QComboBox;
    // The order matters: measureOnce() takes index 0 for the rounding share and the other for the
    // whole graduation. With a 1 mm ruler the labels stand for about 0.29 mm and 0.58 mm a
    // reading.
    share->addItem(tr("résolution/√12 par lecture"));
    share->addItem(tr("résolution/√3 par lecture"));
    share->setAccessibleName(tr("Incertitude de type B de la règle"));
    xUncertainty = new QDoubleSpinBox;
    xUncertainty->setRange(0, 1000);
    xUncertainty->setDecimals(4);

    measure = new QPushButton(tr("&Mesurer"));
    fit = new QPushButton(tr("A&juster"));
    load = new QPushButton(tr("&Charger un CSV…"));
    clear = new QPushButton(tr("&Vider le tableau"));
    exportButton = new QPushButton(tr("E&xporter le tableau…"));
    copyPlot = new QPushButton(tr("Co&pier le graphique"));
    result_ = new QLabel;
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    result_->setAccessibleName(tr("Résultat"));
    result_->setMinimumHeight(60);
    plot_ = new chart::Chart;
    plot_->setMinimumSize(360, 260);
    plot_->setPlotAreaColour(Qt::white);
    plot_->setAccessibleName(tr("Graphique de la série"));

    auto* lineBox = new QGroupBox(tr("Droite"));
    auto* lineLayout = new QFormLayout(lineBox);
    lineLayout->addRow(throughOrigin);
    lineLayout->addRow(affine);
    lineLayout->addRow(tr("C&hercher\u202F:"), target);
    lineLayout->addRow(knownLabel_, known);
    lineLayout->addRow(tr("u(longueur connue)\u202F:"), knownUncertainty);
    lineLayout->addRow(tr("&Référence\u202F:"), reference);
    lineLayout->addRow(fit);

    auto* rulerBox = new QGroupBox(tr("Mesure à la règle sur l'écran simulé"));
    auto* rulerLayout = new QFormLayout(rulerBox);
    rulerLayout->addRow(tr("Fran&ges comptées\u202F:"), fringes);
    rulerLayout->addRow(tr("Résol&ution de la règle\u202F:"), resolution);
    rulerLayout->addRow(tr("Incertitude\u202F:"), share);
    rulerLayout->addRow(tr("u(x) de chaque mesure\u202F:"), xUncertainty);
    rulerLayout->addRow(measure);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(clear);
    buttons->addWidget(exportButton);
    auto* left = new QVBoxLayout;
    auto* kindRow = new QFormLayout;
    kindRow->addRow(tr("&Série\u202F:"), kind);
    left->addLayout(kindRow);
    left->addWidget(table_, 1);
    left->addLayout(buttons);
    left->addWidget(rulerBox);
    auto* right = new QVBoxLayout;
    right->addWidget(lineBox);
    right->addWidget(plot_, 1);
    right->addWidget(copyPlot);
    right->addWidget(result_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    using platform::connectHandler;
    connectHandler(kind, &QComboBox::currentIndexChanged, [this](QObject*) { kindChanged(); });
    connectHandler(target, &QComboBox::currentIndexChanged, [this](QObject*) { targetChanged(); });
    connectHandler(measure, &QPushButton::clicked, [this](QObject*) { measureOnce(); });
    connectHandler(fit, &QPushButton::clicked, [this](QObject*) { fitLine(); });
    connectHandler(load, &QPushButton::clicked, [this](QObject*) { askAndLoad(); });
    connectHandler(exportButton, &QPushButton::clicked, [this](QObject*) { askAndExport(); });
    connectHandler(copyPlot, &QPushButton::clicked,
                   [this](QObject*) { QApplication::clipboard()->setPixmap(plot_->grab()); });
    connectHandler(clear, &QPushButton::clicked, [this](QObject*) {
        if (!mayReplaceRows(tr("Vider le tableau")))
            return;
        // clearContents() removes the items but keeps the rows, so the row count is set back as
        // well; nameCells() then gives each cell a new item with its accessible name.
        table_->clearContents();
        table_->setRowCount(kFirstRows);
        nameCells();
        result_->clear();
        plotSeries(*plot_, {}, std::nullopt);
    });
    // A cell's accessible name contains its value, so it must be made again after each edit.
    // nameCells() changes items too, and holds the table's signals while it does.
    connectHandler(table_, &QTableWidget::itemChanged, [this](QObject*) { nameCells(); });
    // Gives the first kind its headers, its lengths and its known value, which no signal has done.
    kindChanged();
    resize(900, 560);
}

void SeriesPanel::kindChanged()
{
    // Rows already in the table stay as they are and are read from now on under the new headers. A
    // u(x) set by hand is replaced by the new kind's default.
    const pattern::SeriesKind k = kindAt(*kind);
    QStringList headers;
    for (int column = 0; column < kColumns; ++column)
        headers << SeriesTexts::columnHeader(k, column);
    table_->setHorizontalHeaderLabels(headers);
    plot_->setTitleText(tr("%1 en fonction de %2").arg(headers[2], headers[0]));
    // Clearing and refilling the list would call targetChanged() with no entry, then with a list
    // half filled. The signals are held, and targetChanged() is called once when all is in place.
    const QSignalBlocker quiet(target);
    target->clear();
    // The quantity travels as the entry's data; targetChanged() and fitLine() read it from there,
    // so they do not depend on the order of the entries.
    for (const auto& [quantity, power] : pattern::theoryOf(k).powers)
        target->addItem(SeriesTexts::quantityName(quantity), static_cast<int>(quantity));
    xUncertainty->setValue(defaultXUncertainty(k));
    xUncertainty->setSuffix(" " + QString::fromUtf8(pattern::theoryOf(k).x.unit));
    nameCells();
    targetChanged();
}

void SeriesPanel::targetChanged()
{
    const auto wanted = static_cast<pattern::Quantity>(target->currentData().toInt());
    for (const auto& [quantity, power] : pattern::theoryOf(kindAt(*kind)).powers)
        if (quantity != wanted) {
            knownLabel_->setText(tr("%1 connue\u202F:").arg(SeriesTexts::quantityName(quantity)));
            known->setAccessibleName(tr("%1 connue").arg(SeriesTexts::quantityName(quantity)));
            // Taken from the bench anew each time the kind or the length sought changes. A value
            // typed here is lost then, and its uncertainty goes back to 0, an exact length.
            known->setValue(benchValue(quantity, bench_()));
            knownUncertainty->setValue(0);
        }
}

void SeriesPanel::setCell(int row, int column, const QString& text)
{
    // A row past the end lengthens the table up to it: row 8 of a table of 8 makes 9 rows. The
    // column is not checked, so callers must keep it below kColumns.
    if (row >= table_->rowCount())
        table_->setRowCount(row + 1);
    auto* item = table_->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table_->setItem(row, column, item);
    }
    item->setText(text);
}

void SeriesPanel::nameCells()
{
    // Setting an item or its data reports itemChanged, which is connected to this method; without
    // the blocker it would be entered again from inside its own loop. The view still repaints, as
    // the model's signals are not held.
    const QSignalBlocker quiet(table_);
    const pattern::SeriesKind k = kindAt(*kind);
    for (int row = 0; row < table_->rowCount(); ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto* item = table_->item(row, column);
            // Empty cells get an item too, to carry the name that says they are empty. Whether a
            // row is empty must therefore be judged by its texts, not by the absence of items.
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(row, column, item);
            }
            item->setData(Qt::AccessibleTextRole, SeriesTexts::cellName(k, row, column, item->text()));
        }
}

void SeriesPanel::paste(const QString& block)
{
    // With no current cell both indexes are -1, and the block goes to the top left corner.
    const int top = std::max(table_->currentRow(), 0);
    const int leftmost = std::max(table_->currentColumn(), 0);
    QStringList lines = block.split('\n');
    // A block copied from a spreadsheet usually ends with a line break: "1\t2\n" splits into
    // "1\t2" and "". Left in, that last empty line would blank a cell in the row below the block.
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList fields = lines[r].split('\t');
        // Fields beyond the last column are dropped, while lines beyond the last row add rows:
        // three fields pasted at column 2 fill columns 2 and 3, and the third is lost. trimmed()
        // also removes the "\r" of a Windows line end.
        for (int c = 0; c < fields.size() && leftmost + c < kColumns; ++c)
            setCell(top + r, leftmost + c, fields[c].trimmed());
    }
    nameCells();
}

QString SeriesPanel::tableText() const
{
    QString text;
    // An empty row still gives its line, of three tabs, so that a line number in the text is also
    // the row's number in the table, counted from 1. Skipping empty rows would make the messages
    // point at the wrong row.
    for (int row = 0; row < table_->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < kColumns; ++column) {
            const auto* item = table_->item(row, column);
            // A tab would part a cell in two: it is no part of a number.
            fields << (item ? item->text().trimmed().replace('\t', ' ') : QString());
        }
        text += fields.join('\t') + '\n';
    }
    return text;
}

void SeriesPanel::showProblem(const QString& text)
{
    result_->setText(text);
    // An earlier line must not stay on view beside a message about other data. The table is left
    // alone, so the user can mend the row named.
    plotSeries(*plot_, {}, std::nullopt);
}

// Goes from the table's text to a line, then from its slope to a length, and stops at the first
// step that fails. A text that cannot be read or points that allow no line leave only a message; a
// doubtful line or a slope that is not positive keeps its plot and its figures, without a length.
void SeriesPanel::fitLine()
{
    // The column headers are not part of tableText(), so the reader is told to expect none, unlike
    // in loadFile().
    const pattern::SeriesText read =
        pattern::readSeriesText(tableText().toStdString(), pattern::SeriesHeader::none);
    if (read.problem)
        return showProblem(SeriesTexts::problem(read, false));
    const pattern::LineForm form =
        throughOrigin->isChecked() ? pattern::LineForm::throughOrigin : pattern::LineForm::affine;
    if (auto refusal = pattern::whyNoLine(read.points, form)) {
        if (refusal->row > 0)
            refusal->row = read.lines[refusal->row - 1];
        return showProblem(SeriesTexts::problem(*refusal, form));
    }
    const pattern::LineFit line = pattern::fitLine(read.points, form);
    const pattern::SeriesKind k = kindAt(*kind);
    const pattern::SeriesTheory& theory = pattern::theoryOf(k);
    // Drawn before the doubts are looked at, so that a line not to be believed can still be seen
    // against its points.
    plotSeries(*plot_, read.points, line);
    // The fit's texts are written with a point, changed to a comma only where the locale uses one:
    // "0.65" becomes "0,65" in French.
    const auto localised = [](std::string text) {
        QString s = QString::fromStdString(text);
        return QLocale().decimalPoint() == QStringLiteral(",") ? s.replace('.', ',') : s;
    };
    QString text = tr("Pente = %1 %2")
                       .arg(localised(pattern::valueWithUncertainty(line.slope, line.slopeUncertainty)),
                            QString::fromUtf8(theory.y.unit) + "/" + QString::fromUtf8(theory.x.unit));
    if (form == pattern::LineForm::affine)
        text += tr("\u202F; ordonnée à l'origine = %1 %2")
                    .arg(localised(pattern::valueWithUncertainty(line.intercept, line.interceptUncertainty)),
                         QString::fromUtf8(theory.y.unit));
    text += tr("\u202F; χ²/ddl = %1 (%2 ddl)")
                .arg(SeriesTexts::number(line.reducedChiSquared(), 2))
                .arg(line.degreesOfFreedom);
    // No length is drawn from a doubtful line: the text ends with the slope, the chi-squared and
    // the reason for the doubt.
    if (const auto doubt = pattern::doubtAbout(line)) {
        result_->setText(text + "\n" + SeriesTexts::doubt(*doubt, line));
        return;
    }
    const auto wanted = static_cast<pattern::Quantity>(target->currentData().toInt());
    std::vector<pattern::Known> given;
    // The other lengths of the theory are the known ones, taken from the fields as they stand now,
    // in the units of benchValue().
    for (const auto& [quantity, power] : theory.powers)
        if (quantity != wanted)
            given.push_back({quantity, known->value(), knownUncertainty->value()});
    if (pattern::whyNotDerivable(k, wanted, given)) {
        result_->setText(text);
        return;
    }
    const auto derived = pattern::derive(k, wanted, given, line);
    if (!derived) {
        result_->setText(text + "\n" + tr("Une pente qui n'est pas positive ne donne aucune longueur."));
        return;
    }
    const pattern::QuantityName& name = pattern::nameOf(wanted);
    const QString symbol =
        wanted == pattern::Quantity::wavelength ? QString::fromUtf8("λ") : QString(name.name);
    text += "\n" + symbol + " = " + SeriesTexts::result(derived->value, derived->uncertainty, name.unit);
    bool ok = false;
    // The locale's notation is tried first and the plain one with a point second, so "650,5" and
    // "650.5" are both read in French. The number is taken in the unit of the length sought.
    const double ref = QLocale().toDouble(reference->text().trimmed(), &ok);
    const double refPoint = ok ? ref : reference->text().trimmed().toDouble(&ok);
    if (ok)
        text +=
            "\n" +
            tr("z = %1 par rapport à %2 %3")
                .arg(SeriesTexts::number(pattern::zScore(derived->value, derived->uncertainty, refPoint), 2),
                     written(refPoint), QString::fromUtf8(name.unit));
    result_->setText(text);
}

void SeriesPanel::measureOnce()
{
    const pattern::SeriesKind k = kindAt(*kind);
    const pattern::Ruler ruler{resolution->value(), share->currentIndex() == 0
                                                        ? pattern::RulerShare::rounding
                                                        : pattern::RulerShare::wholeGraduation};
    // Asked for at each click, so the measurement follows the sliders as they are now and not as
    // they were when the panel opened.
    const Bench bench = bench_();
    const pattern::SeriesMeasure measured = pattern::measurePoint(
        k, bench.experiment, bench.sliders, fringes->value(), ruler, xUncertainty->value(), random_);
    if (!measured.point)
        return showProblem(SeriesTexts::problem(*measured.problem));
    // The first row with nothing in it; a new one after the last.
    int row = 0;
    for (; row < table_->rowCount(); ++row) {
        // Blanks alone count as nothing, but a lone uncertainty keeps its row from being
        // overwritten. When no row is free the loop ends at rowCount(), and setCell() adds the
        // row.
        bool empty = true;
        for (int column = 0; column < kColumns; ++column)
            if (const auto* item = table_->item(row, column); item && !item->text().trimmed().isEmpty())
                empty = false;
        if (empty)
            break;
    }
    const pattern::LinePoint& p = *measured.point;
    setCell(row, 0, written(p.x));
    // An uncertainty that is absent leaves its cell empty; writing 0 would state a value, which
    // the fit treats differently.
    setCell(row, 1, p.xUncertainty ? written(*p.xUncertainty) : QString());
    setCell(row, 2, written(p.y));
    setCell(row, 3, p.yUncertainty ? written(*p.yUncertainty) : QString());
    nameCells();
    // The y just read becomes the current cell, which is also where a paste would start.
    table_->setCurrentCell(row, 2);
}

bool SeriesPanel::loadFile(const QString& path)
{
    const pattern::FileRead file =
        pattern::readFile(path.toStdString(), pattern::kLargestMeasurementBytes, pattern::Pipes::refused);
    // The table is not touched until the file has been read and parsed, so each early return
    // leaves the rows as they were.
    if (file.failure.failed()) {
        showProblem(FileProblems::failure(file.failure));
        return false;
    }
    const pattern::SeriesText read = pattern::readSeriesText(file.contents);
    // The size is told first: a file that is too large is reported as such even where its contents
    // also read badly.
    if (file.tooLarge || read.problem) {
        showProblem(file.tooLarge ? tr("Le fichier est trop grand pour une série.")
                                  : SeriesTexts::problem(read, true));
        return false;
    }
    table_->clearContents();
    // A file of 3 points leaves 5 empty rows below them, one of 20 makes the table 20 rows long.
    table_->setRowCount(std::max<int>(kFirstRows, static_cast<int>(read.points.size())));
    for (std::size_t k = 0; k < read.points.size(); ++k) {
        const pattern::LinePoint& p = read.points[k];
        const int row = static_cast<int>(k);
        setCell(row, 0, written(p.x));
        setCell(row, 1, p.xUncertainty ? written(*p.xUncertainty) : QString());
        setCell(row, 2, written(p.y));
        setCell(row, 3, p.yUncertainty ? written(*p.yUncertainty) : QString());
    }
    nameCells();
    result_->setText(tr("Lignes lues\u202F: %1.").arg(read.points.size()));
    return true;
}

bool SeriesPanel::holdsRows() const
{
    for (int row = 0; row < table_->rowCount(); ++row)
        for (int column = 0; column < kColumns; ++column)
            if (const auto* item = table_->item(row, column); item && !item->text().trimmed().isEmpty())
                return true;
    return false;
}

bool SeriesPanel::mayReplaceRows(const QString& title)
{
    // The question is reached only when some cell holds text. No is the default button, so
    // pressing Enter keeps the rows.
    return !holdsRows() ||
           QMessageBox::question(this, title, tr("Les lignes du tableau seront perdues. Continuer\u202F?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void SeriesPanel::askAndLoad()
{
    // Asked before the file dialog opens, since loadFile() replaces the rows without asking.
    if (!mayReplaceRows(tr("Charger une série")))
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Charger une série"), recentFolder(),
                                     tr("Fichiers CSV (*.csv *.txt *.tsv);;Tous les fichiers (*)"));
    if (path.isEmpty())
        return;
    // Remembered before the file is read, so the next dialog opens there even if this file is
    // refused.
    rememberFolderOf(path);
    loadFile(path);
}

bool SeriesPanel::exportTable(const QString& path, pattern::CsvStyle style)
{
    // The table passes through the reader first: the file receives the numbers as read, not the
    // cells' texts, and a table that is no series never reaches the disk.
    const pattern::SeriesText read =
        pattern::readSeriesText(tableText().toStdString(), pattern::SeriesHeader::none);
    if (read.problem) {
        showProblem(SeriesTexts::problem(read, false));
        return false;
    }
    const pattern::SeriesKind k = kindAt(*kind);
    std::array<std::string, kColumns> headers;
    for (int column = 0; column < kColumns; ++column)
        headers[static_cast<std::size_t>(column)] = SeriesTexts::columnHeader(k, column).toStdString();
    const pattern::Written written =
        pattern::writeFile(path.toStdString(), pattern::seriesCsv(read.points, headers, style));
    if (!written.ok()) {
        // Unlike a refused table, a failed write leaves the plot in place, as the rows themselves
        // are sound.
        result_->setText(FileProblems::failure(written.failure));
        return false;
    }
    // The file is written in both cases; a note, where there is one, takes the place of the plain
    // message.
    result_->setText(written.kept.any() ? FileProblems::note(path, written.kept)
                                        : tr("Tableau écrit dans %1.").arg(QFileInfo(path).fileName()));
    return true;
}

void SeriesPanel::askAndExport()
{
    const QString plain = tr("CSV (virgules, point décimal) (*.csv)");
    const QString french = tr("CSV pour un tableur français (points-virgules, virgule décimale) (*.csv)");
    QString chosen;
    const QString path = QFileDialog::getSaveFileName(this, tr("Exporter le tableau"),
                                                      QDir(recentFolder()).filePath(tr("serie.csv")),
                                                      plain + ";;" + french, &chosen);
    if (path.isEmpty())
        return;
    rememberFolderOf(path);
    // The dialog returns the text of the filter chosen, so the style is found by comparing it with
    // the string offered above. Any other text, an empty one included, gives the plain style.
    exportTable(path, chosen == french ? pattern::CsvStyle::french : pattern::CsvStyle::plain);
}

QString SeriesPanel::resultText() const { return result_->text(); }

bool SeriesPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only a key press sent to the table itself is taken. While a cell is being edited, its editor
    // has the focus and pastes into that one cell as usual.
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        paste(QApplication::clipboard()->text());
        // Stops the event here, so the table does not handle the same key a second time.
        return true;
    }
    return platform::Dialog::eventFilter(watched, event);
}
